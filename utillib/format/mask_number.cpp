#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <span>

#include "corelib/text/characters.h"
#include "corelib/text/doubles.h"
#include "utillib/format/amount_in_words.h"
#include "utillib/format/mask_directive.h"
#include "utillib/format/mask_writers.h"
#include "utillib/format/number_layout.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// Most numbers fit here; the largest double has 309 integer digits, and a section may ask for
// hundreds of decimals, of which its '#' places drop the zeros.
constexpr size_t kNumberTextSize = 64;
constexpr size_t kMaxResult = 255;

std::string WriteInWords(const std::string& directive, const NUMBERLAYOUT& layout, double value,
                         WORD formatId) {
  char words[kMaxWordsLength + 1] = "";
  FormatAmountInWords(static_cast<short>(formatId), value, static_cast<WORD>(layout.Decimals),
                      layout.DecimalSeparator, ParseDirectiveKind(directive.c_str()),
                      ParseLanguageCode(directive.c_str()), words, sizeof words);
  return words;
}

void AppendIntegerPart(std::string& text, std::string_view digits, const NUMBERLAYOUT& layout) {
  for (size_t left = std::max(digits.size(), layout.MandatoryIntegerDigits); left-- > 0;) {
    text += left < digits.size() ? digits[digits.size() - 1 - left] : '0';
    if (left != 0 && layout.GroupSize != 0 && left % layout.GroupSize == 0) {
      text += layout.GroupSeparator;
    }
  }
}

void AppendDecimals(std::string& text, std::string_view digits, const NUMBERLAYOUT& layout) {
  while (digits.size() > layout.MandatoryDecimals && digits.back() == '0') digits.remove_suffix(1);
  if (digits.empty()) return;
  text += layout.DecimalSeparator;
  text += digits;
}

// The magnitude with `decimals` digits after the point, in `buffer` when it fits and else in
// `longer`. A number is never left out for its length: its text would then read as zero.
std::string_view PrintFixed(double magnitude, size_t decimals, std::span<char> buffer,
                            std::string& longer) {
  const int precision = static_cast<int>(std::min<size_t>(decimals, INT_MAX));
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, magnitude);
  if (length < 0) return {};
  if (static_cast<size_t>(length) < buffer.size())
    return {buffer.data(), static_cast<size_t>(length)};
  longer.resize(static_cast<size_t>(length));
  std::snprintf(longer.data(), longer.size() + 1, "%.*f", precision, magnitude);
  return longer;
}

std::string WriteInDigits(const NUMBERLAYOUT& layout, double value, bool ownNegativeSection) {
  char buffer[kNumberTextSize];
  std::string longer;
  const std::string_view number = PrintFixed(std::fabs(value), layout.Decimals, buffer, longer);
  const size_t length = number.size();
  if (length <= layout.Decimals) return {};
  // The point between the two parts is that of the runtime's locale.
  const std::string_view integerPart(number.begin(), std::ranges::find_if_not(number, IsDigit));

  std::string text = layout.Prefix;
  if (std::signbit(value) && !ownNegativeSection) text += '-';
  if (layout.MandatoryIntegerDigits != 0 || CompareDoubles(value, 0) != 0) {
    AppendIntegerPart(text, integerPart, layout);
    AppendDecimals(text, number.substr(length - layout.Decimals), layout);
  }
  text += layout.Suffix;
  if (text.size() > kMaxResult) text.resize(kMaxResult);
  return text;
}

}  // namespace

std::string WriteNumber(const MASKSECTIONS& mask, double value, WORD formatId) {
  const auto write = [&](std::string_view section, double number, bool ownNegativeSection) {
    return WriteNumberSection(section.empty() ? mask.First : section, number, formatId,
                              ownNegativeSection);
  };
  // CompareDoubles would take NaN for zero.
  if (!std::isnan(value) && CompareDoubles(value, 0) == 0) return write(mask.Third, 0, false);
  if (value < 0) return write(mask.Second, value, !mask.Second.empty());
  return write(mask.First, value, false);
}

std::string WriteNumberSection(std::string_view section, double value, WORD formatId,
                               bool ownNegativeSection) {
  if (!std::isfinite(value)) return {};
  const NUMBERLAYOUT layout = ReadNumberLayout(section);
  if (layout.DirectiveIndex == NUMBERLAYOUT::kNowhere) {
    return WriteInDigits(layout, value, ownNegativeSection);
  }
  return WriteInWords(std::string(section.substr(layout.DirectiveIndex)), layout, value, formatId);
}

}  // namespace QzWUtil
