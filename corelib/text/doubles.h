// Doubles as decimal numbers: rounding, comparison, and texts whose point is '.' whatever the
// runtime's locale. The host must not change that locale during a call.
#pragma once

#include <string>
#include <string_view>

namespace QzCore {

inline constexpr double kDoubleTolerance = 1e-5;

// -1, 0 or 1; 0 when the two are within kDoubleTolerance, or when one is not a number.
constexpr short CompareDoubles(double a, double b) noexcept {
  const double difference = a - b;
  if (difference > kDoubleTolerance) return 1;
  return difference < -kDoubleTolerance ? -1 : 0;
}

// The greatest number of 14 integer digits and two decimals that a double holds: 99999999999999.99
// reads as this one.
inline constexpr double kMaxRounded = 99999999999999.98;

// Rounds halves away from zero, even those that a double holds a little too low: 2.675 gives 2.68.
// Whatever the number of decimals, the rest beyond the last one rounds up from 0.5 less
// kDoubleTolerance of its unit. Up to 22 decimals that rest is the exact product of the double's
// fraction and the power of ten, but it meets the bound in double arithmetic, whose rounding also
// takes up a rest that falls short of it by less than about 1e-16 of the unit, and never takes one
// down: so 0.49999 and 3.49999 give 1 and 4 without decimals, 0.149999 gives 0.2 with one and
// 0.3149999 gives 0.32 with two, as the decimal numbers do. Beyond 22 decimals, where only a
// magnitude up to 2^-24 has decimals to drop, the rest is read from the exact decimals of the
// double, without that slack. The result is the double nearest to the rounded number, so that
// rounding it again changes nothing, and a number that has no more decimals than asked for stays as
// it is. A greater magnitude is brought down to kMaxRounded first, and the result is never a
// negative zero. Negative `decimals` drop the fraction; a NaN stays one.
double RoundDecimals(double value, short decimals) noexcept;

// Each replaces the first point of the text only.
void LocalePointToDot(char* text) noexcept;
void DotToLocalePoint(char* text) noexcept;

// What atof reads from the first 254 characters: 0 when they hold no number.
double ParseDoubleInvariant(std::string_view text) noexcept;

// The length of the lowest double: a sign, 309 digits, the point and the decimals.
inline constexpr size_t kMaxInvariantDoubleText = 317;

// Six decimals, no exponent. `buffer` must hold 318 bytes for any double, 24 for a result of
// RoundDecimals.
void FormatDoubleInvariant(double value, char* buffer) noexcept;
std::string FormatDoubleInvariant(double value);

}  // namespace QzCore
