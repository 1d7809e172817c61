/*
 * Answers whether a weekday or a date is worked, from a table of seven flags and the derived
 * class's IsHoliday.
 */
#include "corelib/time/calendar_strategy.h"

namespace QzCore {
namespace {

// Guards the table: the number must pass here before it is used as an index.
bool IsWeekDay(long number) { return number >= 0 && number < kDaysPerWeek; }

}  // namespace

bool CCALENDARSTRATEGY::IsWorkingWeekDay(long weekDay) const {
  return IsWeekDay(weekDay) && IsWorking[weekDay];
}

void CCALENDARSTRATEGY::SetWorkingWeekDay(long weekDay, bool working) {
  if (IsWeekDay(weekDay)) IsWorking[weekDay] = working;
}

bool CCALENDARSTRATEGY::IsWorkingDay(const CDATE& date) const {
  return IsWorkingWeekDay(date.GetWeekDay()) && !IsHoliday(date);
}

}  // namespace QzCore
