#include "corelib/text/doubles.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"

using namespace QzCore;

TEST_CASE("rounding takes halves away from zero, within a limit") {
  const struct {
    double value;
    short decimals;
    const char* expected;
  } cases[] = {
      {1.005, 2, "1.010000"},
      {2.675, 2, "2.680000"},
      {-2.675, 2, "-2.680000"},
      {2.5, 0, "3.000000"},
      {2.499995, 0, "3.000000"},
      {2.49998, 0, "2.000000"},
      {0.49999, 0, "1.000000"},  // the doubles of these lie a little below their bound
      {3.49999, 0, "4.000000"},
      {0.149999, 1, "0.200000"},
      {0.3149999, 2, "0.320000"},
      {9.999, 2, "10.000000"},
      {-0.4, 0, "0.000000"},
      {-0.0, 2, "0.000000"},
      {17.9, -1, "17.000000"},
      {17.9, -32768, "17.000000"},
      {1.25, 32767, "1.250000"},
      {1e20, 2, "99999999999999.984375"},
      {-INFINITY, 0, "-100000000000000.000000"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.value);
    const CFENCEDBUFFER text(24);
    FormatDoubleInvariant(RoundDecimals(c.value, c.decimals), text.Get());
    CHECK(text.Text() == c.expected);
  }
  CHECK(std::isnan(RoundDecimals(NAN, 2)));
}

TEST_CASE("a rounded number is the double nearest to its decimals") {
  // Each is what strtod reads from the text of the rounded number, the nearest double to it.
  const struct {
    double value;
    short decimals;
  } cases[] = {{1.68, 2}, {-4.81, 2}, {-3.97, 2}, {-2.78, 2}, {-1.66, 4}, {4.56, 15}, {0.1, 1}};
  for (const auto& c : cases) {
    CAPTURE(c.value);
    CHECK(RoundDecimals(c.value, c.decimals) == c.value);
  }
  // Random numbers of cents, and of up to six decimals, against the platform's reading of them.
  std::mt19937 random(20261230);
  for (int i = 0; i < 100000; ++i) {
    const auto decimals = static_cast<short>(random() % 7);
    const long long units = static_cast<long long>(random() % 2000000001) - 1000000000;
    char text[48];
    const double number = units / std::pow(10.0, decimals);
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), number);
    const double nearest = std::strtod(text, nullptr);
    CAPTURE(text);
    CHECK(RoundDecimals(number, decimals) == nearest);
  }
}

TEST_CASE("a number with no more decimals than asked for does not move") {
  const struct {
    double value;
    short decimals;
  } cases[] = {{0.251301325659087, 16},
               {0.75, 27},
               {0.44, 23},
               {0.78, 23},
               {7.34e-23, 25},
               {1e-310, 400},
               {1e-320, SHRT_MAX},
               {6.882154662823984e-309, SHRT_MAX},
               {DBL_TRUE_MIN, 330},
               {99999999999999.98, 2},
               {0.1, 22}};
  for (const auto& c : cases) {
    CAPTURE(c.value);
    CAPTURE(c.decimals);
    CHECK(RoundDecimals(c.value, c.decimals) == c.value);
    CHECK(RoundDecimals(-c.value, c.decimals) == -c.value);
  }
  // Rounding twice gives what rounding once gives, at every number of decimals.
  const double seventeen = RoundDecimals(0.32854818317694967, 16);
  CHECK(RoundDecimals(seventeen, 16) == seventeen);
  std::mt19937_64 random(20261230);
  for (int i = 0; i < 20000; ++i) {
    const double number = std::ldexp(static_cast<double>(random() >> 11), -53 - int(random() % 80));
    const auto decimals = static_cast<short>(random() % 40);
    CAPTURE(number);
    CAPTURE(decimals);
    const double once = RoundDecimals(number, decimals);
    CHECK(RoundDecimals(once, decimals) == once);
  }
}

namespace {

// A wide unsigned integer, enough for a double times a power of ten, exactly.
class CWIDE {
 public:
  explicit CWIDE(uint64_t n = 0) : Limbs{static_cast<uint32_t>(n), static_cast<uint32_t>(n >> 32)} {
    Trim();
  }

  // The double times 2^1074, which every finite double is a whole multiple of.
  static CWIDE FromDouble(double x) {
    int exponent;
    const double mantissa = std::frexp(x, &exponent);
    const auto digits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    const int shift = exponent - 53 + kUnitExponent;
    return shift >= 0 ? CWIDE(digits) << shift : CWIDE(digits >> -shift);
  }

  CWIDE& operator*=(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : Limbs) {
      carry += static_cast<uint64_t>(limb) * factor;
      limb = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) Limbs.push_back(static_cast<uint32_t>(carry));
    Trim();
    return *this;
  }

  CWIDE& TimesPowerOfTen(int exponent) {
    for (; exponent >= 9; exponent -= 9) *this *= 1000000000;
    for (; exponent > 0; --exponent) *this *= 10;
    return *this;
  }

  CWIDE operator<<(int bits) const {
    CWIDE shifted;
    shifted.Limbs.assign(bits / 32, 0);
    uint32_t carry = 0;
    for (const uint32_t limb : Limbs) {
      shifted.Limbs.push_back(bits % 32 ? limb << (bits % 32) | carry : limb);
      carry = bits % 32 ? limb >> (32 - bits % 32) : 0;
    }
    shifted.Limbs.push_back(carry);
    shifted.Trim();
    return shifted;
  }

  CWIDE operator>>(int bits) const {
    CWIDE shifted;
    for (size_t i = bits / 32; i < Limbs.size(); ++i) {
      const uint64_t pair = Limbs[i] | (i + 1 < Limbs.size() ? uint64_t{Limbs[i + 1]} << 32 : 0);
      shifted.Limbs.push_back(static_cast<uint32_t>(pair >> (bits % 32)));
    }
    shifted.Trim();
    return shifted;
  }

  // The difference of the two, whichever is greater.
  friend CWIDE Distance(const CWIDE& a, const CWIDE& b) {
    const CWIDE& high = a < b ? b : a;
    const CWIDE& low = a < b ? a : b;
    CWIDE difference = high;
    int64_t borrow = 0;
    for (size_t i = 0; i < difference.Limbs.size(); ++i) {
      int64_t limb =
          int64_t{difference.Limbs[i]} - borrow - (i < low.Limbs.size() ? low.Limbs[i] : 0);
      borrow = limb < 0;
      difference.Limbs[i] = static_cast<uint32_t>(limb + (borrow << 32));
    }
    difference.Trim();
    return difference;
  }

  CWIDE& operator+=(uint32_t addend) {
    for (size_t i = 0; addend != 0; ++i) {
      if (i == Limbs.size()) Limbs.push_back(0);
      const uint64_t sum = uint64_t{Limbs[i]} + addend;
      Limbs[i] = static_cast<uint32_t>(sum);
      addend = static_cast<uint32_t>(sum >> 32);
    }
    return *this;
  }

  friend bool operator<(const CWIDE& a, const CWIDE& b) {
    if (a.Limbs.size() != b.Limbs.size()) return a.Limbs.size() < b.Limbs.size();
    return std::lexicographical_compare(a.Limbs.rbegin(), a.Limbs.rend(), b.Limbs.rbegin(),
                                        b.Limbs.rend());
  }
  friend bool operator<=(const CWIDE& a, const CWIDE& b) { return !(b < a); }

  static constexpr int kUnitExponent = 1074;

 private:
  void Trim() {
    while (!Limbs.empty() && Limbs.back() == 0) Limbs.pop_back();
  }

  std::vector<uint32_t> Limbs;  // the lowest first
};

// Whether `rounded` is what the rule gives for `value` (positive, at most kMaxRounded) with
// `decimals`: the units of the decimals in the value, plus one when the rest of a unit is at least
// 0.5 - 1e-5; then the double nearest to them. Worked out exactly, from the bits of the doubles.
bool IsRoundedAsTheRuleSays(double value, int decimals, double rounded) {
  if (decimals < 0) return rounded == std::trunc(value);
  const int scaleBits = CWIDE::kUnitExponent;
  CWIDE scaled = CWIDE::FromDouble(value);
  scaled.TimesPowerOfTen(decimals);  // the value times 10^decimals times 2^1074
  CWIDE units = scaled >> scaleBits;
  CWIDE rest = Distance(scaled, units << scaleBits);
  rest *= 100000;
  if (CWIDE(49999) << scaleBits <= rest) units += 1;

  // The distance of a double from the rounded number, times 10^decimals times 2^1074.
  const CWIDE target = units << scaleBits;
  const auto distance = [&](double candidate) {
    CWIDE wide = CWIDE::FromDouble(candidate);
    return Distance(wide.TimesPowerOfTen(decimals), target);
  };
  const CWIDE own = distance(rounded);
  return own <= distance(std::nextafter(rounded, 0.0)) &&
         own <= distance(std::nextafter(rounded, INFINITY));
}

}  // namespace

TEST_CASE("rounding keeps its rule at every number of decimals") {
  std::vector<std::pair<double, int>> cases = {
      {std::ldexp(1, -24), 23},  // an exact half
      {std::ldexp(3, -23), 22},
      {std::ldexp(1, -24), 24},
      {std::ldexp(1, -25), 24},
      {std::ldexp(1, -30), 29},
      {1.5, SHRT_MAX},
      {DBL_TRUE_MIN, SHRT_MAX},
      {DBL_TRUE_MIN, 323},
      {3 * DBL_TRUE_MIN, 323},
      {DBL_MIN, 308},
      {2.5, SHRT_MIN},
      {0.75, -1},
      {99999999999999.98, 1},
  };
  std::mt19937_64 random(2112);
  // Numbers whose rest of a unit is within 1e-5 below a half, or a little further, around the
  // decimals where powers of ten stop being exact.
  for (int i = 0; i < 600; ++i) {
    const int decimals = 16 + static_cast<int>(random() % 20);
    char text[64];
    std::snprintf(text, sizeof text, "%llu%s%03llue-%d", random() % 1000000,
                  i % 2 ? "49999" : "49998", random() % 1000, decimals + 8);
    cases.emplace_back(std::strtod(text, nullptr), decimals);
  }
  // Exact halves of the last decimal.
  for (int i = 0; i < 300; ++i) {
    const int decimals = static_cast<int>(random() % 40);
    cases.emplace_back(std::ldexp(static_cast<double>(2 * (random() % 1000000) + 1), -decimals - 1),
                       decimals);
  }
  // Doubles of every size up to the limit, with any number of decimals that can round them.
  while (cases.size() < 3000) {
    const double number =
        std::ldexp(static_cast<double>(random() >> 11), -1100 + int(random() % 1150));
    if (number <= kMaxRounded) cases.emplace_back(number, int(random() % 345) - 3);
  }
  for (const auto& [value, decimals] : cases) {
    CAPTURE(value);
    CAPTURE(decimals);
    const double rounded = RoundDecimals(value, static_cast<short>(decimals));
    CHECK(IsRoundedAsTheRuleSays(value, decimals, rounded));
    CHECK(RoundDecimals(-value, static_cast<short>(decimals)) == -rounded);
  }
}

TEST_CASE("doubles compare with a tolerance") {
  CHECK(CompareDoubles(1.000001, 1.0) == 0);
  CHECK(CompareDoubles(1.0, 1.000001) == 0);
  CHECK(CompareDoubles(1.0001, 1.0) == 1);
  CHECK(CompareDoubles(1.0, 1.0001) == -1);
}

TEST_CASE("the point of an invariant text is a dot in every locale") {
  for (const char* locale : {"French", "C"}) {
    CAPTURE(locale);
    REQUIRE(std::setlocale(LC_NUMERIC, locale));
    CHECK(FormatDoubleInvariant(-1234.5) == "-1234.500000");
    CHECK(ParseDoubleInvariant(" -1234.5 F") == -1234.5);
    CHECK(ParseDoubleInvariant("F") == 0);
  }
}

TEST_CASE("the longest texts of doubles stay within their limits") {
  const CFENCEDBUFFER text(kMaxInvariantDoubleText + 1);
  FormatDoubleInvariant(-DBL_MAX, text.Get());
  CHECK(text.Text().starts_with("-17976931348623157"));
  CHECK(text.Text().ends_with(".000000"));
  CHECK(ParseDoubleInvariant(std::string(253, '0') + "78") == 7);
}
