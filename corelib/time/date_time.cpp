#include "corelib/time/date_time.h"

#include <climits>

#include "corelib/time/system_time.h"
#include "corelib/time/text_fields.h"

namespace QzCore {
namespace {

constexpr CDATETIME kFirstSecond({1, 1, SHRT_MIN}, CTIME::MINTIME);
constexpr CDATETIME kLastSecond({31, 12, SHRT_MAX}, CTIME::MAXTIME);

// 12 x year + month, which a move by months changes by exactly their number.
long long CountMonths(const CDATE& date) { return 12LL * date.GetYear() + date.GetMonth(); }

SYSTEMTIME AsSystemTime(const CDATETIME& moment) {
  SYSTEMTIME time;
  moment.ToSystemTime(time);
  return time;
}

}  // namespace

CDATETIME CDATETIME::Now() { return FromSystemTime(ReadLocalClock()); }

void CDATETIME::SetDayNumber(long dayNumber) { MoveToDay(dayNumber, CTIME::MINTIME); }

CDATETIME CDATETIME::FromSystemTime(const SYSTEMTIME& time) {
  return {CDATE::FromSystemTime(time), CTIME::FromSystemTime(time)};
}

void CDATETIME::ToSystemTime(SYSTEMTIME& time) const {
  Date.ToSystemTime(time);
  time.wHour = Time.GetHour();
  time.wMinute = Time.GetMinute();
  time.wSecond = Time.GetSecond();
}

CDATETIME CDATETIME::FromOleDate(double oleDate) {
  return FromSystemTime(OleDateToSystemTime(oleDate));
}

double CDATETIME::ToOleDate() const {
  return IsNull() ? 0.0 : SystemTimeToOleDate(AsSystemTime(*this));
}

void CDATETIME::LocalToUtc() { *this = FromSystemTime(LocalToUniversalTime(AsSystemTime(*this))); }

void CDATETIME::UtcToLocal() { *this = FromSystemTime(UniversalToLocalTime(AsSystemTime(*this))); }

std::string CDATETIME::ToIsoText() const {
  if (IsNull()) return {};
  CDATETIME universal = *this;
  universal.LocalToUtc();
  return universal.Date.FormatIso() + 'T' + universal.Time.Format();
}

bool CDATETIME::Parse(const char* text) {
  CDATE date;
  if (!date.ParseIso(text)) return false;
  CTIME time;
  if (ReadablePart(text).find('T') != std::string_view::npos) time.ParseIso(text);
  *this = {date, time};
  return true;
}

CDATETIME CDATETIME::FromText(const char* text) { return ParsedOrDefault<CDATETIME>(text); }

CDATETIME& CDATETIME::operator+=(const CTIMESPAN& span) {
  const long long seconds = 1LL * Time.GetTotalSeconds() + span.GetTotalSeconds();
  CTIME time;
  time.SetTotalSeconds(seconds);
  // The null date does not move.
  if (Date.IsNull()) return *this = {Date, time};
  const long long days = (seconds - time.GetTotalSeconds()) / kSecondsPerDay;
  return MoveToDay(Date.GetDayNumber() + days, time);
}

CDATETIME& CDATETIME::AddDays(long days) {
  return Date.IsNull() ? *this : MoveToDay(1LL * Date.GetDayNumber() + days, Time);
}

CDATETIME& CDATETIME::MoveTo(const CDATE& date, long long months) {
  const long long wanted = CountMonths(Date) + months;
  if (Date.IsNull() || CountMonths(date) == wanted) return MoveTo(date);
  // The date stopped at the first or the last day of the calendar, whichever its step went to, or
  // stayed beyond it; the moment follows it there.
  if (date == kLastSecond.GetDate()) return *this = kLastSecond;
  if (date == kFirstSecond.GetDate()) return *this = kFirstSecond;
  return *this;
}

CDATETIME& CDATETIME::MoveToDay(long long dayNumber, const CTIME& time) {
  if (dayNumber < kFirstSecond.Date.GetDayNumber()) return *this = kFirstSecond;
  if (dayNumber > kLastSecond.Date.GetDayNumber()) return *this = kLastSecond;
  Date.SetDayNumber(static_cast<long>(dayNumber));
  Time = time;
  return *this;
}

CTIMESPAN CDATETIME::operator-(const CDATETIME& other) const {
  return (Time - other.Time).PlusDays(Date - other.Date);
}

}  // namespace QzCore
