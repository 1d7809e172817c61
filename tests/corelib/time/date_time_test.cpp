// Unless they choose another zone, the tests run one hour ahead of universal time all year.
#include "corelib/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>

#include <oleauto.h>

#include "corelib/text/bounded_copy.h"
#include "corelib/time/ranges.h"
#include "tests/corelib/time/readings.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

// Five hours behind universal time, and four in summer. Given a zone by name, the runtime changes
// the clocks on the American dates whatever the name.
struct CEASTERNZONE {
  // Previous has an initialiser, so it has read TZ before this body changes it; the destructor
  // puts it back even when a check ends the test early.
  CEASTERNZONE() { SetZone("EST5EDT"); }
  ~CEASTERNZONE() { SetZone(Previous); }

  // The runtime keeps its own copy of the zone, which _tzset reads again after the variable
  // changes. With an empty zone, _putenv removes TZ from the environment.
  static void SetZone(const std::string& zone) {
    _putenv(("TZ=" + zone).c_str());
    _tzset();
  }

  std::string Previous{TextOrEmpty(std::getenv("TZ"))};
};

constexpr CDATETIME kFirstSecond(1, 1, SHRT_MIN, 0, 0, 0);
constexpr CDATETIME kLastSecond(31, 12, SHRT_MAX, 23, 59, 59);

// Seconds since the midnight of day number 0.
long long SecondsOf(const CDATETIME& moment) {
  // The factor 1LL makes the product 64 bits wide: the last day is about 11 million days from
  // 1904, nearly 10^12 seconds, far beyond a 32-bit long.
  return 1LL * moment.GetDate().GetDayNumber() * kSecondsPerDay +
         moment.GetTime().GetTotalSeconds();
}

}  // namespace

TEST_CASE("a span carries into the date, and is the difference of the two moments") {
  // MAXSPAN is 2147483647 seconds, or 24855 days and 3:14:07, which takes noon on 1 January 2000
  // to 15:14:07 on 19 January 2068. Each row is used in both directions, so addition, subtraction
  // and difference must agree.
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
  // The two bounds lie further apart than a span can hold, so the difference stops at the largest
  // or smallest span instead of wrapping.
  CHECK(CDATETIME::MAXDATETIME - CDATETIME::MINDATETIME == CTIMESPAN::MAXSPAN);
  CHECK(CDATETIME::MINDATETIME - CDATETIME::MAXDATETIME == CTIMESPAN::MINSPAN);
}

TEST_CASE("a time stored beyond the day counts from the date's midnight, and a span keeps it") {
  // Adding even an empty span brings the time back into the day: 25:00 on 1 January becomes 01:00
  // on 2 January, 49:00 goes on two days, and -1:00 goes back to 23:00 on 31 December.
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
  // An hour of 25 in a system record must end in the same carry as one given to the constructor.
  time.wHour = 25;
  CHECK(CDATETIME::FromSystemTime(time) + CTIMESPAN::ZEROSPAN == CDATETIME(2, 1, 2005, 1, 0, 0));
}

TEST_CASE("a moment that would leave the calendar stops at its first or last second") {
  const CDATETIME late(31, 12, SHRT_MAX, 23, 0, 0);
  const CDATETIME early(1, 1, SHRT_MIN, 1, 0, 0);
  const CDATETIME lastNoon(31, 12, SHRT_MAX, 12, 0, 0);
  const CDATETIME firstNoon(1, 1, SHRT_MIN, 12, 0, 0);
  CDATETIME afterLastDay;
  afterLastDay.SetDayNumber(LONG_MAX);
  CDATETIME beforeFirstDay;
  beforeFirstDay.SetDayNumber(LONG_MIN);
  // A move past the end takes the time to the end as well: noon on the last day plus 1 day is
  // 23:59:59, not noon. A move that lands on the last day keeps its noon, as 30 December plus 1
  // day does, and 31 December of the year before plus 12 months. 23:00:00 plus 59:59 reaches the
  // last second exactly, without being cut.
  struct {
    CDATETIME moved, expected;
  } cases[] = {
      {late + CTIMESPAN(2, 0, 0), kLastSecond},
      {late + CTIMESPAN(0, 59, 59), kLastSecond},
      {late + CTIMESPAN(0, 59, 58), {31, 12, SHRT_MAX, 23, 59, 58}},
      {early - CTIMESPAN(2, 0, 0), kFirstSecond},
      {early - CTIMESPAN(1, 0, 0), kFirstSecond},
      {kLastSecond + CTIMESPAN::MAXSPAN, kLastSecond},
      {kFirstSecond - CTIMESPAN::MAXSPAN, kFirstSecond},
      {CDATETIME(late).AddSeconds(LONG_MAX), kLastSecond},
      {CDATETIME(late).AddMinutes(61), kLastSecond},
      {CDATETIME(early).AddHours(-2), kFirstSecond},
      {CDATETIME(lastNoon).AddDays(1), kLastSecond},
      {CDATETIME(lastNoon).AddDays(0), lastNoon},
      {CDATETIME(firstNoon).AddDays(-1), kFirstSecond},
      {CDATETIME(firstNoon).AddDays(LONG_MIN), kFirstSecond},
      {CDATETIME(30, 12, SHRT_MAX, 12, 0, 0).AddDays(1), lastNoon},
      {CDATETIME(15, 12, SHRT_MAX, 12, 0, 0).AddMonths(1), kLastSecond},
      {CDATETIME(31, 12, SHRT_MAX - 1, 12, 0, 0).AddMonths(12), lastNoon},
      {CDATETIME(15, 1, SHRT_MIN, 12, 0, 0).AddMonths(-1), kFirstSecond},
      {CDATETIME(lastNoon).AddYears(1), kLastSecond},
      {CDATETIME(firstNoon).AddYears(LONG_MIN), kFirstSecond},
      {CDATETIME(31, 12, SHRT_MAX, 25, 0, 0) + CTIMESPAN::ZEROSPAN, kLastSecond},
      {CDATETIME(1, 1, SHRT_MIN, -1, 0, 0) + CTIMESPAN::ZEROSPAN, kFirstSecond},
      {afterLastDay, kLastSecond},
      {beforeFirstDay, kFirstSecond},
      {CDATETIMERANGE(late, CTIMESPAN(2, 0, 0)).GetEnd(), kLastSecond},
      {CDATETIMERANGE(early, CTIMESPAN(-2, 0, 0)).GetBegin(), kFirstSecond},
      {CDATETIMERANGE(late, kLastSecond).GetEndExclusive(), kLastSecond},
  };
  for (const auto& c : cases) CHECK(c.moved == c.expected);

  CDATETIMERANGE fromStart(kFirstSecond, late);
  // The last second of a range is one before its exclusive end, and there is none before the
  // first, so the end stays there.
  fromStart.SetEndExclusive(kFirstSecond);
  CHECK(fromStart.GetEnd() == kFirstSecond);
  // The next day does not exist here, so the answer cannot come from looking at the month of
  // tomorrow.
  CHECK(kLastSecond.IsLastDayOfMonth());
  CHECK(CDATE(31, 12, SHRT_MAX).IsLastDayOfMonth());
  CHECK(!CDATE(30, 12, SHRT_MAX).IsLastDayOfMonth());
  CHECK(!CDATE().IsLastDayOfMonth());
}

TEST_CASE("near either end of the calendar a step forward never lands earlier") {
  // Spans and days move a moment exactly, or to the first or last second when that lies beyond.
  const long long first = SecondsOf(kFirstSecond);
  const long long last = SecondsOf(kLastSecond);
  std::mt19937 random(23);
  // Mixes no step, single steps and the extremes of a long with random steps below the limit, so
  // that overflow and errors by one are both looked for.
  const auto some = [&](long limit) {
    const long picks[] = {0,
                          1,
                          -1,
                          LONG_MAX,
                          LONG_MIN,
                          static_cast<long>(random() % limit),
                          -static_cast<long>(random() % limit)};
    return picks[random() % std::size(picks)];
  };
  for (int round = 0; round < 20000; ++round) {
    const CDATETIME base = round % 2 ? kFirstSecond : CDATETIME(1, 1, SHRT_MAX, 0, 0, 0);
    const CDATETIME from = base + CTIMESPAN(static_cast<long>(random() % (367 * kSecondsPerDay)));
    const long amount = some(round % 3 ? 400 * kSecondsPerDay : 40);
    // The expected second is worked out in 64 bits and then held between the two ends, without the
    // moves under test.
    const auto reach = [&](long long seconds) {
      return std::clamp(SecondsOf(from) + seconds, first, last);
    };
    // A span holds no more than LONG_MAX seconds back.
    const long long back = std::min(-1LL * amount, 1LL * LONG_MAX);
    CAPTURE(from);
    CAPTURE(amount);
    struct {
      CDATETIME moved;
      long long expected;
    } steps[] = {
        {from + CTIMESPAN(amount), reach(amount)},
        {CDATETIME(from).AddSeconds(amount), reach(amount)},
        {from - CTIMESPAN(amount), reach(back)},
        {CDATETIME(from).AddDays(amount), reach(1LL * amount * kSecondsPerDay)},
    };
    for (const auto& step : steps) {
      CHECK(step.moved.GetTime().IsValid());
      CHECK(SecondsOf(step.moved) == step.expected);
    }
    for (const CDATETIME moved :
         {CDATETIME(from).AddMonths(amount), CDATETIME(from).AddYears(amount),
          CDATETIME(from).AddMinutes(amount), CDATETIME(from).AddHours(amount)}) {
      CHECK(moved.GetTime() <= CTIME::MAXTIME);
      CHECK(moved.GetTime().IsValid());
      CHECK((amount > 0 ? moved >= from : amount < 0 ? moved <= from : moved == from));
    }
  }
}

TEST_CASE("a move by months from a month out of range never lands the other way") {
  const CDATETIME lastSecond({31, 12, SHRT_MAX}, CTIME::MAXTIME);
  const CDATETIME firstSecond({1, 1, SHRT_MIN}, CTIME::MINTIME);
  const CTIME noon(12, 0, 0);
  // Month -20 of the last year is April two years earlier, so 24 months on is April of the last
  // year, with noon kept. From month -12, 25 months pass the end by one and take 23:59:59. Month
  // 40 lies beyond the end already: 1 more leaves it and its noon alone, 1 back stops at the last
  // second.
  const struct {
    CDATETIME moved;
    CDATETIME expected;
  } cases[] = {
      {CDATETIME({15, -20, SHRT_MAX}, noon).AddMonths(24), {{15, 4, SHRT_MAX}, noon}},
      {CDATETIME({15, -20, SHRT_MAX}, noon).AddYears(2), {{15, 4, SHRT_MAX}, noon}},
      {CDATETIME({15, 30, SHRT_MIN}, noon).AddMonths(-24), {{15, 6, SHRT_MIN}, noon}},
      {CDATETIME({15, 30, SHRT_MIN}, noon).AddYears(-2), {{15, 6, SHRT_MIN}, noon}},
      {CDATETIME({15, -12, SHRT_MAX}, noon).AddYears(2), {{15, 12, SHRT_MAX}, noon}},
      {CDATETIME({15, -12, SHRT_MAX}, noon).AddMonths(25), lastSecond},
      // Beyond 8 bits a day or a month spills into the key of another date, here the first or the
      // last day; the moment stays with its date.
      {CDATETIME({31, 4108, SHRT_MAX}, noon).AddMonths(1), {{31, 4108, SHRT_MAX}, noon}},
      {CDATETIME({31, 4108, SHRT_MAX}, noon).AddYears(1), {{31, 4108, SHRT_MAX}, noon}},
      {CDATETIME({31, 4108, SHRT_MAX}, noon).AddMonths(5000), {{31, 4108, SHRT_MAX}, noon}},
      {CDATETIME({257, 0, SHRT_MIN}, noon).AddMonths(-1), {{257, 0, SHRT_MIN}, noon}},
      {CDATETIME({257, 0, SHRT_MIN}, noon).AddYears(-1), {{257, 0, SHRT_MIN}, noon}},
      {CDATETIME({257, 0, SHRT_MIN}, noon).AddYears(-400), {{257, 0, SHRT_MIN}, noon}},
      {CDATETIME({15, -20, SHRT_MIN}, noon).AddMonths(1), firstSecond},
      {CDATETIME({15, -20, SHRT_MIN}, noon).AddMonths(-1), {{15, -20, SHRT_MIN}, noon}},
      {CDATETIME({15, 40, SHRT_MAX}, noon).AddMonths(1), {{15, 40, SHRT_MAX}, noon}},
      {CDATETIME({15, 40, SHRT_MAX}, noon).AddMonths(-1), lastSecond},
      // A move by no month moves nothing, not even a date that the calendar cannot hold.
      {CDATETIME({15, 40, SHRT_MAX}, noon).AddMonths(0), {{15, 40, SHRT_MAX}, noon}},
      {CDATETIME({15, 13, SHRT_MAX}, noon).AddYears(0), {{15, 13, SHRT_MAX}, noon}},
      {CDATETIME({15, 0, SHRT_MIN}, noon).AddMonths(0), {{15, 0, SHRT_MIN}, noon}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.moved);
    // Month 4108 is 4096 + 12, and in the last year its key equals that of December, so == would
    // take a date left alone for one that stopped; the fields tell them apart.
    CHECK(c.moved.GetDate().HasSameFields(c.expected.GetDate()));
    CHECK(c.moved.GetTime() == c.expected.GetTime());
  }

  // Counted in months, a step forward never lands earlier and one back never later; the date-time
  // moves its date as CDATE does, and keeps its time unless the date stopped at an end.
  const auto countMonths = [](const CDATE& date) {
    return 12LL * date.GetYear() + date.GetMonth();
  };
  const short years[] = {SHRT_MIN,     SHRT_MIN + 1, SHRT_MIN + 3,
                         SHRT_MAX - 3, SHRT_MAX - 1, SHRT_MAX};
  const long steps[] = {LONG_MIN, -400000, -25, -12, -1, 0, 1, 12, 25, 400000, LONG_MAX};
  std::mt19937 random(21);
  for (int round = 0; round < 20000; ++round) {
    const CDATE ends[] = {lastSecond.GetDate(), firstSecond.GetDate()};
    // Every fiftieth round starts on an end itself, the two in turn, since random fields would
    // seldom hit one. The inner cast to int lets the month go below zero: months run from -45 to
    // 54.
    const CDATE date = round % 50 == 0
                           ? ends[round / 50 % 2]
                           : CDATE(static_cast<short>(1 + random() % 31),
                                   static_cast<short>(static_cast<int>(random() % 100) - 45),
                                   years[random() % std::size(years)]);
    const long months =
        round % 2 ? steps[random() % std::size(steps)] : static_cast<long>(random() % 101) - 50;
    CAPTURE(date);
    CAPTURE(months);
    const CDATE moved = date.PlusMonths(months);
    const CDATETIME moment = CDATETIME(date, noon).AddMonths(months);
    if (months > 0) CHECK(countMonths(moved) >= countMonths(date));
    if (months < 0) CHECK(countMonths(moved) <= countMonths(date));
    if (months == 0 && countMonths(moved) != countMonths(date)) CHECK(date.IsValid());
    CHECK(moment.GetDate().HasSameFields(moved));
    const bool atEnd =
        moved.HasSameFields(lastSecond.GetDate()) || moved.HasSameFields(firstSecond.GetDate());
    // Being on the last day is not enough: a move may count exactly to December of the last year
    // and keep noon. Only a count that differs from the one asked for shows a stop, and a stop
    // takes the last second of the calendar or the first.
    const bool stopped = atEnd && countMonths(moved) != countMonths(date) + months;
    const CTIME time = !stopped ? noon : moved.GetYear() > 0 ? CTIME::MAXTIME : CTIME::MINTIME;
    CHECK(moment.GetTime() == time);
  }
}

TEST_CASE("the calendar members look at the date alone") {
  const CDATETIME moment(31, 1, 2004, 23, 30, 0);
  CHECK(CDATETIME(moment).AddMonths(1) == CDATETIME(29, 2, 2004, 23, 30, 0));
  // Only an hour and a half passes, but midnight lies between, so the days differ by 1. DiffHours
  // works on the full moments and has a sign: -1.5 hours are cut to -1.
  CHECK(moment.DiffDays({1, 2, 2004, 1, 0, 0}) == 1);
  CHECK(moment.DiffHours({1, 2, 2004, 1, 0, 0}) == -1);
  CHECK(CDATETIME::StartOfYear(moment) == CDATETIME(1, 1, 2004, 0, 0, 0));
  CHECK(CDATETIME::EndOfQuarter(moment) == CDATETIME(31, 3, 2004, 23, 59, 59));
  CHECK(CDATETIME::EndOfMonth({15, 13, 2005, 10, 0, 0}) == CDATETIME(31, 1, 2006, 23, 59, 59));
  CHECK(CDATETIME::EndOfHalfYear({15, 24, 2005, 10, 0, 0}) == CDATETIME(31, 12, 2006, 23, 59, 59));
}

TEST_CASE("a date-time goes to and from an OLE date") {
  CHECK(CDATETIME(1, 1, 2000, 18, 0, 0).ToOleDate() == 36526.75);
  CHECK(CDATETIME::FromOleDate(36526.75) == CDATETIME(1, 1, 2000, 18, 0, 0));
  CHECK(CDATETIME().ToOleDate() == 0.0);
  CHECK(CDATETIME::FromOleDate(0.0).IsNull());
}

namespace {

// Days since 30 December 1899, by the standard calendar.
long OleDayOf(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  return (sys_days(std::chrono::year(year) / month / day) - sys_days(1899y / 12 / 30)).count();
}

}  // namespace

TEST_CASE("OLE dates hold the years 100 to 9999, and no date becomes another") {
  // The platform reads a year below 100 as one of two digits, and the day or the month may carry
  // a date past either bound.
  const CDATE outside[] = {{1, 1, 0},     {15, 6, 50},      {31, 12, 99},      {1, 1, -1},
                           {0, 1, 100},   {-400, 3, 100},   {1, 13, 9999},     {32, 12, 9999},
                           {1, 1, 10000}, {1, 1, SHRT_MIN}, {31, 12, SHRT_MAX}};
  // Day 0 of January 100 is 31 December 99, and month 13 of 9999 is January 10000, so a check of
  // the year field alone would let both through.
  for (const CDATE& date : outside) {
    CAPTURE(date);
    CHECK(date.ToOleDate() == 0.0);
    CHECK(CDATETIME(date, {12, 0, 0}).ToOleDate() == 0.0);
  }
  for (short year = 0; year < 100; ++year) {
    for (short month = 1; month <= 12; ++month) CHECK(CDATE(28, month, year).ToOleDate() == 0.0);
  }
  CHECK(CDATETIME::FromText("0050-06-15").ToOleDate() == 0.0);
  // Minute -1 takes this moment to 23:59 on 31 December 99, out of range, though its date is the
  // first one allowed.
  CHECK(CDATETIME(1, 1, 100, 0, -1, 0).ToOleDate() == 0.0);
  CHECK(CDATETIME(1, 1, 100, 0, 0, 0).ToOleDate() == -657434.0);

  // The whole part is the day and the fraction its time, even below zero: -657434.5 is noon on 1
  // January 100. On the last day .9999942 is 86399.4989 seconds and rounds to 23:59:59, while
  // .9999943 is 86399.5075 and rounds to the first midnight of year 10000, so it reads as null.
  const struct {
    double oleDate;
    CDATETIME expected;
  } readings[] = {
      {-657434.0, {1, 1, 100, 0, 0, 0}},
      {-657434.5, {1, 1, 100, 12, 0, 0}},
      {2958465.5, {31, 12, 9999, 12, 0, 0}},
      {-657435.0, {}},
      {-657435.5, {}},
      {-700000.0, {}},
      {2958466.0, {}},
      {-HUGE_VAL, {}},
      // Read to the nearest second: half a second before midnight is the next day, and half a
      // second before 1 January 10000 lies outside.
      {36526.9999999, {2, 1, 2000, 0, 0, 0}},
      {2958465.9999942, {31, 12, 9999, 23, 59, 59}},
      {2958465.9999943, {}},
  };
  for (const auto& c : readings) {
    CAPTURE(c.oleDate);
    CHECK(CDATETIME::FromOleDate(c.oleDate) == c.expected);
    // The date reader must round as the date-time reader does: 36526.9999999 gives 2 January, not
    // the day in its whole part.
    CHECK(CDATE::FromOleDate(c.oleDate) == c.expected.GetDate());
  }

  // Inside, the day counts from 30 December 1899, and before it the fraction counts forwards.
  std::mt19937 random(21);
  for (int round = 0; round < 20000; ++round) {
    // The first two rounds are fixed on the years 100 and 9999; days up to 28 exist in each month.
    const short year = static_cast<short>(round < 2 ? 100 + 9899 * round : 100 + random() % 9900);
    const CDATE date(static_cast<short>(1 + random() % 28), static_cast<short>(1 + random() % 12),
                     year);
    const long seconds = static_cast<long>(random() % kSecondsPerDay);
    const CDATETIME moment(date, CTIME(CTIMESPAN(seconds)));
    CAPTURE(moment);
    const long day = OleDayOf(year, date.GetMonth(), date.GetDay());
    const double fraction = seconds / double(kSecondsPerDay);
    CHECK(date.ToOleDate() == day);
    CHECK(CDATE::FromOleDate(day == 0 ? 0.5 : day) == date);
    const double oleDate = moment.ToOleDate();
    // Before day 0 the fraction is subtracted: 18:00 on day -1 is -1.75, not -0.25. The tolerance
    // is far below one second, which is about 1.2e-5 of a day.
    CHECK(std::abs(oleDate - (day < 0 ? day - fraction : day + fraction)) < 1e-8);
    CHECK((oleDate == 0.0 || CDATETIME::FromOleDate(oleDate) == moment));
  }

  // Read back, an OLE date is null outside the years, and otherwise its whole part is the day.
  std::uniform_real_distribution<double> anyDate(-800000.0, 3100000.0);
  for (int round = 0; round < 20000; ++round) {
    const double oleDate = anyDate(random);
    // Truncation, not rounding down, finds the day, since below zero the fraction runs away from
    // zero.
    const double day = std::trunc(oleDate);
    if (std::abs(oleDate - std::round(oleDate)) < 1e-4) continue;  // a second may round it over
    CAPTURE(oleDate);
    const CDATE date = CDATETIME::FromOleDate(oleDate).GetDate();
    if (day < -657434.0 || day > 2958465.0) {
      CHECK(date.IsNull());
    } else {
      CHECK(OleDayOf(date.GetYear(), date.GetMonth(), date.GetDay()) == day);
    }
  }
}

namespace {

// The OLE date of a moment whose fields run on: the months carry whole years, the days run across
// the months from the first of the month, and the time across the days from the date's midnight.
// 0.0 outside 1 January 100 00:00:00 to 31 December 9999 23:59:59.
double RunOnOleDate(const CDATETIME& moment) {
  const CDATE& date = moment.GetDate();
  // Month -1188 of year 200 counts 12 x 200 - 1188 - 1 = 1211, which is year 100 and month 11 + 1
  // = 12, so its 15th is day -657434 + 348 = -657086.
  const long long sinceYearZero = 12LL * date.GetYear() + date.GetMonth() - 1;
  const long long year = sinceYearZero >= 0 ? sinceYearZero / 12 : -((11 - sinceYearZero) / 12);
  // Such years lie far outside OLE dates, and leaving here keeps the year within what the standard
  // calendar's year type holds.
  if (year < -30000 || year > 30000) return 0.0;
  const long long days =
      OleDayOf(static_cast<int>(year), unsigned(sinceYearZero - 12 * year + 1), 1) + date.GetDay() -
      1LL;
  const long long seconds = days * kSecondsPerDay + moment.GetTime().GetTotalSeconds();
  const long long first = 1LL * OleDayOf(100, 1, 1) * kSecondsPerDay;
  const long long last = (OleDayOf(9999, 12, 31) + 1LL) * kSecondsPerDay - 1;
  if (seconds < first || seconds > last) return 0.0;
  // Rounding down leaves a fraction from 0 up to 1, counted from midnight: noon on 1 January 100
  // is -657433.5 days, which gives day -657434 and fraction 0.5, and so -657434.5 as an OLE date.
  const double day = std::floor(seconds / double(kSecondsPerDay));
  const double fraction = (seconds - day * kSecondsPerDay) / kSecondsPerDay;
  return day < 0 ? day - fraction : day + fraction;
}

// What the platform's conversion gives for a record that it reads right.
double PlatformOleDate(const CDATETIME& moment) {
  // The record starts zeroed, and a failed conversion ends the test, so the initial 0.0 cannot
  // pass for a result.
  UDATE record = {};
  moment.ToSystemTime(record.st);
  DATE oleDate = 0.0;
  REQUIRE(SUCCEEDED(VarDateFromUdate(&record, 0, &oleDate)));
  return oleDate;
}

}  // namespace

TEST_CASE("fields out of range run on into an OLE date, and stay inside its years") {
  const struct {
    CDATETIME moment;
    double expected;
  } cases[] = {
      {{15, -1188, 100, 0, 0, 0}, 0.0},  // 15/12/0
      {{15, -1200, 100, 0, 0, 0}, 0.0},    {{15, -1300, 100, 0, 0, 0}, 0.0},
      {{15, -1188, 100, 12, 0, 0}, 0.0},   {{15, -1188, 200, 0, 0, 0}, -657086.0},
      {{15, 0, 2006, 0, 0, 0}, 38701.0},   {{31, 11, 2005, 0, 0, 0}, 38687.0},  // 1/12/2005
      {{365, 1, 2005, 0, 0, 0}, 38717.0},                                       // 31/12/2005
      {{31, -1, 100, 0, 0, 0}, 0.0},                                            // 1/12/99
      {{31, 11, 2005, 12, 0, 0}, 38687.5}, {{31, 11, 9999, 0, 0, 0}, 2958435.0},
      {{31, 12, 9999, 24, 0, 0}, 0.0},     {{31, 12, 9999, 23, 59, 60}, 0.0},
      {{1, 1, 100, -24, 0, 0}, 0.0},       {{1, 1, 100, 0, 0, -1}, 0.0},
      {{31, 12, 2005, 24, 0, 0}, 38718.0}, {{31, 12, 2005, 23, 59, 60}, 38718.0},
      {{1, 1, 2006, -12, 0, 0}, 38717.5},  {{2, 1, 100, -12, 0, 0}, -657434.5},
      {{30, 12, 1899, -6, 0, 0}, -1.75},   {{30, 12, 1899, 30, 0, 0}, 1.25},
  };
  for (const auto& c : cases) {
    CAPTURE(c.moment);
    CHECK(c.moment.ToOleDate() == c.expected);
    // The model is held to the same written numbers as the code, so that the random rounds below
    // can rely on it.
    CHECK(RunOnOleDate(c.moment) == c.expected);
    if (c.moment.GetTime().IsZero()) CHECK(c.moment.GetDate().ToOleDate() == c.expected);
  }

  std::mt19937 random(2121);
  const auto pick = [&](long low, long high) {
    return static_cast<short>(low + static_cast<long>(random() % (high - low + 1)));
  };
  for (int round = 0; round < 200000; ++round) {
    // Mostly near the years of OLE dates, sometimes anywhere that the fields reach.
    const bool anywhere = round % 8 == 0;
    const CDATE date(anywhere ? pick(SHRT_MIN, SHRT_MAX) : pick(-400, 400),
                     anywhere ? pick(SHRT_MIN, SHRT_MAX) : pick(-40, 50),
                     anywhere ? pick(SHRT_MIN, SHRT_MAX) : pick(-100, 10100));
    // Odd rounds take a time up to 60 hours either way, enough to cross more than one midnight;
    // even rounds stay at midnight, where the date alone must give the same number.
    const CDATETIME moment(
        date, round % 2 ? CTIME(pick(-60, 60), pick(-100, 100), pick(-100, 100)) : CTIME::MINTIME);
    CAPTURE(moment);
    const double expected = date.IsNull() && moment.GetTime().IsZero() ? 0.0 : RunOnOleDate(moment);
    const double oleDate = moment.ToOleDate();
    CHECK(std::abs(oleDate - expected) < 1e-8);
    if (moment.GetTime().IsZero()) CHECK(date.ToOleDate() == oleDate);
  }

  // A record the platform reads right gives exactly what it gives.
  for (int round = 0; round < 20000; ++round) {
    const CDATETIME moment(pick(1, 28), pick(1, 12), pick(100, 9999), pick(0, 23), pick(0, 59),
                           pick(0, 59));
    CAPTURE(moment);
    CHECK(moment.ToOleDate() == PlatformOleDate(moment));
    CHECK(moment.GetDate().ToOleDate() == PlatformOleDate({moment.GetDate(), CTIME::MINTIME}));
  }
}

TEST_CASE("the clock gives local time") {
  CDATETIME now = CDATETIME::Now();
  // Now is local, so turning it into universal time and comparing it with the C clock checks the
  // reading and the conversion together.
  now.LocalToUtc();
  const __time64_t seconds = _time64(nullptr);
  CDATETIME expected;
  // Days and seconds are added apart, because the whole count of seconds since 1970 outgrows a
  // 32-bit long in 2038.
  expected.SetDayNumber(CDATE(1, 1, 1970).GetDayNumber() +
                        static_cast<long>(seconds / kSecondsPerDay));
  expected += CTIMESPAN(static_cast<long>(seconds % kSecondsPerDay));
  // The two clocks are read one after the other, so a minute may turn between them.
  CHECK(std::abs(now.DiffMinutes(expected)) <= 1);
}

TEST_CASE("the ISO text is in universal time") {
  CHECK(CDATETIME(1, 2, 2005, 0, 30, 0).ToIsoText() == "2005-01-31T23:30:00");
  CHECK(CDATETIME().ToIsoText() == "");

  CDATETIME tooEarly(1, 2, 1960, 10, 0, 0);
  tooEarly.LocalToUtc();
  // The conversion does not reach back before 1970 and gives a null moment instead.
  CHECK(tooEarly.IsNull());
}

TEST_CASE_FIXTURE(CEASTERNZONE, "local time follows daylight saving time, in both directions") {
  // Winter adds five hours, summer four. On 8 March 01:59:59 and 03:00:00 are one second apart,
  // 06:59:59 and 07:00:00 in universal time, as the hour from 2 is skipped. On 1 November the hour
  // from 1 comes twice, so the rows stop at 00:59:59 and go on at 02:00:00, where a local time has
  // one meaning.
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
  // A date or a time read alone must still heed the whole text: 23:30 on 31 January without a zone
  // is universal time, hence 1 February for the date reader and 00:30 for the time reader. With
  // -05:00, 22:00 is 03:00 universal and 04:00 local on the next day.
  for (const auto& c : cases) {
    moment.Reads({{c.text, c.expected}});
    date.Reads({{c.text, c.expected.GetDate()}});
    time.Reads({{c.text, c.expected.GetTime()}});
  }
  // A text without a time is not shifted and stands for local midnight, so 1960 is accepted here,
  // and refused below once a time has to be converted.
  moment.Reads({{"2005-02-01", {1, 2, 2005, 0, 0, 0}}, {"19600201", {1, 2, 1960, 0, 0, 0}}});
  moment.Refuses({"", "2005-02-01T25:00", "1960-02-01T10:00:00", "9999-12-31T10:00:00"});
}
