// Conversions between UTF-8 and the system's ANSI code page. Both append to `text`, and return the
// end of their input.
#pragma once

#include <string>

namespace QzCore {

// A malformed sequence, or a character that the code page lacks, becomes the system's substitute.
const char* Utf8ToAnsi(std::string& text, const char* begin, const char* end);

// A negative length counts as 0.
const char* AnsiToUtf8(std::string& text, const char* ansi, short length);

}  // namespace QzCore
