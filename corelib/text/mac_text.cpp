#include "corelib/text/mac_text.h"

#include <algorithm>

#include "corelib/text/length_prefixed.h"
#include "corelib/text/strings.h"

namespace QzCore {

// clang-format off
const CHARACTERTABLE MacToAnsiTable = {
    196, 197, 199, 201, 209, 214, 220, 225, 224, 226, 228, 227, 229, 231, 233, 232,  // 128
    234, 235, 237, 236, 238, 239, 241, 243, 242, 244, 246, 245, 250, 249, 251, 252,  // 144
    200, 176, 162, 163, 167, 172, 182, 223, 174, 169, 202, 180, 168, 203, 198, 216,  // 160
    204, 177, 205, 206, 165, 181, 207, 208, 210, 211, 212, 170, 186, 215, 230, 248,  // 176
    191, 161, 217, 218, 219, 221, 222, 171, 187, 240, 160, 192, 195, 213, 253, 254,  // 192
    150, 151, 147, 148, 145, 146, 247, 164, 255, 128, 129, 128, 131, 132, 133, 134,  // 208
    135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 149, 152, 153, 154, 155, 212,  // 224
    157, 158, 159, 166, 173, 175, 178, 179, 183, 184, 185, 188, 189, 190, 193, 194,  // 240
};

const CHARACTERTABLE AnsiToMacTable = {
    219, 218, 217, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232,  // 128
    233, 212, 213, 210, 211, 234, 208, 209, 235, 236, 237, 238, 239, 240, 241, 242,  // 144
    202, 193, 162, 163, 215, 180, 243, 164, 172, 169, 187, 199, 165, 244, 168, 245,  // 160
    161, 177, 246, 247, 171, 181, 166, 248, 249, 250, 188, 200, 251, 252, 253, 192,  // 176
    203, 254, 255, 204, 128, 129, 174, 130, 160, 131, 170, 173, 176, 178, 179, 182,  // 192
    183, 132, 184, 185, 239, 205, 133, 189, 175, 194, 195, 196, 134, 197, 198, 167,  // 208
    136, 135, 137, 139, 138, 140, 190, 141, 143, 142, 144, 145, 147, 146, 148, 149,  // 224
    201, 150, 152, 151, 153, 155, 154, 214, 191, 157, 156, 158, 159, 206, 207, 216,  // 240
};

const CHARACTERTABLE OemToMacTable = {
    130, 159, 142, 137, 138, 136, 140, 141, 144, 145, 143, 149, 148, 147, 128, 129,  // 128
    131, 190, 174, 153, 154, 152, 158, 157, 216, 133, 134,  32, 163, 180,  32, 196,  // 144
    135, 146, 151, 156, 150, 132, 187, 188, 192,  32, 194,  32,  32, 193, 199, 200,  // 160
     32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  // 176
     32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  // 192
     32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  // 208
     32, 167,  32, 184, 183,  32, 181,  32,  32,  32, 189,  32, 176,  32,  32,  32,  // 224
     32, 177, 179, 178,  32,  32, 214,  32, 161,  32,  32, 195,  32,  32,  32,  32,  // 240
};

const CHARACTERTABLE MacToOemTable = {
    142, 143, 128, 144, 165, 153, 154, 160, 133, 131, 132,  32, 134, 135, 130, 138,  // 128
    136, 137, 161, 141, 140, 139, 164, 162, 149, 147, 148,  32, 163, 151, 150, 129,  // 144
     32, 248, 155, 156,  32,  32,  32, 225,  32,  99,  32,  32,  32,  32, 146,  32,  // 160
    236, 241, 243, 242, 157, 230,  32, 228, 227,  32,  32, 166, 167, 234, 145, 237,  // 176
    168, 173, 170, 251, 159, 247,  32, 174, 175,  32,  32,  32,  32,  32,  32,  32,  // 192
     32,  32,  32,  32,  32,  32, 246,  32, 152,  32,  32,  95,  32,  32,  32,  32,  // 208
     32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  // 224
     32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  32,  // 240
};
// clang-format on

namespace {

BYTE Converted(const CHARACTERTABLE& table, BYTE c) {
  constexpr BYTE kFirst = 128;
  return c < kFirst ? c : table[c - kFirst];
}

void ConvertText(const CHARACTERTABLE& table, BYTE* text, short maxLength) {
  for (int i = 0; i < maxLength && text[i] != 0; ++i) text[i] = Converted(table, text[i]);
}

BYTE* ConvertPrefixed(const CHARACTERTABLE& table, BYTE* string, short maxLength) {
  const int length = std::min<int>(string[0], maxLength);
  for (int i = 1; i <= length; ++i) string[i] = Converted(table, string[i]);
  return string;
}

}  // namespace

void MacToAnsiString(BYTE* text, short maxLength) noexcept {
  ConvertText(MacToAnsiTable, text, maxLength);
}
void MacToOemString(BYTE* text, short maxLength) noexcept {
  ConvertText(MacToOemTable, text, maxLength);
}
void AnsiToMacString(BYTE* text, short maxLength) noexcept {
  ConvertText(AnsiToMacTable, text, maxLength);
}
void OemToMacString(BYTE* text, short maxLength) noexcept {
  ConvertText(OemToMacTable, text, maxLength);
}

BYTE* MacToAnsiPrefixed(BYTE* text, short maxLength) noexcept {
  return ConvertPrefixed(MacToAnsiTable, MakeLengthPrefixed(text, maxLength), maxLength);
}
BYTE* MacToOemPrefixed(BYTE* text, short maxLength) noexcept {
  return ConvertPrefixed(MacToOemTable, MakeLengthPrefixed(text, maxLength), maxLength);
}
BYTE* AnsiToMacPrefixed(BYTE* text, short maxLength) noexcept {
  return ConvertPrefixed(AnsiToMacTable, MakeLengthPrefixed(text, maxLength), maxLength);
}
BYTE* OemToMacPrefixed(BYTE* text, short maxLength) noexcept {
  return ConvertPrefixed(OemToMacTable, MakeLengthPrefixed(text, maxLength), maxLength);
}

void MacToAnsiPrefixedInPlace(BYTE* string, short maxLength) noexcept {
  ConvertPrefixed(MacToAnsiTable, string, maxLength);
}
void MacToOemPrefixedInPlace(BYTE* string, short maxLength) noexcept {
  ConvertPrefixed(MacToOemTable, string, maxLength);
}
void AnsiToMacPrefixedInPlace(BYTE* string, short maxLength) noexcept {
  ConvertPrefixed(AnsiToMacTable, string, maxLength);
}
void OemToMacPrefixedInPlace(BYTE* string, short maxLength) noexcept {
  ConvertPrefixed(OemToMacTable, string, maxLength);
}

void MacPrefixedToAnsiText(BYTE* string, short maxLength) noexcept {
  MakeNulTerminated(ConvertPrefixed(MacToAnsiTable, string, maxLength), maxLength);
}
void MacPrefixedToOemText(BYTE* string, short maxLength) noexcept {
  MakeNulTerminated(ConvertPrefixed(MacToOemTable, string, maxLength), maxLength);
}
void AnsiPrefixedToMacText(BYTE* string, short maxLength) noexcept {
  MakeNulTerminated(ConvertPrefixed(AnsiToMacTable, string, maxLength), maxLength);
}
void OemPrefixedToMacText(BYTE* string, short maxLength) noexcept {
  MakeNulTerminated(ConvertPrefixed(OemToMacTable, string, maxLength), maxLength);
}

BYTE MacToAnsiCharInPlace(BYTE* byte) noexcept { return *byte = Converted(MacToAnsiTable, *byte); }
BYTE MacToOemCharInPlace(BYTE* byte) noexcept { return *byte = Converted(MacToOemTable, *byte); }
BYTE AnsiToMacCharInPlace(BYTE* byte) noexcept { return *byte = Converted(AnsiToMacTable, *byte); }
BYTE OemToMacCharInPlace(BYTE* byte) noexcept { return *byte = Converted(OemToMacTable, *byte); }

BYTE MacCharToAnsi(BYTE c) noexcept { return Converted(MacToAnsiTable, c); }
BYTE AnsiCharToMac(BYTE c) noexcept { return Converted(AnsiToMacTable, c); }

void MacCharsToAnsi(BYTE* text) noexcept { MapCharacters(text, MacCharToAnsi); }
void AnsiCharsToMac(BYTE* text) noexcept { MapCharacters(text, AnsiCharToMac); }

}  // namespace QzCore
