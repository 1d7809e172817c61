#include "corelib/time/time_span.h"

#include <cmath>
#include <sstream>

#include "tests/corelib/time/readings.h"
#include "tests/support/testing.h"

using namespace QzCore;

TEST_CASE("the parts of a span carry its sign, and each can be replaced") {
  CTIMESPAN span(-93784);
  CHECK(span.GetDays() == -1);
  CHECK(span.GetHours() == -2);
  CHECK(span.GetMinutes() == -3);
  CHECK(span.GetSeconds() == -4);

  span = {1, 2, 3, 4};
  CHECK(span.GetHms().Hour == 26);
  span.SetDays(2);
  span.SetHours(5);
  span.SetMinutes(70);
  span.SetSeconds(9);
  CHECK(span == CTIMESPAN(54, 10, 9));
}

TEST_CASE("a result beyond the range of a span becomes the nearer bound") {
  CHECK(CTIMESPAN::MAXSPAN + CTIMESPAN::ONESECOND == CTIMESPAN::MAXSPAN);
  CHECK(CTIMESPAN::ZEROSPAN - CTIMESPAN::MINSPAN == CTIMESPAN::MAXSPAN);
  CHECK(CTIMESPAN::MINSPAN - 1 == CTIMESPAN::MINSPAN);
  CHECK(CTIMESPAN(LONG_MAX, 0, 0, 0) == CTIMESPAN::MAXSPAN);
  CHECK(CTIMESPAN::ONEWEEK * -1e30 == CTIMESPAN::MINSPAN);
  CHECK(CTIMESPAN::ONEWEEK * std::nan("") == CTIMESPAN::ZEROSPAN);

  CTIMESPAN span;
  CHECK(!span.SetFractionalDays(30000));
  CHECK(span == CTIMESPAN::MAXSPAN);
}

TEST_CASE("scaling a span drops the fraction of a second, and setting it rounds") {
  CHECK(CTIMESPAN(-7) * 0.5 == CTIMESPAN(-3));
  CHECK(CTIMESPAN(7) / 2 == CTIMESPAN(3));
  CHECK(CTIMESPAN(7) / 0.000001 == CTIMESPAN::ZEROSPAN);

  CTIMESPAN span;
  CHECK(span.SetFractionalMinutes(-0.025));
  CHECK(span == CTIMESPAN(-2));
  CHECK(span.SetFractionalDays(1.5));
  CHECK(span.GetFractionalHours() == 36.0);
}

TEST_CASE("differences of spans count whole units") {
  CHECK(CTIMESPAN(47, 0, 0).DiffDays(CTIMESPAN::ONEHOUR) == 1);
  CHECK(CTIMESPAN::MAXSPAN.DiffDays(CTIMESPAN::MINSPAN) == 49710);
  CHECK(CTIMESPAN(2, 0, 0).DiffHours({0, 59, 0}) == 2);
  CHECK(CTIMESPAN(0, 0, 59).DiffMinutes({0, 2, 0}) == -2);
}

TEST_CASE("a span is written with all its hours") {
  CHECK(CTIMESPAN(90061).Format() == "25:01:01");
  CHECK(CTIMESPAN(-61).Format() == "-0:01:01");
  CHECK(CTIMESPAN::MINSPAN.Format() == "-596523:14:08");

  std::ostringstream stream;
  stream << CTIMESPAN(93784);
  CHECK(stream.str() == "CTIMESPAN(1,2,3,4)");
}

TEST_CASE("a span is read from hours, minutes and seconds") {
  const CREADERCHECK parse(&CTIMESPAN::Parse, CTIMESPAN::ONEWEEK);
  parse.Reads({{"", {}},
               {"5", {5, 0, 0}},
               {"5:3", {5, 3, 0}},
               {"1:75", {2, 15, 0}},
               {":30", {0, 30, 0}},
               {"32767:01:02", {32767, 1, 2}}});
  parse.Refuses({"1:2:3:4", "1:234", "-1:00", "32768", "65536", "70000", std::string(300, '9')});
}
