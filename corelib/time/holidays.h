// Easter, the feasts that move with it, and the strategies that know a country's holidays. Each
// list holds for every year alike, and none has Easter Sunday itself.
#pragma once

#include "corelib/time/calendar_strategy.h"
#include "corelib/time/date.h"

namespace QzCore {

// By the Gregorian rule, for year 0 or later.
CDATE GetEasterSunday(short year);

inline CDATE GetShroveTuesday(const CDATE& easterSunday) { return easterSunday - 47; }
inline CDATE GetGoodFriday(const CDATE& easterSunday) { return easterSunday - 2; }
inline CDATE GetEasterMonday(const CDATE& easterSunday) { return easterSunday + 1; }
inline CDATE GetAscensionDay(const CDATE& easterSunday) { return easterSunday + 39; }
inline CDATE GetWhitMonday(const CDATE& easterSunday) { return easterSunday + 50; }
inline CDATE GetCorpusChristi(const CDATE& easterSunday) { return easterSunday + 60; }

// French public holidays.
class CCALENDARFRENCHSTRATEGY : public CCALENDARSTRATEGY {
 public:
  bool IsHoliday(const CDATE& date) const override;
};

// French bank holidays: the public ones, Good Friday and 26 December.
class CCALENDARBANQUESTRATEGY : public CCALENDARSTRATEGY {
 public:
  bool IsHoliday(const CDATE& date) const override;
};

// Portuguese public holidays.
class CCALENDARPORTOSTRATEGY : public CCALENDARSTRATEGY {
 public:
  bool IsHoliday(const CDATE& date) const override;
};

// Portuguese bank holidays, which are the public ones.
class CCALENDARBANQUEPORTOSTRATEGY : public CCALENDARSTRATEGY {
 public:
  bool IsHoliday(const CDATE& date) const override;
};

}  // namespace QzCore
