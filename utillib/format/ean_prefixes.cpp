/*
 * Reads and rewrites 13-digit codes by the prefix they begin with. A stored code is first brought
 * to full length by Aligned and typed text is shaped by TypedDigits; PrefixOf then finds the table
 * row that gives the class and the length of the part. The part follows the prefix directly, and
 * the embedded number, for the classes that have one, begins at digit 7. The functions that build
 * or change a code end in CompleteEan13, because any changed digit makes the old check digit
 * stale.
 */
#include "utillib/format/ean_prefixes.h"

#include <cmath>
#include <cstring>
#include <string>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/doubles.h"
#include "utillib/format/gs1_numbers.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// The part follows the prefix.
struct PREFIX {
  std::string_view Digits;
  EANPREFIXCLASS Class;
  short PartLength;

  // Prefix and part together: 2 + 5 = 7 for an in-store code, which ends where the number begins,
  // and 3 + 9 = 12 for 978, which leaves room for the check digit only.
  size_t LeadingLength() const { return Digits.size() + PartLength; }
};

constexpr PREFIX kNoPrefix = {"", kEanOther, 0};
constexpr PREFIX kPrefixes[] = {
    {"978", kEanBook, 9},          {"977", kEanSerial, 7},        {"378", kEanPress, 4},
    {"379", kEanPress, 4},         {"3000", kEanPrefix3000, 8},   {"02", kEanInStoreDecimal, 5},
    {"20", kEanInStoreFree, 5},    {"21", kEanInStoreWhole, 5},   {"22", kEanInStoreDecimal, 5},
    {"23", kEanInStoreWhole, 5},   {"24", kEanInStoreDecimal, 5}, {"25", kEanInStoreWhole25, 5},
    {"26", kEanInStoreDecimal, 5}, {"27", kEanInStoreWhole, 5},   {"28", kEanInStoreDecimal28, 5},
    {"29", kEanInStoreWhole, 5},
};

// Where the number begins, after the prefix and the part.
constexpr size_t kNumberOffset = 7;
constexpr short kNumberLength = 5;

const PREFIX& PrefixOf(std::string_view digits) {
  // No prefix in the table begins another, so the order of the rows does not matter. The result
  // refers to a constant row, and so outlives the text that was searched.
  for (const PREFIX& prefix : kPrefixes) {
    if (digits.starts_with(prefix.Digits)) return prefix;
  }
  return kNoPrefix;
}

std::string Aligned(std::string_view code) { return PadLeftWithZeros(code, kEan13Length); }

// The beginning of the code that a user means by `text`.
std::string TypedDigits(std::string_view text) {
  // "212345" becomes "0212345", while "2112345" is seven long already and keeps its prefix 21. A
  // shorter "2123" becomes "0002123", which matches no row. Digits after the seventh are dropped.
  if (text.starts_with('2')) return PadLeftWithZeros(text, kNumberOffset);
  // A text that begins with '0' gives an empty beginning, hence kEanOther.
  return std::string(text.starts_with('0') ? "" : text.substr(0, kEan13Length));
}

bool HasLongPart(const PREFIX& prefix, bool carriesNumber) {
  return prefix.Class == kEanInStoreFree && !carriesNumber;
}

bool HasNumber(std::string_view digits, EANUNIT unit) {
  switch (PrefixOf(digits).Class) {
    case kEanInStoreWhole:
    case kEanInStoreWhole25: return unit == EANUNIT::kWhole;
    case kEanPress:
    case kEanInStoreDecimal:
    case kEanInStoreDecimal28:
    case kEanInStoreFree: return unit != EANUNIT::kWhole;
    default: return false;
  }
}

double ScaleOf(EANUNIT unit) {
  if (unit == EANUNIT::kHundredths) return 100;
  return unit == EANUNIT::kTenths ? 10 : 1;
}

}  // namespace

EANPREFIXCLASS GetEanPrefixClass(std::string_view code) { return PrefixOf(Aligned(code)).Class; }

EANPREFIXCLASS GetEanTextPrefixClass(std::string_view text) {
  return PrefixOf(TypedDigits(text)).Class;
}

void BuildEan13FromText(std::string_view text, char* output) {
  const std::string digits = TypedDigits(text);
  const PREFIX& prefix = PrefixOf(digits);
  if (prefix.Class == kEanOther) {
    *output = '\0';
  } else {
    // Only the prefix and part are passed on, and the rest is filled with zeros: "2112345" gives
    // "2112345000008".
    CompleteEan13(output, digits.substr(0, prefix.LeadingLength()));
  }
}

void GetEanPart(std::string_view code, bool carriesNumber, char* output) {
  const std::string digits = Aligned(code);
  const PREFIX& prefix = PrefixOf(digits);
  const size_t length =
      prefix.PartLength + (HasLongPart(prefix, carriesNumber) ? kNumberLength : 0);
  // For kEanOther the length is 0, so the output is the empty text.
  CopyBounded(output, length, digits.substr(prefix.Digits.size()));
}

void GetEanLeadingPart(std::string_view code, bool carriesNumber, char* output) {
  const std::string digits = Aligned(code);
  const PREFIX& prefix = PrefixOf(digits);
  if (HasLongPart(prefix, carriesNumber)) {
    GetEanPart(digits, carriesNumber, output);
  } else {
    CopyBounded(output, prefix.LeadingLength(), digits);
  }
}

void SetEanPart(char* code, std::string_view part) {
  std::string digits = Aligned(code);
  const PREFIX& prefix = PrefixOf(digits);
  // The padded part is exactly as long as the digits it replaces, so the number behind it stays in
  // place. For kEanOther both lengths are 0 and nothing is replaced.
  digits.replace(prefix.Digits.size(), prefix.PartLength,
                 PadLeftWithZeros(part, prefix.PartLength));
  CompleteEan13(code, digits);
}

double GetEanEmbeddedNumber(std::string_view code, EANUNIT unit) {
  const std::string digits = Aligned(code);
  if (!HasNumber(digits, unit)) return 0;
  // The digits 01234 give 12.34 in hundredths and 123.4 in tenths.
  const double number = ParseDoubleInvariant(digits.substr(kNumberOffset, kNumberLength));
  // Rounded like every other amount, so that equal amounts are the same double.
  return RoundDecimals(number / ScaleOf(unit), unit == EANUNIT::kHundredths ? 2 : 1);
}

void SetEanEmbeddedNumber(char* code, EANUNIT unit, double value) {
  std::string digits = Aligned(code);
  const double scaled = std::fabs(value) * ScaleOf(unit);
  // When this test fails the digits stay as they were, yet the code is still written back below at
  // its full 13 digits.
  if (HasNumber(digits, unit) && std::isfinite(scaled)) {
    // Cutting the text, not the double, keeps 0.29 x 100 from becoming 28.
    char number[kMaxInvariantDoubleText + 1];
    FormatDoubleInvariant(scaled, number);
    const std::string_view whole(number, std::strcspn(number, "."));
    digits.replace(kNumberOffset, kNumberLength, PadLeftWithZeros(whole, kNumberLength));
  }
  CompleteEan13(code, digits);
}

}  // namespace QzWUtil
