#include "corelib/time/time_of_day.h"

#include <climits>
#include <cmath>

#include <oleauto.h>

#include "tests/corelib/time/readings.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

constexpr CTIME kTime(12, 30, 45);
constexpr CTIME kBefore(9, 9, 9);

}  // namespace

TEST_CASE("parts are stored as their plain sum, and read back within the day") {
  CTIME time(25, 2, 3);
  CHECK(time.GetTotalSeconds() == 90123);
  CHECK(time.Format() == "01:02:03");
  CHECK(time.GetHms().Hour == 1);
  time.SetMinute(75);
  CHECK(time == CTIME(2, 15, 3));
  time.SetHour(-3);
  CHECK(!time.IsValid());
}

TEST_CASE("arithmetic on a time wraps around midnight") {
  CTIME time;
  CHECK(time.SetTotalSeconds(-1));
  CHECK(time.IsMax());
  CHECK((++time).IsZero());
  CHECK(time - CTIMESPAN(90) == CTIME(23, 58, 30));
  CHECK(!time.SetTotalSeconds(86400));
  CHECK(time.IsZero());

  CHECK(CTIME(12, 0, 0) + CTIMESPAN::MAXSPAN == CTIME(15, 14, 7));
  CHECK(CTIME(12, 0, 0) - CTIMESPAN::MINSPAN == CTIME(15, 14, 8));
  CHECK(CTIME(12, 0, 0).PlusHours(LONG_MAX) == CTIME(19, 0, 0));
}

TEST_CASE("differences of times do not wrap") {
  CHECK(CTIME(8, 0, 0) - CTIME(10, 0, 0) == CTIMESPAN(-7200));
  CHECK(CTIME(10, 0, 0).DiffHours({8, 59, 59}) == 2);
  CHECK(CTIME(10, 0, 0).DiffMinutes({8, 59, 59}) == 61);
}

TEST_CASE("fractional hours are rounded down to the second they stand for") {
  struct {
    double hours;
    bool belowOneDay;
    CTIME expected;
  } cases[] = {
      {8.2, true, {8, 12, 0}},  {0.0005, true, {0, 0, 1}}, {-0.5, true, {23, 30, 0}},
      {1e9, false, {16, 0, 0}}, {HUGE_VAL, false, {}},     {std::nan(""), false, {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.hours);
    CTIME time = kBefore;
    CHECK(time.SetFractionalHours(c.hours) == c.belowOneDay);
    CHECK(time == c.expected);
  }
}

TEST_CASE("a time is the fraction of an OLE date") {
  CHECK(CTIME(12, 0, 0).ToOleDate() == 0.5);
  // A time outside the day wraps into it first.
  const struct {
    CTIME time;
    double expected;
  } wrapped[] = {
      {{0, 0, -1}, 86399 / 86400.0},
      {{25, 0, 0}, 1 / 24.0},
      {{24, 0, 0}, 0.0},
      {{-24, 0, 0}, 0.0},
      {{-36, 0, 0}, 0.5},
      {{SHRT_MAX, 0, 0}, 7 / 24.0},
  };
  for (const auto& c : wrapped) {
    CAPTURE(c.time);
    CHECK(c.time.ToOleDate() == c.expected);
  }
  // Every time of the day gives what the platform's conversion gives for it.
  for (long second = 0; second < kSecondsPerDay; ++second) {
    const CTIME time{CTIMESPAN(second)};
    UDATE record = {};
    time.ToSystemTime(record.st);
    DATE platform = -1.0;
    VarDateFromUdate(&record, 0, &platform);
    if (time.ToOleDate() != platform) FAIL_CHECK(time);
  }
  CHECK(CTIME::FromOleDate(36526.75) == CTIME(18, 0, 0));
  CHECK(CTIME::FromOleDate(1e10).IsZero());
}

TEST_CASE("a time is read from six digits, which carry") {
  const CREADERCHECK parse(&CTIME::Parse, kBefore);
  parse.Reads({{"", {}},
               {"12:30:45", kTime},
               {"123045", kTime},
               {"24:00:00", {}},
               {"23:59:60", {}},
               {"99:99:99", {4, 40, 39}}});
  parse.Refuses({"12:30", "12.30.45", "1:2:3", "12:3:4", "12:30:4x", "12:30:450", "1230456"});
}

TEST_CASE("an ISO time is read as universal time") {
  const CREADERCHECK parse(&CTIME::ParseIso, kBefore);
  for (const char* text : {"12:30:45", "12:30:45Z", "123045Z", "12:30:45.", "12:30:45.123",
                           "14:30:45.5+02:00", "180045+0530", "10:00:45-02:30", "103045-02"}) {
    parse.Reads({{text, kTime}});
  }
  parse.Reads({{"", {}}, {"01:00:00+02:00", {23, 0, 0}}});
  parse.Refuses({"12:30", "12:30:45.x", "12:30:456", "123045.1", "12:30:45+0200", "123045+02:00",
                 "123045+2", "12:30:45-", "Z", "T12:30:45", "2005-02-30T12:30:45", "2005-02-01T",
                 "1960-02-01T10:00:00"});
}
