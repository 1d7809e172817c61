#include "corelib/text/doubles.h"

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "corelib/text/bounded_copy.h"

namespace QzCore {

namespace {

constexpr size_t kMaxParsedText = 254;

char LocalePoint() { return *std::localeconv()->decimal_point; }

void ReplaceFirst(char* text, char from, char to) {
  if (char* const found = std::strchr(text, from)) *found = to;
}

}  // namespace

namespace {

// Whether no number of `decimals` decimals lies nearer to another double than to `magnitude`: the
// steps of the decimals are no wider than those of the doubles below it.
bool HoldsAllDecimals(double magnitude, short decimals) {
  return magnitude == 0 || std::pow(10.0, -decimals) <= magnitude - std::nextafter(magnitude, 0.0);
}

// a * b as a double and what it misses, exactly (Dekker's product, for doubles of 53 bits).
std::pair<double, double> ExactProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const auto split = [](double x) {
    const double scaled = kSplitter * x;
    const double high = scaled - (scaled - x);
    return std::pair(high, x - high);
  };
  const double product = a * b;
  const auto [aHigh, aLow] = split(a);
  const auto [bHigh, bLow] = split(b);
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

// The number of the smallest units of `decimals` decimals in a fraction, rounded as RoundDecimals
// says, from the exact product of the two.
double CountUnits(double fraction, double scale) {
  const auto [product, missed] = ExactProduct(fraction, scale);
  const double units = std::floor(product);
  return units + std::floor(product - units + missed + kDoubleTolerance + 0.5);
}

}  // namespace

double RoundDecimals(double value, short decimals) noexcept {
  if (std::isnan(value)) return value;
  double whole;
  const double capped = std::min(std::fabs(value), kMaxRounded);
  const double fraction = std::modf(capped, &whole);

  // The result is the double nearest to the rounded number, so that rounding it again moves
  // nothing. The sum of the whole and the fraction often is not (1 + 0.68 is a little above 1.68):
  // one division of the whole count of units is, wherever that count is exact.
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  constexpr short kExactPowersOfTen = 22;
  double magnitude;
  if (decimals < 0) {
    magnitude = whole;
  } else if (HoldsAllDecimals(capped, decimals)) {
    magnitude = capped;
  } else if (decimals <= kExactPowersOfTen) {
    const double scale = std::pow(10.0, decimals);
    const double units = CountUnits(fraction, scale);
    magnitude = whole * scale + units <= kExactIntegers ? (whole * scale + units) / scale
                                                        : whole + units / scale;
  } else {
    // Below 1e-7 with more decimals than a power of ten holds exactly: the runtime's conversions
    // round to the nearest, and a half cannot arise there.
    // "0.", at most 323 decimals (more hold every double), and the NUL.
    char text[2 + 323 + 1];
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), capped);
    magnitude = std::strtod(text, nullptr);
  }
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
