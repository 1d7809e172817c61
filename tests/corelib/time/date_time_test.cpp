// Unless they choose another zone, the tests run one hour ahead of universal time all year.
#include "corelib/time/date_time.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "corelib/text/bounded_copy.h"
#include "tests/corelib/time/readings.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

// Five hours behind universal time, and four in summer. Given a zone by name, the runtime changes
// the clocks on the American dates whatever the name.
struct CEASTERNZONE {
  CEASTERNZONE() { SetZone("EST5EDT"); }
  ~CEASTERNZONE() { SetZone(Previous); }

  static void SetZone(const std::string& zone) {
    _putenv(("TZ=" + zone).c_str());
    _tzset();
  }

  std::string Previous{TextOrEmpty(std::getenv("TZ"))};
};

}  // namespace

TEST_CASE("a span carries into the date, and is the difference of the two moments") {
  struct {
    CDATETIME from;
    CTIMESPAN span;
    CDATETIME to;
  } cases[] = {
      {{31, 12, 2004, 23, 59, 59}, CTIMESPAN::ONESECOND, {1, 1, 2005, 0, 0, 0}},
      {{27, 2, 2005, 23, 30, 0}, {2, 1, 0, 0}, {2, 3, 2005, 0, 30, 0}},
      {{1, 1, 2005, 10, 0, 0}, CTIMESPAN::ONEDAY, {2, 1, 2005, 10, 0, 0}},
      {{1, 1, 2000, 12, 0, 0}, CTIMESPAN::MAXSPAN, {19, 1, 2068, 15, 14, 7}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.from);
    CHECK(c.from < c.to);
    CHECK(c.from + c.span == c.to);
    CHECK(c.to - c.span == c.from);
    CHECK(c.to - c.from == c.span);
    CHECK(c.from - c.to == CTIMESPAN::ZEROSPAN - c.span);
  }
  CHECK(CDATETIME::MAXDATETIME - CDATETIME::MINDATETIME == CTIMESPAN::MAXSPAN);
  CHECK(CDATETIME::MINDATETIME - CDATETIME::MAXDATETIME == CTIMESPAN::MINSPAN);
}

TEST_CASE("a time stored beyond the day counts from the date's midnight, and a span keeps it") {
  struct {
    CDATETIME from;
    CTIMESPAN span;
    CDATETIME to;
  } cases[] = {
      {{1, 1, 2005, 25, 0, 0}, CTIMESPAN::ZEROSPAN, {2, 1, 2005, 1, 0, 0}},
      {{1, 1, 2005, 25, 0, 0}, CTIMESPAN::ZEROSPAN - CTIMESPAN::ONEHOUR, {2, 1, 2005, 0, 0, 0}},
      {{1, 1, 2005, 25, 0, 0}, CTIMESPAN::ONESECOND, {2, 1, 2005, 1, 0, 1}},
      {{1, 1, 2005, 49, 0, 0}, CTIMESPAN::ONESECOND, {3, 1, 2005, 1, 0, 1}},
      {{1, 1, 2005, -1, 0, 0}, CTIMESPAN::ZEROSPAN, {31, 12, 2004, 23, 0, 0}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.from);
    CHECK(c.from + c.span == c.to);
    CHECK(c.to - c.from == c.span);
  }

  SYSTEMTIME time{};
  time.wYear = 2005;
  time.wMonth = 1;
  time.wDay = 1;
  time.wHour = 25;
  CHECK(CDATETIME::FromSystemTime(time) + CTIMESPAN::ZEROSPAN == CDATETIME(2, 1, 2005, 1, 0, 0));
}

TEST_CASE("the calendar members look at the date alone") {
  const CDATETIME moment(31, 1, 2004, 23, 30, 0);
  CHECK(CDATETIME(moment).AddMonths(1) == CDATETIME(29, 2, 2004, 23, 30, 0));
  CHECK(moment.DiffDays({1, 2, 2004, 1, 0, 0}) == 1);
  CHECK(moment.DiffHours({1, 2, 2004, 1, 0, 0}) == -1);
  CHECK(CDATETIME::StartOfYear(moment) == CDATETIME(1, 1, 2004, 0, 0, 0));
  CHECK(CDATETIME::EndOfQuarter(moment) == CDATETIME(31, 3, 2004, 23, 59, 59));
  CHECK(CDATETIME::EndOfMonth({15, 13, 2005, 10, 0, 0}) == CDATETIME(31, 1, 2006, 23, 59, 59));
}

TEST_CASE("a date-time goes to and from an OLE date") {
  CHECK(CDATETIME(1, 1, 2000, 18, 0, 0).ToOleDate() == 36526.75);
  CHECK(CDATETIME::FromOleDate(36526.75) == CDATETIME(1, 1, 2000, 18, 0, 0));
  CHECK(CDATETIME().ToOleDate() == 0.0);
  CHECK(CDATETIME::FromOleDate(0.0).IsNull());
}

TEST_CASE("the clock gives local time") {
  CDATETIME now = CDATETIME::Now();
  now.LocalToUtc();
  const CDATETIME expected = CDATETIME(1, 1, 1970, 0, 0, 0).AddMinutes(_time64(nullptr) / 60);
  CHECK(std::abs(now.DiffMinutes(expected)) <= 1);
}

TEST_CASE("the ISO text is in universal time") {
  CHECK(CDATETIME(1, 2, 2005, 0, 30, 0).ToIsoText() == "2005-01-31T23:30:00");
  CHECK(CDATETIME().ToIsoText() == "");

  CDATETIME tooEarly(1, 2, 1960, 10, 0, 0);
  tooEarly.LocalToUtc();
  CHECK(tooEarly.IsNull());
}

TEST_CASE_FIXTURE(CEASTERNZONE, "local time follows daylight saving time, in both directions") {
  struct {
    CDATETIME local;
    std::string universal;
  } cases[] = {
      {{1, 2, 2015, 22, 0, 0}, "2015-02-02T03:00:00"},
      {{8, 3, 2015, 1, 59, 59}, "2015-03-08T06:59:59"},
      {{8, 3, 2015, 3, 0, 0}, "2015-03-08T07:00:00"},
      {{1, 7, 2015, 22, 0, 0}, "2015-07-02T02:00:00"},
      {{1, 11, 2015, 0, 59, 59}, "2015-11-01T04:59:59"},
      {{1, 11, 2015, 2, 0, 0}, "2015-11-01T07:00:00"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.universal);
    CHECK(c.local.ToIsoText() == c.universal);
    CHECK(CDATETIME::FromText(c.universal.c_str()) == c.local);
  }
}

TEST_CASE("the three ISO readers agree on the local moment, and carry the day") {
  const CREADERCHECK moment(&CDATETIME::Parse, CDATETIME::MAXDATETIME);
  const CREADERCHECK date(&CDATE::ParseIso, CDATE::MAXDATE);
  const CREADERCHECK time(&CTIME::ParseIso, CTIME::MAXTIME);
  struct {
    const char* text;
    CDATETIME expected;
  } cases[] = {
      {"2005-02-01T10:00:00Z", {1, 2, 2005, 11, 0, 0}},
      {"20050131T233000", {1, 2, 2005, 0, 30, 0}},
      {"2005-02-01T00:30:00+01:00", {1, 2, 2005, 0, 30, 0}},
      {"2005-02-01T22:00:00-05:00", {2, 2, 2005, 4, 0, 0}},
      {"2005-02-01T24:00:00", {2, 2, 2005, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    moment.Reads({{c.text, c.expected}});
    date.Reads({{c.text, c.expected.GetDate()}});
    time.Reads({{c.text, c.expected.GetTime()}});
  }
  moment.Reads({{"2005-02-01", {1, 2, 2005, 0, 0, 0}}, {"19600201", {1, 2, 1960, 0, 0, 0}}});
  moment.Refuses({"", "2005-02-01T25:00", "1960-02-01T10:00:00", "9999-12-31T10:00:00"});
}
