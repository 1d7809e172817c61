/*
 * Checks the calendar strategies, which decide the holidays, working days and week numbering that
 * the date members use. Most cases hand a strategy to a date member; where none is given, the
 * expected days are those of the French calendar, which is also the shared manager's fallback. The
 * manager's strategy outlives a test, so the case that changes it returns to the fallback before
 * it ends. The last case covers bounds, null dates and a strategy with no working weekday.
 */
#include <climits>
#include <string>

#include "corelib/time/calendar_manager.h"
#include "corelib/time/date_time.h"
#include "corelib/time/holidays.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

// Has a rule of its own: only the first of a month is worked, whatever its weekday.
struct CMONTHLYSTRATEGY : CCALENDARSTRATEGY {
  bool IsHoliday(const CDATE&) const override { return false; }
  bool IsWorkingDay(const CDATE& date) const override { return date.GetDay() == 1; }
};

std::string HolidaysOf2024(const CCALENDARSTRATEGY& strategy) {
  std::string list;
  for (CDATE date(1, 1, 2024); date.GetYear() == 2024; ++date) {
    if (date.IsHoliday(&strategy)) list += " " + date.FormatDDMMYY().substr(0, 4);
  }
  return list.erase(0, 1);
}

}  // namespace

TEST_CASE("Easter falls on its Sunday, at both extremes too") {
  // 22 March and 25 April are the earliest and latest days that Easter can take. 1954 and 1981 are
  // years in which Gauss's plain computation comes out a week late and needs its correction.
  const CDATE sundays[] = {{31, 3, 2024}, {20, 4, 2025}, {23, 4, 2000}, {2, 4, 1961},
                           {22, 3, 1818}, {25, 4, 2038}, {18, 4, 1954}, {19, 4, 1981}};
  for (const CDATE& sunday : sundays) CHECK(GetEasterSunday(sunday.GetYear()) == sunday);
}

TEST_CASE("each strategy has its holidays and no others") {
  CHECK(HolidaysOf2024(CCALENDARFRENCHSTRATEGY()) ==
        "0101 0104 0105 0805 0905 2005 1407 1508 0111 1111 2512");
  CHECK(HolidaysOf2024(CCALENDARBANQUESTRATEGY()) ==
        "0101 2903 0104 0105 0805 0905 2005 1407 1508 0111 1111 2512 2612");
  const char* portuguese = "0101 1302 2903 0104 2504 0105 3005 1006 1508 0510 0111 0112 0812 2512";
  CHECK(HolidaysOf2024(CCALENDARPORTOSTRATEGY()) == portuguese);
  CHECK(HolidaysOf2024(CCALENDARBANQUEPORTOSTRATEGY()) == portuguese);

  // A day beyond 8 bits is no holiday, though it gives the key of Easter Monday, 1 April 2024.
  const CDATE spilled(1025, 4, 2024);
  // 1025 is 4 x 256 + 1, and its 4 falls on the bits where April already stands, so both dates
  // have one key and compare equal.
  CHECK(spilled == CDATE(1, 4, 2024));
  const CCALENDARFRENCHSTRATEGY french;
  CHECK(!spilled.IsHoliday(&french));
}

TEST_CASE("the manager holds one reference on its strategy, and falls back on the French one") {
  const CDATE victoryDay(8, 5, 2024);
  CHECK(!victoryDay.IsStrategyWorkingDay());

  const auto portuguese = MakeSharePtr<CCALENDARPORTOSTRATEGY>();
  CCALENDARMANAGER* manager = CCALENDARMANAGER::GetInstance();
  manager->SetStrategy(portuguese);
  manager->SetStrategy(portuguese);
  // One reference is the test's and one the manager's: setting the same strategy twice must
  // neither add a third nor give one up.
  CHECK(portuguese->GetRefCount() == 2);
  CHECK(victoryDay.IsStrategyWorkingDay());

  SUBCASE("after a null strategy") { manager->SetStrategy(nullptr); }
  SUBCASE("after its own end") { CCALENDARMANAGER::DestroyInstance(); }
  CHECK(portuguese->GetRefCount() == 1);
  CHECK(!victoryDay.IsStrategyWorkingDay());
}

TEST_CASE("week numbers follow the strategy's rule and first day") {
  struct {
    WEEKRULE rule;
    long firstDay;
    CDATE date;
    WORD week, year;
  } cases[] = {
      {WEEKRULEFIRSTDAY, 0, {31, 12, 2004}, 1, 2005},
      {WEEKRULEFIRSTDAY, 0, {3, 1, 2005}, 2, 2005},
      {WEEKRULEFIRSTDAY, 6, {2, 1, 2005}, 2, 2005},
      {WEEKRULEFIRSTFULLWEEK, 0, {1, 1, 2005}, 52, 2004},
      {WEEKRULEFIRSTFULLWEEK, 0, {3, 1, 2005}, 1, 2005},
      {WEEKRULEFIRSTFULLWEEK, 0, {1, 1, 2007}, 1, 2007},
      {WEEKRULEFIRSTFOURDAYS, 6, {3, 1, 2004}, 53, 2003},
      {WEEKRULE{9}, LONG_MAX, {31, 12, 2004}, 1, 2005},
  };
  CCALENDARFRENCHSTRATEGY strategy;
  // With Monday first, 31 December 2004 shares its week with 1 January, which the first-day rule
  // makes week 1 of 2005. Under the four-day rule the week of 28 December 2003 has three days in
  // January, so it stays week 53 of 2003. The unknown rule and weekday of the last row must act
  // like the first row: the settings of the row before would give 2004.
  for (const auto& c : cases) {
    CAPTURE(c.date);
    strategy.SetWeekRule(c.rule);
    strategy.SetFirstDayOfWeek(c.firstDay);
    WORD year;
    CHECK(c.date.GetWeekNumber(&year, &strategy) == c.week);
    CHECK(year == c.year);
  }
}

TEST_CASE("each unit has its period and its difference") {
  CCALENDARFRENCHSTRATEGY fromSunday;
  fromSunday.SetFirstDayOfWeek(6);
  const CDATE date(20, 10, 2005);
  const CDATE other(31, 1, 2004);
  struct {
    DATEPERIOD unit;
    CDATE start, end;
    // Counts the starts of the unit, not whole lengths: 628 days hold 89 full weeks, but from
    // Sunday 25 January 2004 to Sunday 16 October 2005 there are 90.
    long difference;
  } cases[] = {
      {DATEPERIODDAY, date, date, 628},
      {DATEPERIODWEEK, {16, 10, 2005}, {22, 10, 2005}, 90},
      {DATEPERIODMONTH, {1, 10, 2005}, {31, 10, 2005}, 21},
      {DATEPERIODTWOMONTHS, {1, 9, 2005}, {31, 10, 2005}, 10},
      {DATEPERIODQUARTER, {1, 10, 2005}, {31, 12, 2005}, 7},
      {DATEPERIODHALFYEAR, {1, 7, 2005}, {31, 12, 2005}, 3},
      {DATEPERIODYEAR, {1, 1, 2005}, {31, 12, 2005}, 1},
      {DATEPERIOD{7}, {}, {}, -1},
  };
  for (const auto& c : cases) {
    CAPTURE(c.unit);
    CHECK(CDATE::StartOfPeriod(date, c.unit, &fromSunday) == c.start);
    CHECK(CDATE::EndOfPeriod(date, c.unit, &fromSunday) == c.end);
    CHECK(other.DiffInUnits(date, c.unit, &fromSunday) == c.difference);
  }
  CHECK(CDATETIME::EndOfWeek({date, {}}, &fromSunday) == CDATETIME(22, 10, 2005, 23, 59, 59));
}

TEST_CASE("working days skip the weekend and the holidays") {
  const CDATE friday(29, 3, 2024);
  const CDATE tuesdayAfterEaster(2, 4, 2024);
  CHECK(CDATE::NextWorkingDay(friday) == tuesdayAfterEaster);
  CHECK(CDATE::PreviousWorkingDay(tuesdayAfterEaster) == friday);
  CHECK(friday.PlusWorkingDays(5) == CDATE(8, 4, 2024));
  CHECK(CDATE(8, 4, 2024).PlusWorkingDays(-5) == friday);
  CHECK((friday + 1).PlusWorkingDays(0) == friday + 1);
  // The earlier day counts and the order of the two does not matter: 29 March and 2 to 5 April
  // make 5.
  CHECK(CDATE(7, 4, 2024).CountWorkingDays(friday) == 5);

  CCALENDARFRENCHSTRATEGY withSaturdays;
  withSaturdays.SetWorkingWeekDay(5, true);
  CHECK(CDATE::NextWorkingDay(friday, &withSaturdays) == friday + 1);
}

TEST_CASE("only the strategy working days heed a strategy's own rule") {
  const CMONTHLYSTRATEGY monthly;
  const CDATE date(10, 1, 2005);
  CHECK(CDATE::NextWorkingDay(date, &monthly) == CDATE(11, 1, 2005));
  CHECK(CDATE::NextStrategyWorkingDay(date, &monthly) == CDATE(1, 2, 2005));
  CHECK(CDATE::PreviousStrategyWorkingDay(date, &monthly) == CDATE(1, 1, 2005));
  CHECK(date.PlusStrategyWorkingDays(4, &monthly) == CDATE(1, 5, 2005));
  // 1 February, 1 March and 1 April count; 1 May, the later end, does not.
  CHECK(date.CountStrategyWorkingDays({1, 5, 2005}, &monthly) == 3);
}

TEST_CASE("stepping stops at the bounds, and does not move the null date") {
  CHECK(CDATE(30, 12, 9999).PlusWorkingDays(LONG_MAX) == CDATE::MAXDATE);
  CHECK(CDATE(9, 1, 1900).PlusStrategyWorkingDays(LONG_MIN) == CDATE::MINDATE);
  CHECK(CDATE::NextWorkingDay(CDATE::MAXDATE) == CDATE::MAXDATE);
  CHECK(CDATE::PreviousStrategyWorkingDay(CDATE::MINDATE) == CDATE::MINDATE);
  CHECK(CDATE().PlusWorkingDays(LONG_MAX).IsNull());

  CCALENDARFRENCHSTRATEGY idle;
  for (long weekDay = -1; weekDay <= 7; ++weekDay) idle.SetWorkingWeekDay(weekDay, false);
  CHECK(!idle.IsWorkingWeekDay(7));
  const CDATE date(10, 1, 2005);
  // With no working weekday a search would find nothing, so the bound ends it, even for a step of
  // 0.
  CHECK(date.PlusWorkingDays(0, &idle) == CDATE::MAXDATE);
  CHECK(date.PlusWorkingDays(-1, &idle) == CDATE::MINDATE);
  CHECK(CDATE::NextStrategyWorkingDay({}, &idle).IsNull());
  // A start past MAXDATE runs to the last day a date can hold instead of falling back to MAXDATE.
  CHECK(CDATE::NextStrategyWorkingDay({1, 1, SHRT_MAX}, &idle) == CDATE(31, 12, SHRT_MAX));
}
