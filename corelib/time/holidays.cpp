/*
 * Tests a date against fixed days first, and only if none matches against feasts counted from
 * Easter Sunday of the date's own year. Both strategies of a country go through one shared test,
 * so a change to its list reaches both.
 */
#include "corelib/time/holidays.h"

#include <algorithm>
#include <initializer_list>

namespace QzCore {
namespace {

// Day first: {1, 5} is 1 May.
struct FIXEDDAY {
  short Day;
  short Month;
};

using MOVABLEFEAST = CDATE (*)(const CDATE& easterSunday);

bool FallsOn(const CDATE& date, std::initializer_list<FIXEDDAY> days) {
  return std::ranges::any_of(days, [&](const FIXEDDAY& fixed) {
    return fixed.Day == date.GetDay() && fixed.Month == date.GetMonth();
  });
}

bool FallsOnFeast(const CDATE& date, std::initializer_list<MOVABLEFEAST> feasts) {
  // Easter lies between 22 March and 25 April, so feasts 47 days before to 60 days after it stay
  // in the same year.
  const CDATE easterSunday = GetEasterSunday(date.GetYear());
  return std::ranges::any_of(
      feasts, [&](MOVABLEFEAST feast) { return feast(easterSunday).HasSameFields(date); });
}

bool IsFrenchHoliday(const CDATE& date) {
  return FallsOn(date, {{1, 1}, {1, 5}, {8, 5}, {14, 7}, {15, 8}, {1, 11}, {11, 11}, {25, 12}}) ||
         FallsOnFeast(date, {GetEasterMonday, GetAscensionDay, GetWhitMonday});
}

bool IsPortugueseHoliday(const CDATE& date) {
  const std::initializer_list<FIXEDDAY> days = {{1, 1},  {25, 4}, {1, 5},  {10, 6}, {15, 8},
                                                {5, 10}, {1, 11}, {1, 12}, {8, 12}, {25, 12}};
  return FallsOn(date, days) ||
         FallsOnFeast(date, {GetShroveTuesday, GetGoodFriday, GetEasterMonday, GetCorpusChristi});
}

}  // namespace

// The anonymous Gregorian computus.
CDATE GetEasterSunday(short year) {
  const int lunarYear = year % 19;
  const int century = year / 100;
  const int yearOfCentury = year % 100;
  const int lunarCorrection = (century - (century + 8) / 25 + 1) / 3;
  const int toFullMoon = (19 * lunarYear + century - century / 4 - lunarCorrection + 15) % 30;
  // The 32 keeps the dividend from going negative, since at most 29 and 3 are subtracted.
  const int toSunday =
      (32 + 2 * (century % 4) + 2 * (yearOfCentury / 4) - toFullMoon - yearOfCentury % 4) % 7;
  // 1 where the Sunday found is a week too late, otherwise 0: 1954 gives 28 + 6 days, 25 April,
  // which goes back to 18 April.
  const int weeksEarlier = (lunarYear + 11 * toFullMoon + 22 * toSunday) / 451;
  // For 2005, 4 + 1 days after 22 March give 27 March.
  return CDATE(22, 3, year) + (toFullMoon + toSunday - kDaysPerWeek * weeksEarlier);
}

bool CCALENDARFRENCHSTRATEGY::IsHoliday(const CDATE& date) const { return IsFrenchHoliday(date); }

bool CCALENDARBANQUESTRATEGY::IsHoliday(const CDATE& date) const {
  return IsFrenchHoliday(date) || FallsOn(date, {{26, 12}}) || FallsOnFeast(date, {GetGoodFriday});
}

bool CCALENDARPORTOSTRATEGY::IsHoliday(const CDATE& date) const {
  return IsPortugueseHoliday(date);
}

bool CCALENDARBANQUEPORTOSTRATEGY::IsHoliday(const CDATE& date) const {
  return IsPortugueseHoliday(date);
}

}  // namespace QzCore
