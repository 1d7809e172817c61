// A length-prefixed string is a byte that counts the characters, then the characters, with no NUL.
// It takes the same room as its NUL-terminated form, so both conversions work in place. They keep
// at most `maxLength` characters (none when it is negative, never more than 255), and return their
// buffer.
#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

BYTE* MakeLengthPrefixed(BYTE* text, short maxLength) noexcept;
BYTE* MakeNulTerminated(BYTE* string, short maxLength) noexcept;

}  // namespace QzCore
