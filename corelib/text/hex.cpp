#include "corelib/text/hex.h"

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"

namespace QzCore {

namespace {

std::string HexOf(const void* bytes, short count) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  std::string hex;
  for (short i = 0; i < count; ++i) {
    const BYTE byte = static_cast<const BYTE*>(bytes)[i];
    hex += {kDigits[byte / 16], kDigits[byte % 16]};
  }
  return hex;
}

}  // namespace

void AppendHex(std::string& text, const void* bytes, short count) { text += HexOf(bytes, count); }

short FormatHex(char* buffer, const void* bytes, short count) {
  if (count <= 0) return 0;
  CopyBounded(buffer, 2 * count, HexOf(bytes, count));
  return count;
}

BYTE HexPairToByte(std::string_view text) noexcept {
  int value = 0;
  for (const char c : text.substr(0, 2)) {
    value = value * 16 + (IsDigit(c) ? DigitValue(c) : ToUpperAscii(c) - 'A' + 10);
  }
  return static_cast<BYTE>(value);
}

}  // namespace QzCore
