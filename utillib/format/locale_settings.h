// What the formatting layer knows of the user's locale. For use from one thread.
#pragma once

#include <string>

#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr size_t kMaxDesignator = 3;
inline constexpr size_t kMaxCalendarName = 31;

// A separator is the first character of the locale's, 0 when it has none.
struct LOCALESETTINGS {
  short DateOrder;  // a QzCore::DATEORDER
  char AmDesignator[kMaxDesignator + 1];
  char PmDesignator[kMaxDesignator + 1];
  char Clock24Hour;  // 0 for a 12-hour clock
  char TimeSeparator;
  char DecimalSeparator;
  char ThousandsSeparator;
  char DateSeparator;
};

// The settings are all zero or empty until the host calls BuildLocaleFormats. The getters, and the
// names below, need no memory.
short GetDateOrder();
char GetDateSeparator();
char GetDecimalSeparator();
char GetThousandsSeparator();
char GetTimeSeparator();
long Is24HourClock();
// `buffer` must hold 4 bytes, and is returned.
char* GetAmDesignator(char* buffer);
char* GetPmDesignator(char* buffer);

// The step of BuildLocaleFormats that replaces the settings. Returns the new ones. When memory runs
// out, throws std::bad_alloc, and the settings may be partly those of the new locale.
const LOCALESETTINGS& LoadLocaleSettings(LCID locale);

// Full names, read from the user's locale at each call. Day 0 is Monday and month 0 is January;
// a number that names none gives the empty text. `buffer` must hold 32 bytes, and is returned.
char* GetDayName(short weekDay, char* buffer) noexcept;
char* GetMonthName(short month, char* buffer) noexcept;

// One item of a locale (LOCALE_SDECIMAL and the like); empty or 0 when Windows has none. Both
// throw std::bad_alloc when memory runs out.
std::string ReadLocaleText(LCID locale, LCTYPE item);
short ReadLocaleNumber(LCID locale, LCTYPE item);

}  // namespace QzWUtil
