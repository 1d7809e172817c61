#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

namespace QzCore {

// Copies at most `maxLength` characters of `text`, then a NUL: `buffer` must hold one byte more
// than is copied. The two may overlap. Returns the number of characters copied.
inline size_t CopyBounded(char* buffer, size_t maxLength, std::string_view text) noexcept {
  const size_t length = std::min(text.size(), maxLength);
  if (length != 0) std::memmove(buffer, text.data(), length);
  buffer[length] = '\0';
  return length;
}

// A caller's text, where a null pointer stands for the empty text.
constexpr std::string_view TextOrEmpty(const char* text) noexcept {
  return text ? std::string_view(text) : std::string_view();
}

}  // namespace QzCore
