#include "corelib/text/doubles.h"

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "corelib/text/bounded_copy.h"

namespace QzCore {

namespace {

constexpr size_t kMaxParsedText = 254;

char LocalePoint() { return *std::localeconv()->decimal_point; }

void ReplaceFirst(char* text, char from, char to) {
  if (char* const found = std::strchr(text, from)) *found = to;
}

}  // namespace

double RoundDecimals(double value, short decimals) noexcept {
  double whole;
  const double fraction = std::modf(std::min(std::fabs(value), kMaxRounded), &whole);
  const double scale = std::pow(10.0, std::clamp<int>(decimals, DBL_MIN_10_EXP, DBL_MAX_10_EXP));
  const double units = std::round(fraction * scale + kDoubleTolerance);
  // The sum of the whole and the fraction is often not the double nearest to the decimal number
  // (1 + 0.68 is a little above 1.68), so that a number would move at each rounding. One division
  // of the whole count of units is rounded once, to the nearest, wherever the count is exact.
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  constexpr short kExactPowersOfTen = 22;
  const bool exact =
      decimals >= 0 && decimals <= kExactPowersOfTen && whole * scale + units <= kExactIntegers;
  const double magnitude = exact ? (whole * scale + units) / scale : whole + units / scale;
  return value < 0 && magnitude != 0 ? -magnitude : magnitude;
}

void LocalePointToDot(char* text) noexcept { ReplaceFirst(text, LocalePoint(), '.'); }

void DotToLocalePoint(char* text) noexcept { ReplaceFirst(text, '.', LocalePoint()); }

double ParseDoubleInvariant(std::string_view text) noexcept {
  char local[kMaxParsedText + 1];
  CopyBounded(local, kMaxParsedText, text);
  DotToLocalePoint(local);
  return std::atof(local);
}

void FormatDoubleInvariant(double value, char* buffer) noexcept {
  char text[kMaxInvariantDoubleText + 1];
  std::snprintf(text, sizeof text, "%f", value);
  LocalePointToDot(text);
  CopyBounded(buffer, kMaxInvariantDoubleText, text);
}

std::string FormatDoubleInvariant(double value) {
  char text[kMaxInvariantDoubleText + 1];
  FormatDoubleInvariant(value, text);
  return text;
}

}  // namespace QzCore
