#include "corelib/time/system_time.h"

#include <oleauto.h>

#include <ctime>

namespace QzCore {
namespace {

constexpr int kRuntimeBaseYear = 1900;
constexpr __time64_t kRejected = -1;

std::tm ToRuntimeTime(const SYSTEMTIME& time) {
  // The classes' fields are signed, and an invalid value may hold negative ones.
  std::tm parts = {};
  parts.tm_year = static_cast<short>(time.wYear) - kRuntimeBaseYear;
  parts.tm_mon = static_cast<short>(time.wMonth) - 1;
  parts.tm_mday = static_cast<short>(time.wDay);
  parts.tm_hour = static_cast<short>(time.wHour);
  parts.tm_min = static_cast<short>(time.wMinute);
  parts.tm_sec = static_cast<short>(time.wSecond);
  return parts;
}

SYSTEMTIME FromRuntimeTime(const std::tm* parts) {
  SYSTEMTIME time = {};
  if (parts) {
    time.wYear = static_cast<WORD>(parts->tm_year + kRuntimeBaseYear);
    time.wMonth = static_cast<WORD>(parts->tm_mon + 1);
    time.wDay = static_cast<WORD>(parts->tm_mday);
    time.wHour = static_cast<WORD>(parts->tm_hour);
    time.wMinute = static_cast<WORD>(parts->tm_min);
    time.wSecond = static_cast<WORD>(parts->tm_sec);
  }
  return time;
}

// OLE dates hold the years 100 to 9999: 1 January 100 is the day -657434, 31 December 9999 the day
// 2958465. Before day 0 the fraction counts forwards, so -657434.5 is noon on 1 January 100.
constexpr double kFirstOleDate = -657434.0;
constexpr double kLastOleDate = 2958465.0;

bool IsOleYear(WORD year) {
  const short signedYear = static_cast<short>(year);
  return signedYear >= 100 && signedYear <= 9999;
}

SYSTEMTIME LocalTimeAt(__time64_t instant) {
  return FromRuntimeTime(instant == kRejected ? nullptr : _localtime64(&instant));
}

}  // namespace

SYSTEMTIME OleDateToSystemTime(double oleDate) {
  UDATE parts = {};
  // Not every implementation of the conversion refuses a NaN, or what lies outside the years it
  // holds, so both are refused here before and after it.
  if (oleDate == 0.0 || !(oleDate > kFirstOleDate - 1.0 && oleDate < kLastOleDate + 1.0) ||
      FAILED(VarUdateFromDate(oleDate, 0, &parts)) || !IsOleYear(parts.st.wYear)) {
    return {};
  }
  return parts.st;
}

SYSTEMTIME ReadLocalClock() { return LocalTimeAt(_time64(nullptr)); }

SYSTEMTIME LocalToUniversalTime(const SYSTEMTIME& local) {
  std::tm parts = ToRuntimeTime(local);
  parts.tm_isdst = -1;  // the runtime knows whether daylight saving time applies
  const __time64_t instant = _mktime64(&parts);
  return FromRuntimeTime(instant == kRejected ? nullptr : _gmtime64(&instant));
}

SYSTEMTIME UniversalToLocalTime(const SYSTEMTIME& universal) {
  std::tm parts = ToRuntimeTime(universal);
  return LocalTimeAt(_mkgmtime64(&parts));
}

}  // namespace QzCore
