/*
 * Answers the questions about CDATE that depend on a calendar strategy: weeks, week numbers,
 * periods by unit and working days. Week functions all rest on PlaceInWeek, and week numbers add
 * FirstWeekOffset to it. The two families of working-day functions share FindNearest, StepOver and
 * CountBetween, to which they pass their own member test. No answer of a strategy is kept, so a
 * null strategy is looked up again at each use.
 */
#include <algorithm>
#include <cstdlib>

#include "corelib/time/calendar_manager.h"
#include "corelib/time/calendar_strategy.h"
#include "corelib/time/date.h"

namespace QzCore {
namespace {

using STRATEGY = const CCALENDARSTRATEGY*;
// CDATE::IsWorkingDay or CDATE::IsStrategyWorkingDay.
using DAYTEST = bool (CDATE::*)(STRATEGY) const;

constexpr long kForward = 1;
constexpr long kBackward = -1;

// Passing null requires the manager to have a current strategy, as the pointer is dereferenced
// here.
const CCALENDARSTRATEGY& Resolve(STRATEGY strategy) {
  return strategy ? *strategy : *CDATE::GetDefaultStrategy();
}

// 0 on the first day of a week, 6 on its last.
long PlaceInWeek(long weekDay, STRATEGY strategy) {
  const long firstDay = Resolve(strategy).GetFirstDayOfWeek() % kDaysPerWeek;
  // Adding a week first keeps the remainder from going negative: with Sunday (6) as the first day,
  // Monday gives (0 - 6 + 7) % 7 = 1.
  return (weekDay - firstDay + kDaysPerWeek) % kDaysPerWeek;
}

// The days from 1 January to the start of week 1: -6 to 6.
long FirstWeekOffset(long year, STRATEGY strategy) {
  // Weekdays repeat every 400 years, so this serves the year after the last a date can hold too.
  const CDATE newYear(1, 1, static_cast<short>(year % 400));
  const long daysInOldYear = PlaceInWeek(newYear.GetWeekDay(), strategy);
  const WEEKRULE rule = Resolve(strategy).GetWeekRule();
  // Under any other rule week 1 is the week that holds 1 January, so the offset is 0 or less.
  const bool belongsToOldYear = (rule == WEEKRULEFIRSTFOURDAYS && daysInOldYear >= 4) ||
                                (rule == WEEKRULEFIRSTFULLWEEK && daysInOldYear >= 1);
  // 1 January 2005 is a Saturday, so a week from Monday has 5 days in the old year. The four-day
  // rule then gives 7 - 5 = 2, and week 1 starts on 3 January.
  return (belongsToOldYear ? kDaysPerWeek : 0) - daysInOldYear;
}

long DaysInYear(long year) { return CDATE::IsLeapYear(year) ? 366 : 365; }

// For the units from a month to a year.
int MonthsIn(DWORD unit) {
  // The entries must follow the order of DATEPERIOD from the month on. Callers deal with days and
  // weeks first, since a smaller unit would index outside the table.
  constexpr int kMonths[] = {1, 2, 3, 6, 12};
  return kMonths[unit - DATEPERIODMONTH];
}

bool WorksAnyWeekDay(STRATEGY strategy) {
  for (long weekDay = 0; weekDay < kDaysPerWeek; ++weekDay) {
    if (Resolve(strategy).IsWorkingWeekDay(weekDay)) return true;
  }
  return false;
}

CDATE BoundTowards(long direction) { return direction < 0 ? CDATE::MINDATE : CDATE::MAXDATE; }

// Moves before it tests, so a start that passes is itself left behind. The bound is returned
// whether it passes or not.
CDATE FindNearest(CDATE date, long direction, DAYTEST passes, STRATEGY strategy) {
  while (date != BoundTowards(direction)) {
    const CDATE previous = date;
    date += direction;
    // Neither the null date nor the very last date of the calendar moves.
    if (date == previous || (date.*passes)(strategy)) break;
  }
  return date;
}

CDATE StepOver(CDATE date, long count, DAYTEST passes, STRATEGY strategy) {
  // The null date lies before MAXDATE but cannot move, so the forward loop would spend its whole
  // count on nothing.
  if (date.IsNull()) return date;
  // At most one of the loops runs, by the sign of the count. A count of 0 keeps the date even if
  // it fails the test.
  for (; count > 0 && date < CDATE::MAXDATE; --count) {
    date = FindNearest(date, kForward, passes, strategy);
  }
  for (; count < 0 && date > CDATE::MINDATE; ++count) {
    date = FindNearest(date, kBackward, passes, strategy);
  }
  return date;
}

long CountBetween(const CDATE& one, const CDATE& other, DAYTEST passes, STRATEGY strategy) {
  if (!one.IsValid() || !other.IsValid()) return -1;
  // The pair holds references to the two arguments, so it must not be built from temporaries.
  const auto [earlier, later] = std::minmax(one, other);
  long count = 0;
  for (CDATE date = earlier; date < later; ++date) count += (date.*passes)(strategy);
  return count;
}

}  // namespace

CCALENDARSTRATEGY* CDATE::GetDefaultStrategy() {
  return CCALENDARMANAGER::GetInstance()->GetStrategy();
}

CDATE CDATE::StartOfWeek(const CDATE& date, STRATEGY strategy) {
  return date - PlaceInWeek(date.GetWeekDay(), strategy);
}

CDATE CDATE::EndOfWeek(const CDATE& date, STRATEGY strategy) {
  return StartOfWeek(date, strategy) + (kDaysPerWeek - 1);
}

long CDATE::DiffWeeks(const CDATE& other, STRATEGY strategy) const {
  if (!IsValid() || !other.IsValid()) return -1;
  // Both starts fall on the same weekday, so the division is exact. A Sunday and the Monday after
  // it are 1 week apart when weeks start on Monday.
  return std::abs(StartOfWeek(*this, strategy) - StartOfWeek(other, strategy)) / kDaysPerWeek;
}

WORD CDATE::GetWeekNumber(WORD* year, STRATEGY strategy) const {
  // Set ahead of the check, so that an invalid date still reports its own year beside week 0.
  if (year) *year = Year;
  if (!IsValid()) return 0;

  long weekYear = Year;
  long sinceNewYear = GetDayOfYear() - 1;
  if (sinceNewYear < FirstWeekOffset(Year, strategy)) {
    // The year steps back before its length is read. For 1 January 2005 in the example above, 0 <
    // 2 gives day 366 of 2004, whose offset is -3: (366 + 3) / 7 + 1 is week 53.
    sinceNewYear += DaysInYear(--weekYear);
  } else if (sinceNewYear - DaysInYear(Year) >= FirstWeekOffset(Year + 1, strategy)) {
    // Here the length is read before the year steps on. 31 December 2007 becomes 364 - 365 = -1,
    // which is the offset of 2008, hence week 1 of 2008.
    sinceNewYear -= DaysInYear(weekYear++);
  }
  if (year) *year = static_cast<WORD>(weekYear);
  return static_cast<WORD>((sinceNewYear - FirstWeekOffset(weekYear, strategy)) / kDaysPerWeek + 1);
}

CDATE CDATE::StartOfPeriod(const CDATE& date, DATEPERIOD unit, STRATEGY strategy) {
  if (!date.IsValid() || unit > DATEPERIODYEAR) return NULLDATE;
  if (unit == DATEPERIODDAY) return date;
  return unit == DATEPERIODWEEK ? StartOfWeek(date, strategy) : date.GetPeriodStart(MonthsIn(unit));
}

CDATE CDATE::EndOfPeriod(const CDATE& date, DATEPERIOD unit, STRATEGY strategy) {
  if (!date.IsValid() || unit > DATEPERIODYEAR) return NULLDATE;
  if (unit == DATEPERIODDAY) return date;
  return unit == DATEPERIODWEEK ? EndOfWeek(date, strategy) : date.GetPeriodEnd(MonthsIn(unit));
}

long CDATE::DiffInUnits(const CDATE& other, DWORD unit, STRATEGY strategy) const {
  if (!IsValid() || !other.IsValid() || unit > DATEPERIODYEAR) return -1;
  if (unit == DATEPERIODDAY) return DiffDays(other);
  return unit == DATEPERIODWEEK ? DiffWeeks(other, strategy) : DiffPeriods(other, MonthsIn(unit));
}

bool CDATE::IsHoliday(STRATEGY strategy) const { return Resolve(strategy).IsHoliday(*this); }

bool CDATE::IsWorkingDay(STRATEGY strategy) const {
  // The weekday goes first, so holidays are looked up only for worked weekdays.
  return Resolve(strategy).IsWorkingWeekDay(GetWeekDay()) && !IsHoliday(strategy);
}

CDATE& CDATE::AddWorkingDays(long count, STRATEGY strategy) {
  // This precedes the null check in StepOver, so under such a strategy even the null date becomes
  // a bound.
  if (!WorksAnyWeekDay(strategy)) return *this = BoundTowards(count);
  return *this = StepOver(*this, count, &CDATE::IsWorkingDay, strategy);
}

CDATE CDATE::NextWorkingDay(const CDATE& date, STRATEGY strategy) {
  if (!WorksAnyWeekDay(strategy)) return MAXDATE;
  return FindNearest(date, kForward, &CDATE::IsWorkingDay, strategy);
}

CDATE CDATE::PreviousWorkingDay(const CDATE& date, STRATEGY strategy) {
  if (!WorksAnyWeekDay(strategy)) return MINDATE;
  return FindNearest(date, kBackward, &CDATE::IsWorkingDay, strategy);
}

long CDATE::CountWorkingDays(const CDATE& other, STRATEGY strategy) const {
  return CountBetween(*this, other, &CDATE::IsWorkingDay, strategy);
}

bool CDATE::IsStrategyWorkingDay(STRATEGY strategy) const {
  return Resolve(strategy).IsWorkingDay(*this);
}

CDATE& CDATE::AddStrategyWorkingDays(long count, STRATEGY strategy) {
  // No weekday check comes first here: a strategy that accepts no day is walked to the bound day
  // by day.
  return *this = StepOver(*this, count, &CDATE::IsStrategyWorkingDay, strategy);
}

CDATE CDATE::NextStrategyWorkingDay(const CDATE& date, STRATEGY strategy) {
  return FindNearest(date, kForward, &CDATE::IsStrategyWorkingDay, strategy);
}

CDATE CDATE::PreviousStrategyWorkingDay(const CDATE& date, STRATEGY strategy) {
  return FindNearest(date, kBackward, &CDATE::IsStrategyWorkingDay, strategy);
}

long CDATE::CountStrategyWorkingDays(const CDATE& other, STRATEGY strategy) const {
  return CountBetween(*this, other, &CDATE::IsStrategyWorkingDay, strategy);
}

}  // namespace QzCore
