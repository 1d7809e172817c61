/*
 * Writes dates, times of day and time spans by expanding the field letters of a mask section.
 * ExpandFields walks the section and hands each run of a field letter to a callback, which picks
 * the value by the letter and the form by the length of the run; other characters are copied.
 * Times and spans share WriteClock, while dates may take names from the user's locale.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "corelib/time/date.h"
#include "corelib/time/time_of_day.h"
#include "corelib/time/time_span.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_writers.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// Copies a section, putting writeField(letter, count) in place of each run of one of `letters`.
template <class WRITEFIELD>
std::string ExpandFields(std::string_view section, std::string_view letters,
                         const WRITEFIELD& writeField) {
  std::string text;
  while (!section.empty()) {
    const char c = section.front();
    size_t used = 1;
    if (c == kMaskEscape) {
      // The character after the escape is copied even if it is a field letter. An escape that ends
      // the section adds nothing, and the limit on `used` keeps remove_prefix within the text.
      text += section.substr(1, 1);
      used = std::min<size_t>(2, section.size());
    } else if (letters.find(c) != std::string_view::npos) {
      // A run that reaches the end of the section gives npos, which the minimum turns into the
      // remaining length.
      used = std::min(section.find_first_not_of(c), section.size());
      text += writeField(c, used);
    } else {
      text += c;
    }
    section.remove_prefix(used);
  }
  return text;
}

std::string WithLeadingZeros(long value, size_t digits) {
  char text[sizeof "-2147483648"];
  // The precision is a minimum number of digits: 5 with two digits gives "05", but 123 stays
  // "123", so long spans keep all their hours.
  std::snprintf(text, sizeof text, "%.*ld", static_cast<int>(digits), value);
  return text;
}

// A day or a month: its number, or one of the locale's two names for it.
std::string WriteNumberOrName(size_t count, long number, LCTYPE shortName, LCTYPE fullName) {
  // One or two letters give the number, three the short name, four or more the full name.
  if (count <= 2) return WithLeadingZeros(number, count);
  return ReadLocaleText(LOCALE_USER_DEFAULT, count == 3 ? shortName : fullName)
      .substr(0, kMaxCalendarName);
}

std::string WriteClock(std::string_view section, long hours, long minutes, long seconds,
                       std::string sign) {
  return ExpandFields(section, "hms", [&](char letter, size_t count) {
    const long value = letter == 'h' ? hours : letter == 'm' ? minutes : seconds;
    // The exchange hands out the sign once, so only the first field written carries it.
    return std::exchange(sign, {}) + WithLeadingZeros(value, std::min<size_t>(count, 2));
  });
}

}  // namespace

std::string WriteDate(std::string_view section, const CDATE& date) {
  // The limits keep the month's name item among the twelve that exist. The weekday is computed
  // from the limited values, so that it belongs to the date as printed.
  const short day = std::clamp<short>(date.GetDay(), 1, 31);
  const short month = std::clamp<short>(date.GetMonth(), 1, 12);
  const short year = date.GetYear();
  const int weekDay = CDATE(day, month, year).GetWeekDay();

  return ExpandFields(section, "jma", [&](char letter, size_t count) {
    switch (letter) {
      case 'j':
        return WriteNumberOrName(count, day, LOCALE_SABBREVDAYNAME1 + weekDay,
                                 LOCALE_SDAYNAME1 + weekDay);
      case 'm':
        return WriteNumberOrName(count, month, LOCALE_SABBREVMONTHNAME1 + month - 1,
                                 LOCALE_SMONTHNAME1 + month - 1);
      // The year 2007 is "7" for one letter, "07" for two and "2007" for more.
      default: return count <= 2 ? WithLeadingZeros(year % 100, count) : WithLeadingZeros(year, 4);
    }
  });
}

std::string WriteTime(const MASKSECTIONS& mask, const CTIME& time) {
  constexpr long kNoon = 12;
  long hour = time.GetHour();
  // A second section switches to the 12-hour clock: 12:30 keeps its hour, 13:30 becomes 1:30, and
  // both use that section. Without one, the hour stays as it is.
  const bool afternoon = !mask.Second.empty() && hour >= kNoon;
  if (afternoon && hour > kNoon) hour -= kNoon;
  return WriteClock(afternoon ? mask.Second : mask.First, hour, time.GetMinute(), time.GetSecond(),
                    "");
}

std::string WriteTimeSpan(std::string_view section, const CTIMESPAN& span) {
  // The sign comes from the whole span, because minus 30 minutes has an hour of 0 that could not
  // show it: "h:mm" gives "-0:30".
  return WriteClock(section, std::abs(span.GetTotalHours()), std::abs(span.GetMinutes()),
                    std::abs(span.GetSeconds()), span.GetTotalSeconds() < 0 ? "-" : "");
}

}  // namespace QzWUtil
