#include "corelib/time/date_time.h"

#include "corelib/time/system_time.h"
#include "corelib/time/text_fields.h"

namespace QzCore {
namespace {

SYSTEMTIME AsSystemTime(const CDATETIME& moment) {
  SYSTEMTIME time;
  moment.ToSystemTime(time);
  return time;
}

}  // namespace

CDATETIME CDATETIME::Now() { return FromSystemTime(ReadLocalClock()); }

void CDATETIME::SetDayNumber(long dayNumber) {
  Date.SetDayNumber(dayNumber);
  Time = CTIME::MINTIME;
}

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
  const long long seconds = static_cast<long long>(Time.GetTotalSeconds()) + span.GetTotalSeconds();
  Time.SetTotalSeconds(seconds);
  Date += static_cast<long>((seconds - Time.GetTotalSeconds()) / kSecondsPerDay);
  return *this;
}

CTIMESPAN CDATETIME::operator-(const CDATETIME& other) const {
  return (Time - other.Time).PlusDays(Date - other.Date);
}

}  // namespace QzCore
