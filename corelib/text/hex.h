// Bytes as pairs of hexadecimal digits, written in capitals. A negative count counts as 0.
#pragma once

#include <string>
#include <string_view>

#include "corelib/platform/windows.h"

namespace QzCore {

void AppendHex(std::string& text, const void* bytes, short count);

// `buffer` must hold 2 x count + 1 bytes; with a count of 0 it is not touched. Returns the count.
short FormatHex(char* buffer, const void* bytes, short count);

// The byte of the first two characters, in either case, or of as many as there are. They are not
// checked: other characters give some byte too.
BYTE HexPairToByte(std::string_view text) noexcept;

}  // namespace QzCore
