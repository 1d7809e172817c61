#include "utillib/format/amount_in_words.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "corelib/text/doubles.h"
#include "corelib/text/format_string.h"
#include "utillib/format/currencies.h"
#include "utillib/format/digit_groups.h"
#include "utillib/format/number_words.h"
#include "utillib/format/word_lists.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// Any further decimals count as zeros.
constexpr int kMaxWordedDecimals = 6;

WORD defaultLcid = kLcidFrench;

struct AMOUNTDIGITS {
  std::string Integer;
  std::string Fraction;  // empty when it is zero
};

AMOUNTDIGITS SplitAmount(double amount, short decimals, size_t fractionDigits) {
  // Printed to its own decimals and no further: a double holds 20000000000.01 as ...0.009998.
  std::string text;
  FormatString(text, "%#.*f", std::clamp<int>(decimals, 0, kMaxWordedDecimals), amount);
  const size_t point = text.find_first_not_of("0123456789");

  AMOUNTDIGITS digits = {text.substr(0, point), text.substr(point + 1)};
  const bool whole = digits.Fraction.find_first_not_of('0') == std::string::npos;
  digits.Fraction.resize(whole ? 0 : fractionDigits, '0');
  return digits;
}

void AppendName(char* output, std::string_view name) {
  if (name.empty()) return;
  AppendText(output, " ");
  AppendText(output, name);
}

}  // namespace

WORD GetDefaultLcid() { return defaultLcid; }

void SetDefaultLcid(WORD lcid) { defaultLcid = lcid; }

void AmountToWords(double value, short decimals, char decimalSeparator, WORD currency, WORD lcid,
                   char* output) {
  output[0] = '\0';
  // Rounding would bring a greater magnitude down to its limit, another amount. A NaN fails too.
  if (!(std::fabs(value) <= kMaxRounded)) return;
  if (decimalSeparator == '\0') decimals = 0;
  const double amount = RoundDecimals(std::fabs(value), decimals);
  if (CompareDoubles(amount, 0) == 0) return;

  if (lcid == 0) lcid = GetDefaultLcid();
  CURRENCYNAMES names;
  GetCurrencyNames(static_cast<short>(currency), names.Unit, names.SubUnit);
  // The sub-unit is a hundredth: 12.5 has fifty of them, not five.
  const auto [integer, fraction] =
      SplitAmount(amount, decimals, std::max<short>(decimals, names.SubUnit[0] ? 2 : 0));
  // Many decimals make the fraction a number too long to write: the amount has no words then.
  if (!HasGroupWords(integer) || !HasGroupWords(fraction)) return;

  if (integer != "0") {
    NumberToWords(lcid, output, integer.c_str());
    if (lcid == kLcidSpanish && fraction.empty() && EndsWithSixZeros(integer.c_str())) {
      AppendItem(output, kSpanishHundreds, kAfterRoundMillionsItem);
    }
    AppendName(output, names.Unit);
  }
  if (!fraction.empty()) {
    if (output[0] != '\0') {
      AppendText(output, std::string{decimalSeparator, ' '});
      if (lcid == kLcidPortuguese) AppendItem(output, kPortugueseConjunction, 1);
    }
    NumberToWords(lcid, output, fraction.c_str());
    AppendName(output, names.SubUnit);
  }
  output[0] = ToUpperAscii(output[0]);
}

void NumberToWords(WORD lcid, char* output, const char* digits) {
  switch (lcid) {
    case kLcidFrench:
    case kLcidBelgianFrench: NumberToWordsFrench(output, digits); break;
    case kLcidEnglish: NumberToWordsEnglish(output, digits); break;
    case kLcidDutch: NumberToWordsDutch(output, digits); break;
    case kLcidSpanish: NumberToWordsSpanishPortuguese(output, digits, false); break;
    case kLcidPortuguese: NumberToWordsSpanishPortuguese(output, digits, true); break;
  }
  if (const std::string_view words = output; words.ends_with(' ')) output[words.size() - 1] = '\0';
}

bool EndsWithSixZeros(const char* text) {
  const std::string_view digits = TextOrEmpty(text);
  return digits.size() > 6 && digits.ends_with("000000");
}

}  // namespace QzWUtil
