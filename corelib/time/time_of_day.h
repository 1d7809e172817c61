#pragma once

#include <compare>
#include <string>
#include <utility>

#include "corelib/platform/windows.h"
#include "corelib/time/time_span.h"

namespace QzCore {

// Aligned like a date, so that a CDATETIME takes 10 bytes and has no padding.
#pragma pack(push, 2)

// A time of day, in seconds since midnight. Arithmetic wraps around midnight. Only the operations
// that take hours, minutes or seconds as parts store their plain sum, which may lie outside the
// day: CTIME(25, 0, 0) holds 90000 seconds, and its hour reads as 1. Nothing here raises.
class CTIME {
 public:
  static const CTIME NULLTIME;  // 00:00:00
  static const CTIME MINTIME;   // 00:00:00
  static const CTIME MAXTIME;   // 23:59:59

  constexpr CTIME() = default;
  constexpr CTIME(short hour, short minute, short second)
      : Seconds(CTIMESPAN(hour, minute, second).GetTotalSeconds()) {}
  // That long after a midnight.
  explicit CTIME(const CTIMESPAN& span) { SetTotalSeconds(span.GetTotalSeconds()); }
  // In local time.
  static CTIME Now();

  // Not negative.
  constexpr bool IsValid() const { return Seconds >= 0; }
  constexpr bool IsZero() const { return Seconds == 0; }
  bool IsMax() const { return *this == MAXTIME; }
  constexpr bool operator==(const CTIME&) const = default;
  constexpr std::strong_ordering operator<=>(const CTIME&) const = default;

  // --- Since midnight. A setter wraps into the day, and returns false for a day or more. ---

  constexpr long GetTotalSeconds() const { return Seconds; }
  bool SetTotalSeconds(long long seconds);
  constexpr double GetFractionalMinutes() const { return AsSpan().GetFractionalMinutes(); }
  constexpr double GetFractionalHours() const { return AsSpan().GetFractionalHours(); }
  // These round down to a second. What is not a finite number gives midnight and false.
  bool SetFractionalMinutes(double minutes);
  bool SetFractionalHours(double hours) { return SetFractionalMinutes(hours * 60.0); }

  // --- Parts ---

  constexpr short GetHour() const { return AsSpan().GetHours(); }
  constexpr short GetMinute() const { return AsSpan().GetMinutes(); }
  constexpr short GetSecond() const { return AsSpan().GetSeconds(); }
  constexpr HMS GetHms() const { return CTIMESPAN(Seconds % kSecondsPerDay).GetHms(); }
  constexpr void SetHms(short hour, short minute, short second) { *this = {hour, minute, second}; }
  void SetHour(short hour) { SetHms(hour, GetMinute(), GetSecond()); }
  void SetMinute(short minute) { SetHms(GetHour(), minute, GetSecond()); }
  void SetSecond(short second) { SetHms(GetHour(), GetMinute(), second); }

  // --- Other forms ---

  static CTIME FromSystemTime(const SYSTEMTIME& time);
  // On 30 December 1899, the day 0 of OLE dates.
  void ToSystemTime(SYSTEMTIME& time) const;
  // The date is dropped. What OLE Automation rejects gives midnight.
  static CTIME FromOleDate(double oleDate);
  // The fraction of the day of the time wrapped into it, from 0 to less than 1: 25:00:00 and
  // 01:00:00 are 1 / 24, -00:00:01 is 86399 / 86400.
  double ToOleDate() const;

  // --- Arithmetic. A bare number is a count of seconds. ---

  CTIME& AddSeconds(long seconds) { return Advance(seconds); }
  CTIME& AddMinutes(long minutes) { return Advance(1LL * minutes * kSecondsPerMinute); }
  CTIME& AddHours(long hours) { return Advance(1LL * hours * kSecondsPerHour); }
  CTIME PlusSeconds(long seconds) const { return CTIME(*this).AddSeconds(seconds); }
  CTIME PlusMinutes(long minutes) const { return CTIME(*this).AddMinutes(minutes); }
  CTIME PlusHours(long hours) const { return CTIME(*this).AddHours(hours); }

  CTIME& operator+=(long seconds) { return Advance(seconds); }
  CTIME& operator-=(long seconds) { return Advance(-1LL * seconds); }
  CTIME& operator+=(const CTIMESPAN& span) { return *this += span.GetTotalSeconds(); }
  CTIME& operator-=(const CTIMESPAN& span) { return *this -= span.GetTotalSeconds(); }
  CTIME& operator++() { return Advance(1); }
  CTIME& operator--() { return Advance(-1); }
  CTIME operator++(int) { return std::exchange(*this, PlusSeconds(1)); }
  CTIME operator--(int) { return std::exchange(*this, PlusSeconds(-1)); }
  CTIME operator+(const CTIMESPAN& span) const { return CTIME(*this) += span; }
  CTIME operator-(const CTIMESPAN& span) const { return CTIME(*this) -= span; }
  CTIME operator-(long seconds) const { return CTIME(*this) -= seconds; }

  // This time minus the other, so negative when the other is later. DiffHours and DiffMinutes
  // ignore the smaller parts of both times.
  CTIMESPAN operator-(const CTIME& other) const { return AsSpan() - other.AsSpan(); }
  long DiffHours(const CTIME& other) const { return GetHour() - other.GetHour(); }
  long DiffMinutes(const CTIME& other) const {
    return DiffHours(other) * 60 + GetMinute() - other.GetMinute();
  }
  long DiffSeconds(const CTIME& other) const { return AsSpan().DiffSeconds(other.AsSpan()); }

  // --- Texts ---
  //
  // A reader takes the empty text as midnight, and lets parts that are too large carry: "10:75:00"
  // is 11:15:00. It returns false for a null pointer or a text it refuses, and then changes
  // nothing.

  // "hh:mm:ss".
  std::string Format() const;
  // "hh:mm:ss" or "hhmmss".
  bool Parse(const char* text);
  // Reads a time of ISO 8601 (see ReadIsoTime) from the first 255 characters, and gives it in
  // universal time. After an ISO date and a 'T' it gives that moment's LOCAL time instead, and
  // refuses a moment that CDATETIME::UtcToLocal cannot convert.
  bool ParseIso(const char* text);
  // Midnight for a text that Parse refuses.
  static CTIME FromText(const char* text);
  static bool IsTimeText(const char* text) { return CTIME().Parse(text); }

 private:
  constexpr CTIMESPAN AsSpan() const { return CTIMESPAN(Seconds); }
  CTIME& Advance(long long seconds);

  long Seconds = 0;
};

#pragma pack(pop)

inline constexpr CTIME CTIME::NULLTIME;
inline constexpr CTIME CTIME::MINTIME;
inline constexpr CTIME CTIME::MAXTIME(23, 59, 59);

inline CTIME operator+(const CTIME& time, long seconds) { return time.PlusSeconds(seconds); }
inline CTIME operator+(long seconds, const CTIME& time) { return time + seconds; }

}  // namespace QzCore
