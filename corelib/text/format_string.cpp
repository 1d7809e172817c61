#include "corelib/text/format_string.h"

#include <cstdarg>
#include <cstdio>

namespace QzCore {

std::string& FormatString(std::string& text, const char* format, ...) {
  char buffer[kMaxFormattedText + 1];
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  return text = length < 0 ? "" : buffer;
}

}  // namespace QzCore
