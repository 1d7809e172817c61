#include "utillib/format/barcode.h"

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "utillib/format/code128.h"
#include "utillib/format/gs1_numbers.h"
#include "utillib/validator/text_classes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

struct EANFONT {
  char LeftGuard, SetABase, SetBBase, CentreGuard, RightBase, RightGuard, LeadingBase;
};

constexpr EANFONT kStandardFont = {':', 'A', 'K', '=', 'U', ':', '#'};

// The first digit of an EAN-13 has no bars of its own: it chooses the sets of the next six.
constexpr std::string_view kLeftSets[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                          "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

char Symbol(char base, char digit) { return static_cast<char>(base + DigitValue(digit)); }

// `digits` are the 8 or 13 of a whole number.
std::string EanSymbols(const EANFONT& font, std::string_view digits) {
  std::string symbols;
  std::string_view leftSets = "AAAA";
  if (digits.size() == kEan13Length) {
    const char first = digits.front();
    digits.remove_prefix(1);
    leftSets = kLeftSets[DigitValue(first)];
    if (font.LeadingBase != 0) symbols += Symbol(font.LeadingBase, first < '4' ? first : first + 1);
  }
  symbols += font.LeftGuard;
  for (size_t i = 0; i < leftSets.size(); ++i) {
    symbols += Symbol(leftSets[i] == 'A' ? font.SetABase : font.SetBBase, digits[i]);
  }
  symbols += font.CentreGuard;
  for (const char digit : digits.substr(leftSets.size())) symbols += Symbol(font.RightBase, digit);
  return symbols + font.RightGuard;
}

size_t WriteEan(const EANFONT& font, std::string_view text, size_t length, char* output) {
  const std::string_view digits = text.substr(0, length);
  if (digits.size() != length || !IsAllDigits(digits)) return 0;
  const std::string symbols = EanSymbols(font, digits);
  return symbols.copy(output, symbols.size());
}

std::string EncodeTypedEan(std::string_view text, size_t length) {
  const std::string digits = WithGs1CheckDigit(text, length);
  const bool isEan = !text.empty() && IsAllDigits(text) && (text.size() < length || text == digits);
  return isEan ? EanSymbols(kStandardFont, digits) : std::string(text);
}

}  // namespace

std::string EncodeBarcode(DIRECTIVEKIND kind, std::string_view text) {
  const std::string start(text.substr(0, kMaxBarcodeText));
  switch (kind) {
    case kDirectiveCode39: return '*' + start + '*';
    case kDirectiveEan8: return EncodeTypedEan(text, kEan8Length);
    case kDirectiveEan13: return EncodeTypedEan(text, kEan13Length);
    case kDirectiveGs1128: return EncodeGs1128(start.c_str());
    default: return std::string(text);
  }
}

void EncodeBarcode(DIRECTIVEKIND kind, short /*language*/, char* text) {
  const std::string encoded = EncodeBarcode(kind, text);
  CopyBounded(text, encoded.size(), encoded);
}

size_t EncodeEan8(char leftGuard, char setABase, char centreGuard, char rightBase, char rightGuard,
                  std::string_view digits, char* output) {
  const EANFONT font = {leftGuard, setABase, 0, centreGuard, rightBase, rightGuard, 0};
  return WriteEan(font, digits, kEan8Length, output);
}

size_t EncodeEan13(char leftGuard, char setABase, char setBBase, char centreGuard, char rightBase,
                   char rightGuard, char leadingBase, std::string_view digits, char* output) {
  const EANFONT font = {leftGuard, setABase,   setBBase,   centreGuard,
                        rightBase, rightGuard, leadingBase};
  return WriteEan(font, digits, kEan13Length, output);
}

}  // namespace QzWUtil
