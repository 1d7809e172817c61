#include "corelib/text/base64.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace QzCore {

namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr BYTE kOutsideAlphabet = 64;

constexpr auto kValues = [] {
  std::array<BYTE, 256> values;
  values.fill(kOutsideAlphabet);
  BYTE next = 0;
  for (const BYTE c : kAlphabet) values[c] = next++;
  return values;
}();

BYTE ValueOf(char c) { return kValues[static_cast<BYTE>(c)]; }

std::string_view EncodedRun(const char* begin, const char* end) {
  return {begin, std::find_if(begin, end, [](char c) { return ValueOf(c) == kOutsideAlphabet; })};
}

}  // namespace

long Base64Encode(std::string& text, const void* bytes, long count) {
  std::string encoded;
  for (auto* group = static_cast<const BYTE*>(bytes); count > 0;) {
    const long size = std::min(count, 3L);
    DWORD bits = 0;
    for (long i = 0; i < size; ++i) bits |= group[i] << (16 - 8 * i);
    for (long i = 0; i < 4; ++i) {
      encoded += i <= size ? kAlphabet[(bits >> (18 - 6 * i)) & 63] : '=';
    }
    group += size;
    count -= size;
  }
  text += encoded;
  return std::ssize(encoded) + 1;
}

long Base64DecodedLength(const char* begin, const char* end) noexcept {
  const long length = std::ssize(EncodedRun(begin, end));
  return length / 4 * 3 + length % 4 * 3 / 4;
}

long Base64Decode(void* buffer, const char* begin, const char* end) noexcept {
  auto* const bytes = static_cast<BYTE*>(buffer);
  long count = 0;
  DWORD bits = 0;
  int pendingBits = 0;
  for (const char c : EncodedRun(begin, end)) {
    bits = bits << 6 | ValueOf(c);
    pendingBits += 6;
    if (pendingBits >= 8) {
      pendingBits -= 8;
      bytes[count++] = static_cast<BYTE>(bits >> pendingBits);
    }
  }
  bytes[count] = 0;
  return count;
}

}  // namespace QzCore
