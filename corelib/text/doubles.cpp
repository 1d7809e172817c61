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
  const double magnitude = whole + std::round(fraction * scale + kDoubleTolerance) / scale;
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
