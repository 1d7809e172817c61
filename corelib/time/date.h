#pragma once

#include <compare>
#include <string>
#include <utility>

#include "corelib/platform/windows.h"
#include "corelib/time/date_format.h"

namespace QzCore {

class CCALENDARSTRATEGY;

inline constexpr long kDaysPerWeek = 7;

enum DATEPERIOD : DWORD {
  DATEPERIODDAY = 0,
  DATEPERIODWEEK = 1,
  DATEPERIODMONTH = 2,
  DATEPERIODTWOMONTHS = 3,  // January and February, March and April, ...
  DATEPERIODQUARTER = 4,
  DATEPERIODHALFYEAR = 5,
  DATEPERIODYEAR = 6,
};

// A day of the proleptic Gregorian calendar, in which year 0 exists and is a leap year.
//
//   CDATE due = CDATE(31, 1, 2004).PlusMonths(1);  // 29 February 2004
//   long daysLeft = due - CDATE::Today();
//
// Any three numbers can be stored, and nothing here raises. 0/0/0 is the null date, which lies
// before every valid date and which no arithmetic moves. A result that 16 bits of year cannot hold
// stops at the first or the last day they can. A move by months whose year would not fit counts
// the months instead (12 x year + month): where the count lands inside the calendar, which a month
// out of range may make it do, the move goes to that month, the day lowered to its length as
// usual (15/-20/32767 plus 24 months is 15/4/32767); beyond it, the move stops at the first or the
// last day. No move lands the other way: one onwards from a month beyond the last day (month 40 of
// 32767) leaves the date as it is, and so does a move by no month.
class CDATE {
 public:
  static const CDATE NULLDATE;
  static const CDATE MINDATE;            // 1 January 1900
  static const CDATE MAXDATE;            // 31 December 9999
  static const CDATE TWODIGITYEARSTART;  // 1 January 1928, the first day a two-digit year can name
  static const CDATE MAXPACKEDDATE;      // 31 December 2027, the last such day

  constexpr CDATE() = default;
  constexpr CDATE(short day, short month, short year) : Day(day), Month(month), Year(year) {}
  constexpr void SetDate(short day, short month, short year) { *this = {day, month, year}; }
  // In local time.
  static CDATE Today();

  constexpr short GetDay() const { return Day; }
  constexpr short GetMonth() const { return Month; }
  constexpr short GetYear() const { return Year; }

  constexpr bool IsNull() const { return Day == 0 && Month == 0 && Year == 0; }
  constexpr bool HasSameFields(const CDATE& other) const {
    return Day == other.Day && Month == other.Month && Year == other.Year;
  }
  // A day that exists, in year 0 or later.
  bool IsValid() const { return Day >= 1 && Day <= DaysInMonth() && Year >= 0; }

  // By the key day | month << 8 | year << 16, which orders valid dates by the calendar. A day or a
  // month beyond 8 bits spills into the next field, so that 31/4108/32767 == 31/12/32767: where
  // such values may come, HasSameFields tells them apart.
  constexpr bool operator==(const CDATE& other) const { return GetKey() == other.GetKey(); }
  constexpr std::strong_ordering operator<=>(const CDATE& other) const {
    return GetKey() <=> other.GetKey();
  }

  // --- Other forms ---

  static CDATE FromSystemTime(const SYSTEMTIME& time);
  // At midnight, with the day of the week.
  void ToSystemTime(SYSTEMTIME& time) const;
  // OLE dates count days from 30 December 1899 and hold 1 January 100 to 31 December 9999. A
  // month out of range carries whole years and a day runs on across the months from the first of
  // the month: 31/11/2005 is 1 December 2005, 15/0/2006 15 December 2005. The null date is 0.0,
  // and so is a date that lies outside those years once run on (15/-1188/100 is 15/12/0); an OLE
  // date outside them gives the null date. 30 December 1899 is 0.0 as well, and so reads back as
  // the null date. An OLE date is first rounded to the nearest second, as the platform reads it,
  // and its time of day then dropped: 36526.9999999 is 2 January 2000, and one within half a
  // second of 1 January 10000 lies outside and gives the null date.
  static CDATE FromOleDate(double oleDate);
  double ToOleDate() const;
  // day | month << 5 | (year - 1900) << 9, and 0 for the null date. A date outside MINDATE to
  // MAXPACKEDDATE is packed as the nearer of the two.
  static CDATE FromPacked16(WORD packed);
  WORD ToPacked16() const;
  // day | month << 8 | year << 16.
  static CDATE FromPacked32(long packed);

  // --- The calendar ---

  static constexpr bool IsLeapYear(long year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  }
  constexpr bool IsInLeapYear() const { return IsLeapYear(Year); }
  // 0 for a month outside 1 to 12.
  long DaysInMonth() const;
  // Also true for the last day that a date holds, 31 December 32767.
  bool IsLastDayOfMonth() const;
  // Lowers a day that lies beyond the end of the month.
  void ClampDayToMonth();

  // 0 for Monday to 6 for Sunday.
  long GetWeekDay() const;
  // From 1; 0 for an invalid date.
  WORD GetDayOfYear() const;
  // The period of the year that holds the date, from 1.
  constexpr long GetTwoMonthPeriod() const { return GetPeriod(2); }
  constexpr long GetQuarter() const { return GetPeriod(3); }
  constexpr long GetHalfYear() const { return GetPeriod(6); }

  // --- Arithmetic ---

  // Days since 1 January 1904, negative before it. A day outside its month runs on into the months
  // around it (31 April counts as 1 May), and a month outside 1 to 12 counts as the nearer of them.
  long GetDayNumber() const;
  void SetDayNumber(long dayNumber);

  CDATE& AddDays(long days) { return MoveByDays(days); }
  // The day is lowered to the end of a shorter month.
  CDATE& AddMonths(long months) { return MoveByMonths(months); }
  CDATE& AddYears(long years) { return MoveByMonths(12LL * years); }
  CDATE PlusDays(long days) const { return CDATE(*this).AddDays(days); }
  CDATE PlusMonths(long months) const { return CDATE(*this).AddMonths(months); }
  CDATE PlusYears(long years) const { return CDATE(*this).AddYears(years); }

  CDATE& operator+=(long days) { return AddDays(days); }
  CDATE& operator-=(long days) { return MoveByDays(-1LL * days); }
  CDATE& operator++() { return *this += 1; }
  CDATE& operator--() { return *this -= 1; }
  CDATE operator++(int) { return std::exchange(*this, PlusDays(1)); }
  CDATE operator--(int) { return std::exchange(*this, PlusDays(-1)); }
  CDATE operator-(long days) const { return CDATE(*this) -= days; }
  long operator-(const CDATE& other) const { return GetDayNumber() - other.GetDayNumber(); }

  // How many starts of the unit separate two dates, whichever is the earlier: from 31 January to
  // 1 February is one month. DiffDays alone checks the dates, and gives -1 when one is invalid.
  long DiffDays(const CDATE& other) const;
  long DiffMonths(const CDATE& other) const { return DiffPeriods(other, 1); }
  long DiffTwoMonthPeriods(const CDATE& other) const { return DiffPeriods(other, 2); }
  long DiffQuarters(const CDATE& other) const { return DiffPeriods(other, 3); }
  long DiffHalfYears(const CDATE& other) const { return DiffPeriods(other, 6); }
  long DiffYears(const CDATE& other) const;

  // --- Periods ---

  // The first and the last day of the period that holds `date`, which is not checked. For an end,
  // a month out of range runs on into the years around it, twelve months to a year: the month 13 of
  // 2005 is January 2006, the month 24 December 2006, the month 0 December 2004, so that the month
  // 24 ends its month, quarter, half-year and year on 31 December 2006. An end beyond the years
  // that a date holds stops at the first or the last day they can. A start keeps the month and the
  // year as they are.
  static CDATE StartOfMonth(const CDATE& date) { return date.GetPeriodStart(1); }
  static CDATE EndOfMonth(const CDATE& date) { return date.GetPeriodEnd(1); }
  static CDATE StartOfTwoMonthPeriod(const CDATE& date) { return date.GetPeriodStart(2); }
  static CDATE EndOfTwoMonthPeriod(const CDATE& date) { return date.GetPeriodEnd(2); }
  static CDATE StartOfQuarter(const CDATE& date) { return date.GetPeriodStart(3); }
  static CDATE EndOfQuarter(const CDATE& date) { return date.GetPeriodEnd(3); }
  static CDATE StartOfHalfYear(const CDATE& date) { return date.GetPeriodStart(6); }
  static CDATE EndOfHalfYear(const CDATE& date) { return date.GetPeriodEnd(6); }
  static CDATE StartOfYear(const CDATE& date) { return {1, 1, date.Year}; }
  static CDATE EndOfYear(const CDATE& date) { return date.GetPeriodEnd(12); }

  // --- Weeks, and periods by unit ---
  //
  // Wherever a strategy is taken, null stands for the default one, and no reference is kept.

  // The current strategy of CCALENDARMANAGER.
  static CCALENDARSTRATEGY* GetDefaultStrategy();

  static CDATE StartOfWeek(const CDATE& date, const CCALENDARSTRATEGY* strategy = nullptr);
  static CDATE EndOfWeek(const CDATE& date, const CCALENDARSTRATEGY* strategy = nullptr);
  // -1 when a date is invalid.
  long DiffWeeks(const CDATE& other, const CCALENDARSTRATEGY* strategy = nullptr) const;
  // From 1; 0 for an invalid date. `year` receives the year that the week belongs to, which around
  // New Year may not be the date's.
  WORD GetWeekNumber(WORD* year = nullptr, const CCALENDARSTRATEGY* strategy = nullptr) const;

  // An invalid date or an unknown unit gives the null date, or -1.
  static CDATE StartOfPeriod(const CDATE& date, DATEPERIOD unit,
                             const CCALENDARSTRATEGY* strategy = nullptr);
  static CDATE EndOfPeriod(const CDATE& date, DATEPERIOD unit,
                           const CCALENDARSTRATEGY* strategy = nullptr);
  long DiffInUnits(const CDATE& other, DWORD unit,
                   const CCALENDARSTRATEGY* strategy = nullptr) const;

  // --- Working days ---
  //
  // Stepping and counting go day by day. Stepping stops at MINDATE or MAXDATE, working day or not,
  // and goes straight there when the strategy works no weekday at all (for a count of 0: MAXDATE).

  bool IsHoliday(const CCALENDARSTRATEGY* strategy = nullptr) const;
  // A worked weekday that is no holiday.
  bool IsWorkingDay(const CCALENDARSTRATEGY* strategy = nullptr) const;
  CDATE& AddWorkingDays(long count, const CCALENDARSTRATEGY* strategy = nullptr);
  CDATE PlusWorkingDays(long count, const CCALENDARSTRATEGY* strategy = nullptr) const {
    return CDATE(*this).AddWorkingDays(count, strategy);
  }
  static CDATE NextWorkingDay(const CDATE& date, const CCALENDARSTRATEGY* strategy = nullptr);
  static CDATE PreviousWorkingDay(const CDATE& date, const CCALENDARSTRATEGY* strategy = nullptr);
  // The earlier date counts and the later does not. -1 when one is invalid.
  long CountWorkingDays(const CDATE& other, const CCALENDARSTRATEGY* strategy = nullptr) const;

  // The same by the strategy's own IsWorkingDay, and nothing else.
  bool IsStrategyWorkingDay(const CCALENDARSTRATEGY* strategy = nullptr) const;
  CDATE& AddStrategyWorkingDays(long count, const CCALENDARSTRATEGY* strategy = nullptr);
  CDATE PlusStrategyWorkingDays(long count, const CCALENDARSTRATEGY* strategy = nullptr) const {
    return CDATE(*this).AddStrategyWorkingDays(count, strategy);
  }
  static CDATE NextStrategyWorkingDay(const CDATE& date,
                                      const CCALENDARSTRATEGY* strategy = nullptr);
  static CDATE PreviousStrategyWorkingDay(const CDATE& date,
                                          const CCALENDARSTRATEGY* strategy = nullptr);
  long CountStrategyWorkingDays(const CDATE& other,
                                const CCALENDARSTRATEGY* strategy = nullptr) const;

  // --- Writing ---

  // Empty for the null date or an unknown order. A day or a month out of range is written as the
  // nearest of 1 to 31, or of 1 to 12.
  std::string Format(const DATEFORMAT& format) const;
  // These two ignore the format's YearDigits.
  std::string FormatLongYear(const DATEFORMAT& format) const;
  std::string FormatShortYear(const DATEFORMAT& format) const;
  std::string FormatDDMMYYYY() const { return Format(DATEFORMAT::DDMMYYYY); }
  std::string FormatDDMMYY() const { return Format(DATEFORMAT::DDMMYY); }
  std::string FormatIso() const { return Format(DATEFORMAT::ISO); }

  // --- Reading ---
  //
  // A reader looks at the first 255 characters. It stores a valid date, or returns false and
  // changes nothing; a null pointer is refused. Two-digit years run from 1928 to 2027.

  // With a separator the fields may have any length but 0: "2005-2-1" is an ISO date, and a format
  // with two-digit years adds 1900 even to "2005".
  bool ParseFormat(const char* text, const DATEFORMAT& format);
  // The date may be followed by a 'T' and an ISO time (see ReadIsoTime). The result is then that
  // moment's LOCAL date; a moment that CDATETIME::UtcToLocal cannot convert is refused.
  bool ParseFormatWithTime(const char* text, const DATEFORMAT& format);
  // The same with DATEFORMAT::ISO or DATEFORMAT::ISOCOMPACT.
  bool ParseIso(const char* text);
  // These cut the first 8 or 6 characters by position and read each field as atoi does, without a
  // look at what ends it. For a text that may have another shape, use Parse.
  bool ParseDDMMYYYY(const char* text);
  bool ParseDDMMYY(const char* text);
  // Reads DATEFORMAT::ISO with an optional time, or else day, month and a year of 2 or 4 digits:
  // "01022005", "01/02/05", "01-02-2005", "1/2/2005" (but not "1/12/2005"). What follows such a
  // date after a blank or a letter is ignored.
  //
  // Beware that "01-02-05" is an ISO date of year 1, and that "20050201" is 20 May 201.
  bool Parse(const char* text);
  // The null date for a text that Parse refuses.
  static CDATE FromText(const char* text);

  static bool IsDateText(const char* text) { return CDATE().Parse(text); }
  static bool IsIsoText(const char* text) { return CDATE().ParseIso(text); }
  static bool IsDDMMYYYYText(const char* text) { return CDATE().ParseDDMMYYYY(text); }
  static bool IsDDMMYYText(const char* text) { return CDATE().ParseDDMMYY(text); }

 private:
  // Stores what a reader found, unless that is the null date.
  bool Accept(const CDATE& reading);

  constexpr long GetKey() const { return Day | Month << 8 | Year << 16; }

  CDATE& MoveByDays(long long days);
  CDATE& MoveByMonths(long long months);

  // The year is cut into periods of `length` months.
  constexpr long GetPeriod(int length) const { return (Month - 1) / length + 1; }
  CDATE GetPeriodStart(int length) const;
  CDATE GetPeriodEnd(int length) const;
  long DiffPeriods(const CDATE& other, int length) const;

  short Day = 0;
  short Month = 0;
  short Year = 0;
};

inline constexpr CDATE CDATE::NULLDATE;
inline constexpr CDATE CDATE::MINDATE(1, 1, 1900);
inline constexpr CDATE CDATE::MAXDATE(31, 12, 9999);
inline constexpr CDATE CDATE::TWODIGITYEARSTART(1, 1, 1928);
inline constexpr CDATE CDATE::MAXPACKEDDATE(31, 12, 2027);

inline CDATE operator+(const CDATE& date, long days) { return date.PlusDays(days); }
inline CDATE operator+(long days, const CDATE& date) { return date.PlusDays(days); }

}  // namespace QzCore
