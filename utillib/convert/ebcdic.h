// Between ASCII and EBCDIC (code page 037), for the letters, the digits and the signs
// ! " # $ & ( ) * + - . / : ; < = > @ { }. NUL stays NUL, and any other byte becomes 0x20, in both
// directions.
//
// Each converts `count` bytes in place, NUL or not, and returns the buffer.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// Also converts the blank.
BYTE* AsciiToEbcdic(BYTE* buffer, long count) noexcept;
// Also converts the apostrophe, and reads the underscore as "-".
BYTE* EbcdicToAscii(BYTE* buffer, long count) noexcept;

}  // namespace QzWUtil
