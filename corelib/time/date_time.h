#pragma once

#include <compare>
#include <string>

#include "corelib/platform/windows.h"
#include "corelib/time/date.h"
#include "corelib/time/time_of_day.h"
#include "corelib/time/time_span.h"

namespace QzCore {

// A date and a time of day, to the second. It does not know its time zone, but Now and the texts
// take it to be local. The null date-time is the null date at midnight. Nothing here raises.
//
// The calendar runs from 1 January -32768 00:00:00 to 31 December 32767 23:59:59. A moment that
// arithmetic would take beyond it, date and time together, stops at that first or last second.
class CDATETIME {
 public:
  static const CDATETIME NULLDATETIME;
  static const CDATETIME MINDATETIME;  // 1 January 1900 00:00:00
  static const CDATETIME MAXDATETIME;  // 31 December 9999 23:59:59

  constexpr CDATETIME() = default;
  constexpr CDATETIME(const CDATE& date, const CTIME& time) : Date(date), Time(time) {}
  constexpr CDATETIME(short day, short month, short year, short hour, short minute, short second)
      : Date(day, month, year), Time(hour, minute, second) {}
  static CDATETIME Now();

  constexpr CDATE GetDate() const { return Date; }
  constexpr CTIME GetTime() const { return Time; }
  // At midnight; beyond the calendar at its first or last second.
  void SetDayNumber(long dayNumber);

  bool IsNull() const { return *this == NULLDATETIME; }
  bool IsEndOfDay() const { return Time.IsMax(); }
  constexpr auto operator<=>(const CDATETIME&) const = default;

  // --- Other forms ---

  static CDATETIME FromSystemTime(const SYSTEMTIME& time);
  void ToSystemTime(SYSTEMTIME& time) const;
  // OLE dates hold 1 January 100 00:00:00 to 31 December 9999 23:59:59. The date runs on as for
  // CDATE, and the time, which may hold a day or more, runs on from the date's midnight:
  // 31/12/2005 at 24:00:00 is 1 January 2006. The null date-time is 0.0, and so is a moment
  // outside those years; an OLE date outside them gives the null date-time.
  static CDATETIME FromOleDate(double oleDate);
  double ToOleDate() const;

  // In the C runtime's time zone. What it cannot convert (before 1970, after 3000) becomes null.
  // It also chooses the moment for a local time that a change of the clocks skips or repeats.
  void LocalToUtc();
  void UtcToLocal();

  // "yyyy-mm-ddThh:mm:ss" in universal time, which Parse reads back as this local time. Empty for
  // the null date-time, and "T00:00:00" where LocalToUtc fails.
  std::string ToIsoText() const;
  // Reads what CDATE::ParseIso does: a date alone as its midnight, a date with a time as a moment,
  // which it gives in local time. False for any other text, and the value is then unchanged.
  bool Parse(const char* text);
  // Null for a text that Parse refuses.
  static CDATETIME FromText(const char* text);

  // --- Arithmetic in spans. An amount or a difference is limited to what a span holds. ---
  //
  // A time stored outside the day, as CDATETIME(1, 1, 2005, 25, 0, 0) and FromSystemTime keep
  // 25:00, counts from the date's midnight, and arithmetic keeps that moment: 1 January 2005 25:00
  // plus any span, even a zero one, is counted from 2 January 01:00.

  CDATETIME& operator+=(const CTIMESPAN& span);
  CDATETIME& operator-=(const CTIMESPAN& span) { return *this += CTIMESPAN::ZEROSPAN - span; }
  CDATETIME operator+(const CTIMESPAN& span) const { return CDATETIME(*this) += span; }
  CDATETIME operator-(const CTIMESPAN& span) const { return CDATETIME(*this) -= span; }
  CDATETIME& AddHours(long hours) { return *this += CTIMESPAN::ONEHOUR * hours; }
  CDATETIME& AddMinutes(long minutes) { return *this += CTIMESPAN::ONEMINUTE * minutes; }
  CDATETIME& AddSeconds(long seconds) { return *this += CTIMESPAN(seconds); }

  // Negative when the other is later.
  CTIMESPAN operator-(const CDATETIME& other) const;
  long DiffHours(const CDATETIME& other) const { return (*this - other).GetTotalHours(); }
  long DiffMinutes(const CDATETIME& other) const { return (*this - other).GetTotalMinutes(); }
  long DiffSeconds(const CDATETIME& other) const { return (*this - other).GetTotalSeconds(); }

  // --- CDATE's members, applied to the date. The time neither counts nor changes. ---
  //
  // Where the calendar stops the date, the moment stops too: 31 December 32767 12:00:00 plus a day
  // is 31 December 32767 23:59:59, and the first day stops at 00:00:00. Months and years stop where
  // CDATE's do, never the other way from the step, and a date that stays keeps its time.

  CDATETIME& AddDays(long days);
  CDATETIME& AddMonths(long months) { return MoveTo(Date.PlusMonths(months), months); }
  CDATETIME& AddYears(long years) { return MoveTo(Date.PlusYears(years), 12LL * years); }
  CDATETIME& AddWorkingDays(long count, const CCALENDARSTRATEGY* strategy = nullptr) {
    return MoveTo(Date.PlusWorkingDays(count, strategy));
  }
  CDATETIME& AddStrategyWorkingDays(long count, const CCALENDARSTRATEGY* strategy = nullptr) {
    return MoveTo(Date.PlusStrategyWorkingDays(count, strategy));
  }

  long DiffDays(const CDATETIME& other) const { return Date.DiffDays(other.Date); }
  long DiffWeeks(const CDATETIME& other, const CCALENDARSTRATEGY* strategy = nullptr) const {
    return Date.DiffWeeks(other.Date, strategy);
  }
  long DiffMonths(const CDATETIME& other) const { return Date.DiffMonths(other.Date); }
  long DiffTwoMonthPeriods(const CDATETIME& other) const {
    return Date.DiffTwoMonthPeriods(other.Date);
  }
  long DiffQuarters(const CDATETIME& other) const { return Date.DiffQuarters(other.Date); }
  long DiffHalfYears(const CDATETIME& other) const { return Date.DiffHalfYears(other.Date); }
  long DiffYears(const CDATETIME& other) const { return Date.DiffYears(other.Date); }
  long CountWorkingDays(const CDATETIME& other, const CCALENDARSTRATEGY* strategy = nullptr) const {
    return Date.CountWorkingDays(other.Date, strategy);
  }
  long CountStrategyWorkingDays(const CDATETIME& other,
                                const CCALENDARSTRATEGY* strategy = nullptr) const {
    return Date.CountStrategyWorkingDays(other.Date, strategy);
  }

  long GetWeekDay() const { return Date.GetWeekDay(); }
  WORD GetWeekNumber(WORD* year = nullptr, const CCALENDARSTRATEGY* strategy = nullptr) const {
    return Date.GetWeekNumber(year, strategy);
  }
  long GetTwoMonthPeriod() const { return Date.GetTwoMonthPeriod(); }
  long GetQuarter() const { return Date.GetQuarter(); }
  long GetHalfYear() const { return Date.GetHalfYear(); }
  bool IsLastDayOfMonth() const { return Date.IsLastDayOfMonth(); }
  bool IsInLeapYear() const { return Date.IsInLeapYear(); }
  bool IsHoliday(const CCALENDARSTRATEGY* strategy = nullptr) const {
    return Date.IsHoliday(strategy);
  }
  bool IsWorkingDay(const CCALENDARSTRATEGY* strategy = nullptr) const {
    return Date.IsWorkingDay(strategy);
  }
  bool IsStrategyWorkingDay(const CCALENDARSTRATEGY* strategy = nullptr) const {
    return Date.IsStrategyWorkingDay(strategy);
  }

  // --- The first and the last second of the period that holds `moment` ---

  static CDATETIME StartOfWeek(const CDATETIME& moment,
                               const CCALENDARSTRATEGY* strategy = nullptr) {
    return StartOfDay(CDATE::StartOfWeek(moment.Date, strategy));
  }
  static CDATETIME EndOfWeek(const CDATETIME& moment, const CCALENDARSTRATEGY* strategy = nullptr) {
    return EndOfDay(CDATE::EndOfWeek(moment.Date, strategy));
  }
  static CDATETIME StartOfMonth(const CDATETIME& moment) {
    return StartOfDay(CDATE::StartOfMonth(moment.Date));
  }
  static CDATETIME EndOfMonth(const CDATETIME& moment) {
    return EndOfDay(CDATE::EndOfMonth(moment.Date));
  }
  static CDATETIME StartOfTwoMonthPeriod(const CDATETIME& moment) {
    return StartOfDay(CDATE::StartOfTwoMonthPeriod(moment.Date));
  }
  static CDATETIME EndOfTwoMonthPeriod(const CDATETIME& moment) {
    return EndOfDay(CDATE::EndOfTwoMonthPeriod(moment.Date));
  }
  static CDATETIME StartOfQuarter(const CDATETIME& moment) {
    return StartOfDay(CDATE::StartOfQuarter(moment.Date));
  }
  static CDATETIME EndOfQuarter(const CDATETIME& moment) {
    return EndOfDay(CDATE::EndOfQuarter(moment.Date));
  }
  static CDATETIME StartOfHalfYear(const CDATETIME& moment) {
    return StartOfDay(CDATE::StartOfHalfYear(moment.Date));
  }
  static CDATETIME EndOfHalfYear(const CDATETIME& moment) {
    return EndOfDay(CDATE::EndOfHalfYear(moment.Date));
  }
  static CDATETIME StartOfYear(const CDATETIME& moment) {
    return StartOfDay(CDATE::StartOfYear(moment.Date));
  }
  static CDATETIME EndOfYear(const CDATETIME& moment) {
    return EndOfDay(CDATE::EndOfYear(moment.Date));
  }

 private:
  static CDATETIME StartOfDay(const CDATE& date) { return {date, CTIME::MINTIME}; }
  static CDATETIME EndOfDay(const CDATE& date) { return {date, CTIME::MAXTIME}; }
  CDATETIME& MoveTo(const CDATE& date) { return *this = {date, Time}; }
  // To `date`, which a move by `months` reached unless the calendar stopped it.
  CDATETIME& MoveTo(const CDATE& date, long long months);
  // To that day at `time`, which stays in the day.
  CDATETIME& MoveToDay(long long dayNumber, const CTIME& time);

  CDATE Date;
  CTIME Time;
};

static_assert(sizeof(CDATETIME) == 10, "values are copied and stored as 10 bytes");

inline constexpr CDATETIME CDATETIME::NULLDATETIME;
inline constexpr CDATETIME CDATETIME::MINDATETIME(CDATE::MINDATE, CTIME::MINTIME);
inline constexpr CDATETIME CDATETIME::MAXDATETIME(CDATE::MAXDATE, CTIME::MAXTIME);

}  // namespace QzCore
