/*
 * Keeps a time of day as seconds since midnight and converts it to and from texts, SYSTEMTIME and
 * OLE dates. Arithmetic runs through Advance into SetTotalSeconds, which does the wrapping, while
 * the conversions out to the platform's forms borrow a CDATETIME on 30 December 1899. The parsers
 * finish their work before they assign, so a refused text leaves the time alone.
 */
#include "corelib/time/time_of_day.h"

#include <cmath>

#include "corelib/text/doubles.h"
#include "corelib/text/format_string.h"
#include "corelib/time/clock_text.h"
#include "corelib/time/date_time.h"
#include "corelib/time/system_time.h"
#include "corelib/time/text_fields.h"

namespace QzCore {

CTIME CTIME::Now() { return FromSystemTime(ReadLocalClock()); }

bool CTIME::SetTotalSeconds(long long seconds) {
  // The remainder takes the sign of `seconds`: -1 stays -1 here and becomes 86399, or 23:59:59, on
  // the next line.
  const long remainder = static_cast<long>(seconds % kSecondsPerDay);
  Seconds = remainder < 0 ? remainder + kSecondsPerDay : remainder;
  return seconds < kSecondsPerDay;
}

bool CTIME::SetFractionalMinutes(double minutes) {
  // A double may hold a whole second a little too low, as it does for 8.2 hours.
  const double seconds = std::floor(minutes * kSecondsPerMinute + kDoubleTolerance);
  if (!std::isfinite(seconds)) {
    Seconds = 0;
    return false;
  }
  // Reduced to a day before the cast, since the double may lie far beyond what a long holds.
  SetTotalSeconds(static_cast<long>(std::fmod(seconds, kSecondsPerDay)));
  return seconds < kSecondsPerDay;
}

CTIME& CTIME::Advance(long long seconds) {
  SetTotalSeconds(Seconds + seconds);
  return *this;
}

CTIME CTIME::FromSystemTime(const SYSTEMTIME& time) {
  return CTIME(time.wHour, time.wMinute, time.wSecond);
}

void CTIME::ToSystemTime(SYSTEMTIME& time) const {
  CDATETIME({30, 12, 1899}, *this).ToSystemTime(time);
  // That date is a Saturday, 6 in a SYSTEMTIME, but the field goes out as 0.
  time.wDayOfWeek = 0;
}

CTIME CTIME::FromOleDate(double oleDate) { return FromSystemTime(OleDateToSystemTime(oleDate)); }

double CTIME::ToOleDate() const {
  // On the OLE date's day 0, whose fraction counts forwards from its midnight.
  return CDATETIME({30, 12, 1899}, CTIME(AsSpan())).ToOleDate();
}

std::string CTIME::Format() const {
  std::string text;
  FormatString(text, "%.2d:%.2d:%.2d", GetHour(), GetMinute(), GetSecond());
  return text;
}

bool CTIME::Parse(const char* text) {
  if (!text) return false;
  const auto sinceMidnight = *text ? ReadClockTime(text) : CTIMESPAN::ZEROSPAN;
  if (sinceMidnight) *this = CTIME(*sinceMidnight);
  return sinceMidnight.has_value();
}

bool CTIME::ParseIso(const char* text) {
  if (!text) return false;
  std::string_view head = ReadablePart(text);
  const auto timePart = CutAt(head, 'T');
  // Without a 'T', CutAt leaves `head` whole, and the time is read from there.
  const auto sinceMidnight = *text ? ReadIsoTime(timePart.value_or(head)) : CTIMESPAN::ZEROSPAN;
  if (!sinceMidnight) return false;
  if (!timePart) {
    *this = CTIME(*sinceMidnight);
    return true;
  }

  CDATE date;
  if (!date.ParseIso(std::string(head).c_str())) return false;
  // Added as a span, so that a time outside the day moves the date too.
  CDATETIME moment = CDATETIME(date, MINTIME) + *sinceMidnight;
  moment.UtcToLocal();
  if (moment.IsNull()) return false;
  *this = moment.GetTime();
  return true;
}

CTIME CTIME::FromText(const char* text) { return ParsedOrDefault<CTIME>(text); }

}  // namespace QzCore
