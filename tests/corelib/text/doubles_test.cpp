#include "corelib/text/doubles.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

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
