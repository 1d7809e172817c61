/*
 * Checks CDATE by itself: day numbers and weekdays, validity, arithmetic in days and months,
 * periods, differences, and packed and platform forms. Two sweeps compare dates day by day, first
 * with the standard calendar and then with a count kept by hand, while tables and seeded random
 * moves cover the edges. Three rules recur: a date may hold fields that make no real day,
 * arithmetic that would leave the years of a 16-bit field stops at the first or last day, and
 * invalid input gives a null date, 0 or -1.
 */
#include "corelib/time/date.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <random>

#include "tests/support/testing.h"

using namespace QzCore;

// Six bytes leave room for three 16-bit fields and nothing else, so a key for comparing has to be
// worked out from them when it is needed.
static_assert(sizeof(CDATE) == 6);
static_assert(CDATE::NULLDATE < CDATE(1, 1, 0) && CDATE(31, 12, 2004) < CDATE(1, 1, 2005));

TEST_CASE("every day of the years 0 to 9999 agrees with the standard calendar") {
  using namespace std::chrono;
  for (sys_days day = 0y / 1 / 1; day <= sys_days(9999y / 12 / 31); ++day) {
    const year_month_day civil(day);
    const CDATE date(unsigned(civil.day()), unsigned(civil.month()), int(civil.year()));
    // Day number 0 is 1 January 1904; earlier days are negative.
    const long number = (day - sys_days(1904y / 1 / 1)).count();
    // The standard numbers Monday to Sunday from 1 to 7, GetWeekDay from 0 to 6.
    const long weekDay = weekday(day).iso_encoding() - 1;

    // An ISO week belongs to the year of its Thursday.
    const sys_days thursday = day + days(3 - weekDay);
    const year isoYear = year_month_day(thursday).year();
    // For Saturday 1 January 2005 the Thursday is 30 December 2004, 364 days into its year: 364 /
    // 7 + 1 gives week 53 of 2004.
    const long isoWeek = (thursday - sys_days(isoYear / 1 / 1)).count() / 7 + 1;

    WORD weekYear;
    CDATE fromNumber;
    fromNumber.SetDayNumber(number);
    // The year of the week comes back unsigned: 1 January of year 0 is a Saturday, its week
    // belongs to year -1, and both sides then hold 65535.
    const bool agrees = date.IsValid() && date.GetDayNumber() == number && fromNumber == date &&
                        date.GetWeekDay() == weekDay && date.GetWeekNumber(&weekYear) == isoWeek &&
                        weekYear == WORD(int(isoYear));
    // Asserting only on a mismatch keeps some 3.65 million rounds quick, and names the first date
    // that is wrong.
    if (!agrees) FAIL(date);
  }
}

TEST_CASE("every day that a date can hold has its day number and weekday, counted one by one") {
  // The days are counted from the first of the calendar, whose day number is minus the days of the
  // years before 1904, and the weekdays from 1 January 1904, a Friday (4).
  const auto daysInYear = [](long year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365;
  };
  long number = 0;
  for (long year = SHRT_MIN; year < 1904; ++year) number -= daysInYear(year);
  // The remainder of a negative number is zero or negative in C++, so 7 is added and the remainder
  // taken again to land in 0 to 6.
  long weekDay = ((4 + number) % 7 + 7) % 7;
  const long firstNumber = number;

  CDATE fromNumber;
  for (long year = SHRT_MIN; year <= SHRT_MAX; ++year) {
    // February is what the other months leave: 365 - 337 = 28, or 366 - 337 = 29.
    const int lengths[] = {31, daysInYear(year) - 337, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= lengths[month - 1]; ++day, ++number, weekDay = (weekDay + 1) % 7) {
        const CDATE date(day, month, year);
        fromNumber.SetDayNumber(number);
        // Negative years are held, numbered and given weekdays like the rest, yet they are not
        // valid.
        const bool agrees = date.GetDayNumber() == number && fromNumber == date &&
                            date.GetWeekDay() == weekDay && date.IsValid() == (year >= 0);
        if (!agrees) FAIL(date);
      }
    }
  }

  // A few days whose numbers and weekdays are known check the count itself.
  struct {
    CDATE date;
    long number, weekDay;
  } known[] = {
      {{1, 1, 1900}, -1460, 0}, {{31, 12, 1903}, -1, 3},      {{1, 1, 1904}, 0, 4},
      {{1, 1, 2000}, 35064, 5}, {{31, 12, 9999}, 2957003, 4},
  };
  for (const auto& k : known) {
    CAPTURE(k.date);
    CHECK(k.date.GetDayNumber() == k.number);
    CHECK(k.date.GetWeekDay() == k.weekDay);
  }
  const CDATE first(1, 1, SHRT_MIN);
  const CDATE last(31, 12, SHRT_MAX);
  CHECK(first.GetDayNumber() == firstNumber);
  CHECK(last.GetDayNumber() == number - 1);
  // After the loops, number is one past the last day, so it and firstNumber - 1 are the nearest
  // numbers outside; each must stop at the end on its own side.
  for (const long beyond : {LONG_MIN, firstNumber - 1, number, LONG_MAX}) {
    fromNumber.SetDayNumber(beyond);
    CHECK(fromNumber == (beyond < firstNumber ? first : last));
  }
}

TEST_CASE("a date is valid only when its day exists") {
  const CDATE invalid[] = {{},           {31, 4, 2005}, {29, 2, 1900}, {0, 1, 2005},
                           {1, 0, 2005}, {1, 13, 2005}, {1, 1, -1}};
  for (const CDATE& date : invalid) {
    CAPTURE(date);
    CHECK(!date.IsValid());
    CHECK(date.GetDayOfYear() == 0);
    CHECK(date.GetWeekNumber() == 0);
    // StartOfPeriod and EndOfPeriod turn an invalid date into null, whereas EndOfYear and its
    // like, checked further down, carry a month out of range into another year.
    CHECK(CDATE::StartOfPeriod(date, DATEPERIODYEAR).IsNull());
    CHECK(CDATE::EndOfPeriod(date, DATEPERIODYEAR).IsNull());
    CHECK(date.DiffInUnits(CDATE::MINDATE, DATEPERIODYEAR) == -1);
    CHECK(date.DiffWeeks(CDATE::MINDATE) == -1);
    CHECK(date.CountWorkingDays(CDATE::MINDATE) == -1);
    // An invalid argument gives the same -1 as an invalid object.
    CHECK(CDATE::MINDATE.DiffDays(date) == -1);
  }
  // Invalid is wider than null: a day of 0 with a real month and year is not the null date.
  CHECK(!CDATE(0, 1, 2005).IsNull());
  CHECK(CDATE(31, 12, 2004).GetDayOfYear() == 366);
}

TEST_CASE("the day operators cross the ends of months and years") {
  CDATE date(31, 12, 2099);
  CHECK(date++ == CDATE(31, 12, 2099));
  // The date is now 1 January 2100, and 2100 is no leap year: 31 + 28 = 59 days lead to 1 March.
  CHECK(date + 59 == CDATE(1, 3, 2100));
  CHECK(date - 366 == CDATE(31, 12, 2098));
  CHECK(date-- == CDATE(1, 1, 2100));
  CHECK(date.IsLastDayOfMonth());
  CHECK(!(--date).IsLastDayOfMonth());
  CHECK(CDATE(1, 1, 2000) - CDATE(1, 3, 2000) == -60);
}

TEST_CASE("adding months stops at the end of a shorter month") {
  struct {
    CDATE from;
    long months;
    CDATE expected;
  } cases[] = {
      {{31, 1, 2004}, 1, {29, 2, 2004}},    {{31, 3, 2005}, -1, {28, 2, 2005}},
      {{15, 3, 2005}, -15, {15, 12, 2003}}, {{31, 12, 2005}, 16, {30, 4, 2007}},
      {{15, 11, 2005}, 1, {15, 12, 2005}},
  };
  // 15 months back from March 2005 crosses two New Years, and 15 November plus 1 must give month
  // 12, not month 0 of the next year.
  for (const auto& c : cases) {
    CAPTURE(c.from);
    CHECK(c.from.PlusMonths(c.months) == c.expected);
  }
  CHECK(CDATE(29, 2, 2004).PlusYears(-1) == CDATE(28, 2, 2003));
}

TEST_CASE("arithmetic leaves the null date null and stops at the ends of the calendar") {
  CHECK(CDATE().PlusDays(1).IsNull());
  CHECK(CDATE().PlusMonths(1).IsNull());

  const CDATE first(1, 1, SHRT_MIN);
  const CDATE last(31, 12, SHRT_MAX);
  CHECK(CDATE::MAXDATE + LONG_MAX == last);
  // LONG_MIN has no positive counterpart in a long, so adding the negated count would overflow;
  // the result must still go forward to the last day.
  CHECK(CDATE::MAXDATE - LONG_MIN == last);
  CHECK(CDATE::MINDATE + LONG_MIN == first);
  CHECK(CDATE::MAXDATE.PlusYears(LONG_MAX) == last);
  CHECK(CDATE::MINDATE.PlusMonths(LONG_MIN) == first);
}

TEST_CASE("near the ends of the calendar a move by months counts the months") {
  // 12 x year + month: a move lands on the month it counts to, with the day lowered to that
  // month's length, or stops at the first or last day when that lies beyond, never against the
  // step.
  const auto count = [](const CDATE& date) { return 12LL * date.GetYear() + date.GetMonth(); };
  const CDATE first(1, 1, SHRT_MIN);
  const CDATE last(31, 12, SHRT_MAX);
  // Month -12 of the last year is December two years earlier, so 24 months on is still inside,
  // although the year plus 2 is not. Month 40 already lies beyond the last day: a step of 1 leaves
  // it alone, because stopping at the end would go back, while a step of -1 may stop there.
  const struct {
    CDATE from;
    long months;
    CDATE expected;
  } cases[] = {
      {{15, -12, SHRT_MAX}, 24, {15, 12, SHRT_MAX}},
      {{1, -22, SHRT_MAX - 3}, 70, {1, 12, SHRT_MAX}},
      {{15, 25, SHRT_MIN}, -24, {15, 1, SHRT_MIN}},
      {{15, -20, SHRT_MAX}, 24, {15, 4, SHRT_MAX}},
      {{31, -20, SHRT_MAX}, 26, {30, 6, SHRT_MAX}},
      {{15, 30, SHRT_MIN}, -24, {15, 6, SHRT_MIN}},
      {{15, -12, SHRT_MAX}, 25, last},
      {{15, 25, SHRT_MIN}, -25, first},
      {{15, 40, SHRT_MAX}, 1, {15, 40, SHRT_MAX}},
      {{15, 40, SHRT_MAX}, -1, last},
      {{15, -20, SHRT_MIN}, -1, {15, -20, SHRT_MIN}},
      {{15, -20, SHRT_MIN}, 1, first},
  };
  for (const auto& c : cases) {
    CAPTURE(c.from);
    CAPTURE(c.months);
    // Compares the fields, since == works on a key that dates with fields out of range can share.
    CHECK(c.from.PlusMonths(c.months).HasSameFields(c.expected));
  }
  CHECK(CDATE(15, -12, SHRT_MAX).PlusYears(2).HasSameFields({15, 12, SHRT_MAX}));

  // Where the year fits, the month moves as the calendar's rule has it: by years and the rest,
  // with one year carried when the month leaves 1 to 12 (a month out of range may stay so).
  const auto lengthOf = [](long long month, long long year) -> short {
    // A month out of range has no length of its own; 31 leaves the day, picked from 1 to 31, as it
    // is.
    if (month < 1 || month > 12) return 31;
    using namespace std::chrono;
    return static_cast<short>(
        unsigned(year_month_day_last(std::chrono::year(int(year)),
                                     month_day_last(std::chrono::month(unsigned(month))))
                     .day()));
  };
  std::mt19937 random(22);
  const auto pick = [&](long low, long high) {
    return low + static_cast<long>(random() % (high - low + 1));
  };
  for (int round = 0; round < 100000; ++round) {
    const bool nearLast = round % 2 == 0;
    const CDATE from(static_cast<short>(pick(1, 31)), static_cast<short>(pick(-400, 400)),
                     static_cast<short>(nearLast ? pick(SHRT_MAX - 40, SHRT_MAX)
                                                 : pick(SHRT_MIN, SHRT_MIN + 40)));
    // The round modulo 4 pairs each end with each size of step. 1000 months are 83 years, more
    // than the 40-year margin, so both landings and stops occur.
    const long months = round % 4 < 2 ? pick(-1000, 1000) : pick(-10, 10);
    if (months == 0) continue;
    CAPTURE(from);
    CAPTURE(months);
    const CDATE moved = from.PlusMonths(months);

    // Division truncates towards zero, so the rest keeps the sign of the step: from March, -15
    // gives -1 year and -3 months, thus month 0, which is mended to +9 and -2 years, hence
    // December.
    long long rest = months % 12;
    long long years = months / 12;
    if (from.GetMonth() + rest < 1) {
      rest += 12;
      --years;
    } else if (from.GetMonth() + rest > 12) {
      rest -= 12;
      ++years;
    }
    const long long month = from.GetMonth() + rest;
    const long long year = from.GetYear() + years;
    const long long wanted = count(from) + months;
    if (year >= SHRT_MIN && year <= SHRT_MAX) {
      CHECK(moved.GetMonth() == month);
      CHECK(moved.GetYear() == year);
      CHECK(moved.GetDay() == std::min(from.GetDay(), lengthOf(month, year)));
    } else if (wanted >= count(first) && wanted <= count(last)) {
      // Rounds the year down for negative counts too: -1 gives -(12 / 12) = -1 and -13 gives -(24
      // / 12) = -2, where plain division would give 0 and -1.
      const long long sinceYearZero = wanted - 1;
      const long long inYear =
          sinceYearZero >= 0 ? sinceYearZero / 12 : -((11 - sinceYearZero) / 12);
      CHECK(moved.GetYear() == inYear);
      CHECK(moved.GetMonth() == wanted - 12 * inYear);
      CHECK(moved.GetDay() == std::min(from.GetDay(), lengthOf(wanted - 12 * inYear, inYear)));
    } else {
      const CDATE& end = wanted > count(last) ? last : first;
      const bool against = months > 0 ? count(end) < count(from) : count(end) > count(from);
      CHECK(moved.HasSameFields(against ? from : end));
    }
  }
}

TEST_CASE("the periods of a year have their first and last days") {
  const CDATE date(20, 8, 2004);
  CHECK(CDATE::StartOfMonth(date) == CDATE(1, 8, 2004));
  CHECK(CDATE::EndOfMonth({15, 2, 2004}) == CDATE(29, 2, 2004));
  CHECK(CDATE::StartOfTwoMonthPeriod({30, 4, 2004}) == CDATE(1, 3, 2004));
  CHECK(CDATE::EndOfTwoMonthPeriod({10, 3, 2004}) == CDATE(30, 4, 2004));
  CHECK(CDATE::StartOfQuarter(date) == CDATE(1, 7, 2004));
  CHECK(CDATE::EndOfQuarter(date) == CDATE(30, 9, 2004));
  CHECK(CDATE::StartOfHalfYear({30, 6, 2004}) == CDATE(1, 1, 2004));
  CHECK(CDATE::EndOfHalfYear({1, 7, 2004}) == CDATE(31, 12, 2004));
}

TEST_CASE("a period ends on its last day, even from a month out of range") {
  // A month beyond 12 or below 1 runs on into the years after or before it, and the end of a period
  // beyond the years a date holds stops at the first or the last day.
  const CDATE first(1, 1, SHRT_MIN);
  const CDATE last(31, 12, SHRT_MAX);
  // Multiples of 12 are the trap: month 24 of 2005 is December 2006, and month 0 is December 2004.
  // At the extremes, 32767 = 12 x 2730 + 7 gives July 4735, and -32768 = 12 x -2731 + 4 gives
  // April of year -726.
  struct {
    CDATE date;
    CDATE month, twoMonths, quarter, halfYear, year;
  } cases[] = {
      {{15, 2, 2004}, {29, 2, 2004}, {29, 2, 2004}, {31, 3, 2004}, {30, 6, 2004}, {31, 12, 2004}},
      {{10, 3, 2005}, {31, 3, 2005}, {30, 4, 2005}, {31, 3, 2005}, {30, 6, 2005}, {31, 12, 2005}},
      {{15, 12, 2005},
       {31, 12, 2005},
       {31, 12, 2005},
       {31, 12, 2005},
       {31, 12, 2005},
       {31, 12, 2005}},
      {{15, 13, 2005}, {31, 1, 2006}, {28, 2, 2006}, {31, 3, 2006}, {30, 6, 2006}, {31, 12, 2006}},
      {{15, 24, 2005},
       {31, 12, 2006},
       {31, 12, 2006},
       {31, 12, 2006},
       {31, 12, 2006},
       {31, 12, 2006}},
      {{15, 25, 2005}, {31, 1, 2007}, {28, 2, 2007}, {31, 3, 2007}, {30, 6, 2007}, {31, 12, 2007}},
      {{15, 0, 2005},
       {31, 12, 2004},
       {31, 12, 2004},
       {31, 12, 2004},
       {31, 12, 2004},
       {31, 12, 2004}},
      {{15, -1, 2005},
       {30, 11, 2004},
       {31, 12, 2004},
       {31, 12, 2004},
       {31, 12, 2004},
       {31, 12, 2004}},
      {{15, -4, 2005}, {31, 8, 2004}, {31, 8, 2004}, {30, 9, 2004}, {31, 12, 2004}, {31, 12, 2004}},
      {{15, -11, 2005}, {31, 1, 2004}, {29, 2, 2004}, {31, 3, 2004}, {30, 6, 2004}, {31, 12, 2004}},
      {{15, -13, 2005},
       {30, 11, 2003},
       {31, 12, 2003},
       {31, 12, 2003},
       {31, 12, 2003},
       {31, 12, 2003}},
      {{15, SHRT_MAX, 2005},
       {31, 7, 4735},
       {31, 8, 4735},
       {30, 9, 4735},
       {31, 12, 4735},
       {31, 12, 4735}},
      {{15, SHRT_MIN, 2005},
       {30, 4, -726},
       {30, 4, -726},
       {30, 6, -726},
       {30, 6, -726},
       {31, 12, -726}},
      {{15, 1, SHRT_MIN},
       {31, 1, SHRT_MIN},
       {29, 2, SHRT_MIN},
       {31, 3, SHRT_MIN},
       {30, 6, SHRT_MIN},
       {31, 12, SHRT_MIN}},
      {{15, 12, SHRT_MAX}, last, last, last, last, last},
      {{15, 13, SHRT_MAX}, last, last, last, last, last},
      {{15, SHRT_MAX, SHRT_MAX}, last, last, last, last, last},
      {{15, 0, SHRT_MIN}, first, first, first, first, first},
      {{15, SHRT_MIN, SHRT_MIN}, first, first, first, first, first},
  };
  for (const auto& c : cases) {
    CAPTURE(c.date);
    CHECK(CDATE::EndOfMonth(c.date) == c.month);
    CHECK(CDATE::EndOfTwoMonthPeriod(c.date) == c.twoMonths);
    CHECK(CDATE::EndOfQuarter(c.date) == c.quarter);
    CHECK(CDATE::EndOfHalfYear(c.date) == c.halfYear);
    CHECK(CDATE::EndOfYear(c.date) == c.year);
  }
}

TEST_CASE("a difference counts the starts of a unit between two dates") {
  const CDATE earlier(31, 12, 2004);
  const CDATE later(1, 7, 2006);
  // From January 2005 to July 2006, 19 months begin, though only 18 months and a day have passed.
  CHECK(earlier.DiffMonths(later) == 19);
  CHECK(earlier.DiffTwoMonthPeriods(later) == 10);
  CHECK(earlier.DiffQuarters(later) == 7);
  CHECK(later.DiffHalfYears(earlier) == 4);
  CHECK(earlier.DiffYears(later) == 2);
}

TEST_CASE("the packed forms hold a date, the short one within its range") {
  // Seven bits hold the years since 1900, four the month and five the day: 124, 3 and 5 make
  // 0xF865. The largest year is thus 2027, so 2028 is written as 31 December 2027 (0xFF9F), 1899
  // as 1 January 1900 (0x0021), and 0 is left for the null date.
  CHECK(CDATE(5, 3, 2024).ToPacked16() == 0xF865);
  CHECK(CDATE::FromPacked16(0xF865) == CDATE(5, 3, 2024));
  CHECK(CDATE(1, 1, 2028).ToPacked16() == 0xFF9F);
  CHECK(CDATE(31, 12, 1899).ToPacked16() == 0x0021);
  CHECK(CDATE().ToPacked16() == 0);
  CHECK(CDATE::FromPacked16(0).IsNull());
  CHECK(CDATE::FromPacked32(0x07E80305) == CDATE(5, 3, 2024));
}

TEST_CASE("a date goes to and from the platform's forms") {
  CHECK(CDATE(1, 1, 2000).ToOleDate() == 36526.0);
  CHECK(CDATE::FromOleDate(36526.75) == CDATE(1, 1, 2000));
  CHECK(CDATE().ToOleDate() == 0.0);
  CHECK(CDATE(1, 1, 20000).ToOleDate() == 0.0);
  for (double noDate : {0.0, 1e10, -HUGE_VAL, std::nan("")}) {
    CHECK(CDATE::FromOleDate(noDate) == CDATE::NULLDATE);
  }

  SYSTEMTIME time;
  CDATE(9, 1, 2005).ToSystemTime(time);
  // The platform's weekdays start at Sunday = 0, those of GetWeekDay at Monday = 0, so the number
  // has to be shifted by one.
  CHECK(time.wDayOfWeek == 0);
  CDATE(10, 1, 2005).ToSystemTime(time);
  CHECK(time.wDayOfWeek == 1);
  CHECK(CDATE::FromSystemTime(time) == CDATE(10, 1, 2005));
}
