/*
 * Converts between UTF-8 and ANSI by way of UTF-16, widening with one code page and narrowing with
 * the other.
 */
#include "corelib/text/utf8.h"

#include "corelib/text/utf16.h"

namespace QzCore {

const char* Utf8ToAnsi(std::string& text, const char* begin, const char* end) {
  if (begin < end) text += FromUtf16(ToUtf16({begin, end}, CP_UTF8), CP_ACP);
  return end;
}

const char* AnsiToUtf8(std::string& text, const char* ansi, short length) {
  if (length <= 0) return ansi;
  text += FromUtf16(ToUtf16({ansi, ansi + length}, CP_ACP), CP_UTF8);
  return ansi + length;
}

}  // namespace QzCore
