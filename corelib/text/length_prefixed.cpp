#include "corelib/text/length_prefixed.h"

#include <algorithm>
#include <cstring>

namespace QzCore {

BYTE* MakeLengthPrefixed(BYTE* text, short maxLength) noexcept {
  BYTE length = 0;
  while (length < std::min<int>(maxLength, MAXBYTE) && text[length] != 0) ++length;
  std::memmove(text + 1, text, length);
  text[0] = length;
  return text;
}

BYTE* MakeNulTerminated(BYTE* string, short maxLength) noexcept {
  const int length = std::clamp<int>(maxLength, 0, string[0]);
  std::memmove(string, string + 1, length);
  string[length] = 0;
  return string;
}

}  // namespace QzCore
