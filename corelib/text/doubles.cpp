#include "corelib/text/doubles.h"

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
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

// The first `count` decimals of a fraction, exactly, as digits: each is what passes 2^k when the
// rest of m * 2^-k is multiplied by ten. `digits` holds `count` characters.
void WriteExactDecimals(double fraction, int count, char* digits) {
  int exponent;
  const double mantissa = std::frexp(fraction, &exponent);
  // Below 1, a double is m * 2^-k with m of 53 bits and k at most 1074 + 52.
  const int k = 53 - exponent;
  constexpr int kLimbs = (1074 + 52 + 4) / 32 + 1;
  uint32_t rest[kLimbs] = {};
  const auto m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
  rest[0] = static_cast<uint32_t>(m);
  rest[1] = static_cast<uint32_t>(m >> 32);
  const int top = k / 32, shift = k % 32;
  for (int i = 0; i < count; ++i) {
    uint64_t carry = 0;
    for (int limb = 0; limb <= top; ++limb) {
      carry += static_cast<uint64_t>(rest[limb]) * 10;
      rest[limb] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    // What passes 2^k is below 10, in the bits from k on.
    const uint64_t high = rest[top] | carry << 32;
    digits[i] = static_cast<char>('0' + (high >> shift));
    rest[top] &= (uint32_t{1} << shift) - 1;
  }
}

// RoundDecimals of a magnitude up to 2^-24 with more decimals than a power of ten holds exactly:
// from its decimals, exactly, then the runtime's correctly rounded reading of the result.
double RoundTinyFraction(double magnitude, short decimals) {
  // A finer step than 10^-323 holds every double; the rest of a unit is read from five more
  // decimals, against 0.5 - kDoubleTolerance.
  constexpr int kMaxDecimals = 323;
  constexpr int kRestDigits = 5;
  constexpr int kHalfLessTolerance = 49999;
  const int count = std::min<int>(decimals, kMaxDecimals);
  // The digits, then "e-323" and the NUL.
  char text[kMaxDecimals + kRestDigits + 6];
  WriteExactDecimals(magnitude, count + kRestDigits, text);
  int rest = 0;
  for (int i = count; i < count + kRestDigits; ++i) rest = rest * 10 + (text[i] - '0');
  if (rest >= kHalfLessTolerance) {
    // No carry leaves the digits: the magnitude is far below 1.
    int i = count - 1;
    for (; i >= 0 && text[i] == '9'; --i) text[i] = '0';
    if (i >= 0) ++text[i];
  }
  std::snprintf(text + count, sizeof text - count, "e-%d", count);
  return std::strtod(text, nullptr);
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
    magnitude = RoundTinyFraction(capped, decimals);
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
