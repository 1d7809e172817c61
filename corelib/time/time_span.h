#pragma once

#include <algorithm>
#include <climits>
#include <compare>
#include <iosfwd>
#include <string>
#include <utility>

#include "corelib/platform/windows.h"

namespace QzCore {

inline constexpr long kSecondsPerMinute = 60;
inline constexpr long kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr long kSecondsPerDay = 24 * kSecondsPerHour;

// Smallest unit first, like the fields of a date. A negative part reads back as a short.
struct HMS {
  WORD Second;
  WORD Minute;
  WORD Hour;
};

// A signed duration in seconds, of up to 68 years. Any result beyond that becomes the nearer of
// MINSPAN and MAXSPAN, and a NaN becomes zero. Nothing here raises.
class CTIMESPAN {
 public:
  static const CTIMESPAN MINSPAN;
  static const CTIMESPAN MAXSPAN;
  static const CTIMESPAN ZEROSPAN;
  static const CTIMESPAN ONESECOND;
  static const CTIMESPAN ONEMINUTE;
  static const CTIMESPAN ONEHOUR;
  static const CTIMESPAN ONEDAY;
  static const CTIMESPAN ONEWEEK;

  constexpr CTIMESPAN() = default;
  constexpr explicit CTIMESPAN(long seconds) : Seconds(seconds) {}
  // The parts are added up, whatever their sizes and signs.
  constexpr CTIMESPAN(short hours, short minutes, short seconds)
      : Seconds(hours * kSecondsPerHour + minutes * kSecondsPerMinute + seconds) {}
  constexpr CTIMESPAN(long days, short hours, short minutes, short seconds)
      : CTIMESPAN(hours, minutes, seconds) {
    AddDays(days);
  }
  // Returns the total seconds.
  constexpr long SetSpan(long days, short hours, short minutes, short seconds) {
    return Seconds = CTIMESPAN(days, hours, minutes, seconds).Seconds;
  }

  // Not negative.
  constexpr bool IsValid() const { return Seconds >= 0; }
  constexpr bool IsZero() const { return Seconds == 0; }
  constexpr auto operator<=>(const CTIMESPAN&) const = default;

  // --- The whole span in one unit. A setter returns false when the value was out of range. ---

  constexpr long GetTotalSeconds() const { return Seconds; }
  constexpr long GetTotalMinutes() const { return Seconds / kSecondsPerMinute; }
  constexpr long GetTotalHours() const { return Seconds / kSecondsPerHour; }
  constexpr bool SetTotalSeconds(long long seconds) {
    Seconds = static_cast<long>(std::clamp<long long>(seconds, LONG_MIN, LONG_MAX));
    return Seconds == seconds;
  }

  constexpr double GetFractionalMinutes() const { return Seconds / double{kSecondsPerMinute}; }
  constexpr double GetFractionalHours() const { return Seconds / double{kSecondsPerHour}; }
  constexpr double GetFractionalDays() const { return Seconds / double{kSecondsPerDay}; }
  // These round to the nearest second.
  bool SetFractionalMinutes(double minutes);
  bool SetFractionalHours(double hours) { return SetFractionalMinutes(hours * 60.0); }
  bool SetFractionalDays(double days) { return SetFractionalHours(days * 24.0); }

  // --- Parts, which all carry the sign of the span ---

  constexpr long GetDays() const { return Seconds / kSecondsPerDay; }
  constexpr short GetHours() const { return static_cast<short>(GetTotalHours() % 24); }
  constexpr short GetMinutes() const { return static_cast<short>(GetTotalMinutes() % 60); }
  constexpr short GetSeconds() const { return static_cast<short>(Seconds % 60); }
  // The hour is the total hours, kept in 16 bits.
  constexpr HMS GetHms() const {
    return {static_cast<WORD>(GetSeconds()), static_cast<WORD>(GetMinutes()),
            static_cast<WORD>(GetTotalHours())};
  }
  void SetDays(long days) { SetSpan(days, GetHours(), GetMinutes(), GetSeconds()); }
  void SetHours(short hours) { SetSpan(GetDays(), hours, GetMinutes(), GetSeconds()); }
  void SetMinutes(short minutes) { SetSpan(GetDays(), GetHours(), minutes, GetSeconds()); }
  void SetSeconds(short seconds) { SetSpan(GetDays(), GetHours(), GetMinutes(), seconds); }

  // --- Arithmetic. A bare number is a count of seconds. ---

  constexpr CTIMESPAN& AddSeconds(long seconds) { return Add(seconds, 1); }
  constexpr CTIMESPAN& AddMinutes(long minutes) { return Add(minutes, kSecondsPerMinute); }
  constexpr CTIMESPAN& AddHours(long hours) { return Add(hours, kSecondsPerHour); }
  constexpr CTIMESPAN& AddDays(long days) { return Add(days, kSecondsPerDay); }
  CTIMESPAN PlusSeconds(long seconds) const { return CTIMESPAN(*this).AddSeconds(seconds); }
  CTIMESPAN PlusMinutes(long minutes) const { return CTIMESPAN(*this).AddMinutes(minutes); }
  CTIMESPAN PlusHours(long hours) const { return CTIMESPAN(*this).AddHours(hours); }
  CTIMESPAN PlusDays(long days) const { return CTIMESPAN(*this).AddDays(days); }

  CTIMESPAN& operator+=(long seconds) { return Add(seconds, 1); }
  CTIMESPAN& operator-=(long seconds) { return Add(seconds, -1); }
  CTIMESPAN& operator+=(const CTIMESPAN& other) { return *this += other.Seconds; }
  CTIMESPAN& operator-=(const CTIMESPAN& other) { return *this -= other.Seconds; }
  CTIMESPAN& operator++() { return *this += 1; }
  CTIMESPAN& operator--() { return *this -= 1; }
  CTIMESPAN operator++(int) { return std::exchange(*this, PlusSeconds(1)); }
  CTIMESPAN operator--(int) { return std::exchange(*this, PlusSeconds(-1)); }
  CTIMESPAN operator+(const CTIMESPAN& other) const { return CTIMESPAN(*this) += other; }
  CTIMESPAN operator-(const CTIMESPAN& other) const { return CTIMESPAN(*this) -= other; }
  CTIMESPAN operator-(long seconds) const { return CTIMESPAN(*this) -= seconds; }

  // These drop the fraction of a second. A divisor within kDoubleTolerance of 0 gives zero.
  CTIMESPAN& operator*=(double factor);
  CTIMESPAN& operator/=(double divisor);
  CTIMESPAN operator*(double factor) const { return CTIMESPAN(*this) *= factor; }
  CTIMESPAN operator/(double divisor) const { return CTIMESPAN(*this) /= divisor; }

  // This span minus the other. Days are the whole days of the difference; hours and minutes are the
  // difference of the whole units, so 2:00 and 0:59 are two hours apart.
  long DiffDays(const CTIMESPAN& other) const;
  long DiffHours(const CTIMESPAN& other) const { return GetTotalHours() - other.GetTotalHours(); }
  long DiffMinutes(const CTIMESPAN& other) const {
    return GetTotalMinutes() - other.GetTotalMinutes();
  }
  long DiffSeconds(const CTIMESPAN& other) const { return (*this - other).Seconds; }

  // --- Texts ---

  // "25:01:01", "-1:01:01".
  std::string Format() const;
  // Reads "h", "h:m" or "h:m:s" from the first 255 characters: digits only, at most 32767 hours,
  // and up to two digits of minutes and seconds, which carry. An empty field counts as 0. False for
  // anything else or a null pointer, and the span is then unchanged.
  bool Parse(const char* text);
  // Zero for a text that Parse refuses.
  static CTIMESPAN FromText(const char* text);
  static bool IsTimeSpanText(const char* text) { return CTIMESPAN().Parse(text); }

 private:
  constexpr CTIMESPAN& Add(long long count, long secondsEach) {
    SetTotalSeconds(Seconds + count * secondsEach);
    return *this;
  }
  bool SetTruncated(double seconds);

  long Seconds = 0;
};

inline constexpr CTIMESPAN CTIMESPAN::MINSPAN(LONG_MIN);
inline constexpr CTIMESPAN CTIMESPAN::MAXSPAN(LONG_MAX);
inline constexpr CTIMESPAN CTIMESPAN::ZEROSPAN;
inline constexpr CTIMESPAN CTIMESPAN::ONESECOND(1);
inline constexpr CTIMESPAN CTIMESPAN::ONEMINUTE(kSecondsPerMinute);
inline constexpr CTIMESPAN CTIMESPAN::ONEHOUR(kSecondsPerHour);
inline constexpr CTIMESPAN CTIMESPAN::ONEDAY(kSecondsPerDay);
inline constexpr CTIMESPAN CTIMESPAN::ONEWEEK(7 * kSecondsPerDay);

inline CTIMESPAN operator+(const CTIMESPAN& span, long seconds) {
  return span.PlusSeconds(seconds);
}
inline CTIMESPAN operator+(long seconds, const CTIMESPAN& span) { return span + seconds; }

// "CTIMESPAN(days,hours,minutes,seconds)".
std::ostream& operator<<(std::ostream& stream, const CTIMESPAN& span);

}  // namespace QzCore
