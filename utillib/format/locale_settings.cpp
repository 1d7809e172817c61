/*
 * Keeps one shared set of locale values, which LoadLocaleSettings fills and the getters read, and
 * asks Windows directly for day names, month names and single items. Each query passes through
 * ReadLocaleInfo, which turns a failure into an empty text, so its callers need no error path.
 * Names and designators are cut to the fixed sizes of the buffers.
 */
#include "utillib/format/locale_settings.h"

#include <cstdlib>

#include "corelib/text/bounded_copy.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

LOCALESETTINGS settings;

char* CopyDesignator(char* buffer, std::string_view designator) {
  CopyBounded(buffer, kMaxDesignator, designator);
  return buffer;
}

constexpr size_t kLocaleTextSize = 256;

// `text` must hold kLocaleTextSize bytes.
char* ReadLocaleInfo(LCID locale, LCTYPE item, char* text) noexcept {
  if (GetLocaleInfoA(locale, item, text, kLocaleTextSize) == 0) text[0] = '\0';
  return text;
}

char* CopyCalendarName(char* buffer, LCTYPE first, LCTYPE last, short index) noexcept {
  // LCTYPE is unsigned, so a negative index gives an item below `first` or wraps round to one far
  // above `last`. The range test below rejects both, and the name stays empty.
  const LCTYPE item = first + index;
  char name[kLocaleTextSize] = "";
  // Windows fails rather than cuts when a buffer is too small, so the name is read into a large
  // one and cut to 31 characters afterwards.
  if (item >= first && item <= last) ReadLocaleInfo(LOCALE_USER_DEFAULT, item, name);
  CopyBounded(buffer, kMaxCalendarName, name);
  return buffer;
}

}  // namespace

short GetDateOrder() { return settings.DateOrder; }

char GetDateSeparator() { return settings.DateSeparator; }

char GetDecimalSeparator() { return settings.DecimalSeparator; }

char GetThousandsSeparator() { return settings.ThousandsSeparator; }

char GetTimeSeparator() { return settings.TimeSeparator; }

long Is24HourClock() { return settings.Clock24Hour; }

char* GetAmDesignator(char* buffer) { return CopyDesignator(buffer, settings.AmDesignator); }

char* GetPmDesignator(char* buffer) { return CopyDesignator(buffer, settings.PmDesignator); }

const LOCALESETTINGS& LoadLocaleSettings(LCID locale) {
  settings.DateOrder = ReadLocaleNumber(locale, LOCALE_IDATE);
  CopyDesignator(settings.AmDesignator, ReadLocaleText(locale, LOCALE_S1159));
  CopyDesignator(settings.PmDesignator, ReadLocaleText(locale, LOCALE_S2359));
  settings.Clock24Hour = static_cast<char>(ReadLocaleNumber(locale, LOCALE_ITIME));
  // Index 0 of an empty std::string is its NUL, which is how a missing separator becomes 0.
  settings.TimeSeparator = ReadLocaleText(locale, LOCALE_STIME)[0];
  settings.DecimalSeparator = ReadLocaleText(locale, LOCALE_SDECIMAL)[0];
  settings.ThousandsSeparator = ReadLocaleText(locale, LOCALE_STHOUSAND)[0];
  settings.DateSeparator = ReadLocaleText(locale, LOCALE_SDATE)[0];
  // This is the shared object itself, so a later load changes what the caller sees through the
  // reference.
  return settings;
}

char* GetDayName(short weekDay, char* buffer) noexcept {
  return CopyCalendarName(buffer, LOCALE_SDAYNAME1, LOCALE_SDAYNAME7, weekDay);
}

char* GetMonthName(short month, char* buffer) noexcept {
  return CopyCalendarName(buffer, LOCALE_SMONTHNAME1, LOCALE_SMONTHNAME12, month);
}

std::string ReadLocaleText(LCID locale, LCTYPE item) {
  char text[kLocaleTextSize];
  return ReadLocaleInfo(locale, item, text);
}

short ReadLocaleNumber(LCID locale, LCTYPE item) {
  // Windows gives these items as decimal text, and atoi makes 0 of an empty one.
  return static_cast<short>(std::atoi(ReadLocaleText(locale, item).c_str()));
}

}  // namespace QzWUtil
