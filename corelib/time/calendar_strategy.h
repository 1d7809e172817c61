#pragma once

#include <array>

#include "corelib/object/share_object.h"
#include "corelib/platform/windows.h"
#include "corelib/time/date.h"

namespace QzCore {

// Which week is week 1 of a year.
enum WEEKRULE : long {
  WEEKRULEFIRSTDAY = 0,       // the one that holds 1 January
  WEEKRULEFIRSTFOURDAYS = 1,  // the first with four days or more in the year
  WEEKRULEFIRSTFULLWEEK = 2,  // the first that lies wholly in the year
};

// The rules behind CDATE's weeks and working days. Weekdays run from 0 for Monday to 6 for Sunday.
// A new strategy works Monday to Friday and has the weeks of ISO 8601. It has no lock.
class CCALENDARSTRATEGY : public CSHAREOBJECT {
 public:
  // A number that is no weekday is never worked, and setting it does nothing.
  virtual bool IsWorkingWeekDay(long weekDay) const;
  virtual void SetWorkingWeekDay(long weekDay, bool working);
  // Any value is stored. To the dates, an unknown rule is WEEKRULEFIRSTDAY, and the first day of
  // the week counts modulo 7.
  virtual WEEKRULE GetWeekRule() const { return WeekRule; }
  virtual void SetWeekRule(WEEKRULE rule) { WeekRule = rule; }
  virtual long GetFirstDayOfWeek() const { return FirstDayOfWeek; }
  virtual void SetFirstDayOfWeek(long weekDay) { FirstDayOfWeek = weekDay; }

  virtual bool IsHoliday(const CDATE& date) const = 0;
  // A worked weekday that is no holiday. An override is heeded by CDATE's "strategy working days"
  // only.
  virtual bool IsWorkingDay(const CDATE& date) const;

 private:
  std::array<BOOL, kDaysPerWeek> IsWorking = {TRUE, TRUE, TRUE, TRUE, TRUE, FALSE, FALSE};
  long FirstDayOfWeek = 0;
  WEEKRULE WeekRule = WEEKRULEFIRSTFOURDAYS;
};

}  // namespace QzCore
