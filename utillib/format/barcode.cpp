#include "utillib/format/barcode.h"

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "utillib/format/code128.h"
#include "utillib/format/gs1_numbers.h"
#include "utillib/format/memory_shortage.h"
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

char Symbol(char base, char digit) noexcept { return static_cast<char>(base + DigitValue(digit)); }

// `digits` are the 8 or 13 of a whole number. Returns the number of symbols written.
size_t WriteEanSymbols(const EANFONT& font, std::string_view digits, char* output) noexcept {
  char* symbol = output;
  std::string_view leftSets = "AAAA";
  if (digits.size() == kEan13Length) {
    const char first = digits.front();
    digits.remove_prefix(1);
    leftSets = kLeftSets[DigitValue(first)];
    if (font.LeadingBase != 0) {
      *symbol++ = Symbol(font.LeadingBase, first < '4' ? first : first + 1);
    }
  }
  *symbol++ = font.LeftGuard;
  for (size_t i = 0; i < leftSets.size(); ++i) {
    *symbol++ = Symbol(leftSets[i] == 'A' ? font.SetABase : font.SetBBase, digits[i]);
  }
  *symbol++ = font.CentreGuard;
  for (const char digit : digits.substr(leftSets.size())) *symbol++ = Symbol(font.RightBase, digit);
  *symbol++ = font.RightGuard;
  return symbol - output;
}

size_t WriteEan(const EANFONT& font, std::string_view digits, size_t length,
                char* output) noexcept {
  if (digits.size() != length || !IsAllDigits(digits)) return 0;
  return WriteEanSymbols(font, digits, output);
}

// What a user types for an EAN: its digits, of which the check digit may be missing.
bool IsTypedEan(std::string_view text, size_t length) noexcept {
  if (text.empty() || text.size() > length || !IsAllDigits(text)) return false;
  if (text.size() < length) return true;
  return length == kEan8Length ? IsValidEan8(text) : IsValidEan13(text);
}

std::string EncodeTypedEan(std::string_view text, size_t length) {
  if (!IsTypedEan(text, length)) return std::string(text);
  char digits[kEan13Length + 1];
  WriteWithGs1CheckDigit(digits, text, length);
  char symbols[kMaxEncodedEan13Length];
  return std::string(symbols, WriteEanSymbols(kStandardFont, {digits, length}, symbols));
}

}  // namespace

std::string EncodeBarcode(DIRECTIVEKIND kind, std::string_view text) {
  switch (kind) {
    case kDirectiveCode39:
    case kDirectiveGs1128:
      // A barcode of part of the text would stand for other data.
      if (text.size() > kMaxBarcodeText) return {};
      if (kind == kDirectiveCode39) return '*' + std::string(text) + '*';
      // The encoder reads up to a NUL, so a text with one inside counts as one it cannot encode.
      return EncodeGs1128(text.find('\0') == std::string_view::npos ? std::string(text).c_str()
                                                                    : "");
    case kDirectiveEan8: return EncodeTypedEan(text, kEan8Length);
    case kDirectiveEan13: return EncodeTypedEan(text, kEan13Length);
    default: return std::string(text);
  }
}

bool IsBarcodeText(DIRECTIVEKIND kind, std::string_view text) noexcept {
  switch (kind) {
    case kDirectiveCode39:
    case kDirectiveGs1128: return true;
    case kDirectiveEan8: return IsTypedEan(text, kEan8Length);
    case kDirectiveEan13: return IsTypedEan(text, kEan13Length);
    default: return false;
  }
}

void EncodeBarcode(DIRECTIVEKIND kind, short /*language*/, char* text) {
  UnlessMemoryRunsOut([&] {
    const std::string encoded = EncodeBarcode(kind, text);
    CopyBounded(text, encoded.size(), encoded);
  });
}

size_t EncodeEan8(char leftGuard, char setABase, char centreGuard, char rightBase, char rightGuard,
                  std::string_view digits, char* output) noexcept {
  const EANFONT font = {leftGuard, setABase, 0, centreGuard, rightBase, rightGuard, 0};
  return WriteEan(font, digits, kEan8Length, output);
}

size_t EncodeEan13(char leftGuard, char setABase, char setBBase, char centreGuard, char rightBase,
                   char rightGuard, char leadingBase, std::string_view digits,
                   char* output) noexcept {
  const EANFONT font = {leftGuard, setABase,   setBBase,   centreGuard,
                        rightBase, rightGuard, leadingBase};
  return WriteEan(font, digits, kEan13Length, output);
}

}  // namespace QzWUtil
