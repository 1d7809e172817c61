// Base64 with the standard alphabet and padding of RFC 4648, and no line breaks.
#pragma once

#include <string>

#include "corelib/platform/windows.h"

namespace QzCore {

// The length of the encoding of `count` bytes, plus one for a terminator.
constexpr DWORD Base64EncodedLength(DWORD count) noexcept { return (count + 2) / 3 * 4 + 1; }

// Appends to `text`, and returns the number of characters appended plus one. A negative count
// appends nothing.
long Base64Encode(std::string& text, const void* bytes, long count);

// Decoding ends at the first character outside the alphabet, be it padding or a line break.
long Base64DecodedLength(const char* begin, const char* end) noexcept;

// Writes the bytes, then a NUL: `buffer` must hold Base64DecodedLength + 1 bytes. Returns their
// number.
long Base64Decode(void* buffer, const char* begin, const char* end) noexcept;

}  // namespace QzCore
