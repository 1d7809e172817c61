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

// OLE dates count days from 30 December 1899, the day number -1462. They hold 1 January 100, their
// day -657434, to 31 December 9999, their day 2958465; here in seconds since their day 0.
constexpr long kOleDayZero = -1462;
constexpr long long kFirstOleSecond = -657434LL * kSecondsPerDay;
constexpr long long kLastOleSecond = 2958466LL * kSecondsPerDay - 1;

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
  if (IsNull()) return 0.0;
  // Fields out of range run on, as the platform's conversion has them do for the records it gets
  // right: the months carry whole years from the first of the month, the days run across the
  // months from there, and the time across the days from the date's midnight. The platform itself
  // reads a year below 100 as one of two digits, and does not roll every month the same way, so the
  // day is counted here. EndOfMonth carries the years, and beyond the calendar stops at an end that
  // lies far outside OLE dates.
  const CDATE monthStart = CDATE::StartOfMonth(CDATE::EndOfMonth(Date));
  const long long days = 1LL * monthStart.GetDayNumber() - kOleDayZero + Date.GetDay() - 1;
  const long long seconds = days * kSecondsPerDay + Time.GetTotalSeconds();
  if (seconds < kFirstOleSecond || seconds > kLastOleSecond) return 0.0;
  // Before day 0 the fraction counts forwards, so -1.25 is 06:00 on 29 December 1899.
  const long long day = (seconds >= 0 ? seconds : seconds - (kSecondsPerDay - 1)) / kSecondsPerDay;
  const long long sinceMidnight = seconds - day * kSecondsPerDay;
  const double fraction = sinceMidnight / double{kSecondsPerDay};
  return day < 0 ? day - fraction : day + fraction;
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
  if (date.HasSameFields(kLastSecond.Date)) return *this = kLastSecond;
  if (date.HasSameFields(kFirstSecond.Date)) return *this = kFirstSecond;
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
