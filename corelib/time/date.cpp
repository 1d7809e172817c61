#include "corelib/time/date.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "corelib/time/date_time.h"
#include "corelib/time/system_time.h"

namespace QzCore {
namespace {

constexpr short kPackedBaseYear = CDATE::MINDATE.GetYear();

// Days are counted in years that begin on 1 March, which puts the leap day last and makes the
// months' lengths repeat: every five have 153 days. The count starts a whole number of 400-year
// cycles before the lowest year a date can hold, so that it never divides a negative number. All
// of it is unsigned 32-bit arithmetic without a branch, and every division is by a constant.
constexpr long kYearShift = 82 * 400;
constexpr DWORD kDaysPer400Years = 146097;
constexpr DWORD kDaysPer4Years = 1461;
constexpr DWORD kDaysFromMarch = 306;  // to 1 January

// Fractions in fixed point, by which SetDayNumber multiplies in place of dividing.
constexpr DWORD kPer4Years = 2939745;  // 2^32 / 1461
constexpr DWORD kPer5Months = 2141;    // 2^16 x 5 / 153
constexpr DWORD kFromMarch = 197913;   // 3 x 2^16 and a rounding: March is month 3

constexpr long CountDays(long day, long month, long year) {
  const DWORD beforeMarch = month < 3;
  const DWORD years = year + kYearShift - beforeMarch;
  const DWORD months = month + 12 * beforeMarch;  // 3 for March to 14 for February
  const DWORD centuries = years / 100;
  const DWORD daysBeforeYear = years * kDaysPer4Years / 4 - centuries + centuries / 4;
  // (153 (months - 3) + 2) / 5, with a shift in place of the division.
  const DWORD daysBeforeMonth = (979 * months - 2919) / 32;
  return static_cast<long>(daysBeforeYear + daysBeforeMonth + day - 1);
}

constexpr CDATE kFirstDay(1, 1, SHRT_MIN);
constexpr CDATE kLastDay(31, 12, SHRT_MAX);

constexpr long kEpoch = CountDays(1, 1, 1904);
constexpr long kEpochWeekDay = 4;  // a Friday
constexpr long kLowestDayNumber = CountDays(1, 1, SHRT_MIN) - kEpoch;
constexpr long kHighestDayNumber = CountDays(31, 12, SHRT_MAX) - kEpoch;

// A month outside 1 to 12 counts as the nearer of them.
constexpr long DayNumberOf(long day, long month, long year) {
  return CountDays(day, std::clamp<long>(month, 1, 12), year) - kEpoch;
}

struct MONTHOFYEAR {
  long long Month;
  long long Year;
};

// Moves on by whole months. A month out of range comes in by one year at most, so that month 13
// plus one is February of the next year.
constexpr MONTHOFYEAR ShiftMonths(long long month, long long year, long long months) {
  const long long shifted = month + months % 12;
  const long long carry = (shifted > 12) - (shifted < 1);
  return {shifted - 12 * carry, year + months / 12 + carry};
}

// 12 x year + month, which a move by months changes by exactly their number.
constexpr long long CountMonths(const CDATE& date) {
  return 12LL * date.GetYear() + date.GetMonth();
}

// The month of 1 to 12 that a month out of range runs on into, whole years at a time.
constexpr MONTHOFYEAR CarryYears(long long month, long long year) {
  const long long sinceYearZero = 12 * year + month - 1;
  const long long years = (sinceYearZero >= 0 ? sinceYearZero : sinceYearZero - 11) / 12;
  return {sinceYearZero - 12 * years + 1, years};
}

}  // namespace

CDATE CDATE::Today() { return FromSystemTime(ReadLocalClock()); }

CDATE CDATE::FromSystemTime(const SYSTEMTIME& time) {
  return CDATE(time.wDay, time.wMonth, time.wYear);
}

void CDATE::ToSystemTime(SYSTEMTIME& time) const {
  time = {};
  time.wYear = Year;
  time.wMonth = Month;
  time.wDayOfWeek = static_cast<WORD>((GetWeekDay() + 1) % kDaysPerWeek);
  time.wDay = Day;
}

CDATE CDATE::FromOleDate(double oleDate) { return FromSystemTime(OleDateToSystemTime(oleDate)); }

double CDATE::ToOleDate() const {
  return IsNull() ? 0.0 : CDATETIME(*this, CTIME::MINTIME).ToOleDate();
}

CDATE CDATE::FromPacked16(WORD packed) {
  if (packed == 0) return NULLDATE;
  return CDATE(packed & 0x1F, packed >> 5 & 0x0F, kPackedBaseYear + (packed >> 9));
}

WORD CDATE::ToPacked16() const {
  if (IsNull()) return 0;
  const CDATE date = std::clamp(*this, MINDATE, MAXPACKEDDATE);
  return static_cast<WORD>(date.Day | date.Month << 5 | (date.Year - kPackedBaseYear) << 9);
}

CDATE CDATE::FromPacked32(long packed) {
  return CDATE(packed & 0xFF, packed >> 8 & 0xFF, static_cast<short>(packed >> 16));
}

long CDATE::DaysInMonth() const {
  static constexpr BYTE kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (Month < 1 || Month > 12) return 0;
  return kLengths[Month - 1] + (Month == 2 && IsInLeapYear());
}

bool CDATE::IsLastDayOfMonth() const {
  // The calendar's last day has no next day to look at.
  return !IsNull() && (GetDayNumber() >= kHighestDayNumber || PlusDays(1).Month != Month);
}

void CDATE::ClampDayToMonth() {
  const long length = DaysInMonth();
  Day = static_cast<short>(std::min<long>(Day, length != 0 ? length : 31));
}

long CDATE::GetWeekDay() const {
  return (GetDayNumber() % kDaysPerWeek + kDaysPerWeek + kEpochWeekDay) % kDaysPerWeek;
}

WORD CDATE::GetDayOfYear() const {
  return IsValid() ? static_cast<WORD>(*this - StartOfYear(*this) + 1) : 0;
}

long CDATE::GetDayNumber() const { return DayNumberOf(Day, Month, Year); }

void CDATE::SetDayNumber(long dayNumber) {
  // In quarters of a day, all centuries are equally long, and so are the years of a century.
  const DWORD count = std::clamp(dayNumber, kLowestDayNumber, kHighestDayNumber) + kEpoch;
  const DWORD quarters = 4 * count + 3;
  const DWORD quartersOfCentury = quarters % kDaysPer400Years | 3;
  // The fraction is near enough to 1 / 1461 that, for every day a century has, one product holds
  // the years of the century in its high half and the fraction times the quarters left in its low.
  const unsigned long long yearsAndRest = 1ULL * kPer4Years * quartersOfCentury;
  const DWORD years = 100 * (quarters / kDaysPer400Years) + static_cast<DWORD>(yearsAndRest >> 32);
  const DWORD dayOfYear = static_cast<DWORD>(yearsAndRest) / kPer4Years / 4;
  // The same in 16 bits for the months, which repeat every five (153 days): the high half is 3 for
  // March to 14 for February, the low half the fraction times the days before the date's, and a
  // little more.
  const DWORD monthsAndDays = kPer5Months * dayOfYear + kFromMarch;
  const DWORD afterDecember = dayOfYear >= kDaysFromMarch;

  Day = static_cast<short>((monthsAndDays & 0xFFFF) / kPer5Months + 1);
  Month = static_cast<short>((monthsAndDays >> 16) - 12 * afterDecember);
  Year = static_cast<short>(years - kYearShift + afterDecember);
}

CDATE& CDATE::MoveByDays(long long days) {
  if (IsNull()) return *this;
  SetDayNumber(static_cast<long>(std::clamp<long long>(GetDayNumber() + days, LONG_MIN, LONG_MAX)));
  return *this;
}

CDATE& CDATE::MoveByMonths(long long months) {
  if (IsNull()) return *this;

  const auto [month, year] = ShiftMonths(Month, Year, months);
  if (year < SHRT_MIN || year > SHRT_MAX) {
    // Counted in months, the result lies inside the calendar, where only a month out of range
    // carried the year over, or before the first day or after the last, where it stops. No step
    // lands the other way from where the date was, and a step of none moves nothing.
    const long long before = CountMonths(*this);
    const long long wanted = before + months;
    if (wanted >= CountMonths(kFirstDay) && wanted <= CountMonths(kLastDay)) {
      const auto [inMonth, inYear] = CarryYears(wanted, 0);
      Month = static_cast<short>(inMonth);
      Year = static_cast<short>(inYear);
      ClampDayToMonth();
      return *this;
    }
    const CDATE& end = wanted > CountMonths(kLastDay) ? kLastDay : kFirstDay;
    if ((months >= 0 && CountMonths(end) < before) || (months <= 0 && CountMonths(end) > before)) {
      return *this;
    }
    return *this = end;
  }
  Month = static_cast<short>(month);
  Year = static_cast<short>(year);
  ClampDayToMonth();
  return *this;
}

long CDATE::DiffDays(const CDATE& other) const {
  return IsValid() && other.IsValid() ? std::abs(*this - other) : -1;
}

long CDATE::DiffYears(const CDATE& other) const { return std::abs(Year - other.Year); }

long CDATE::DiffPeriods(const CDATE& other, int length) const {
  return std::abs((Year - other.Year) * (12 / length) + GetPeriod(length) -
                  other.GetPeriod(length));
}

CDATE CDATE::GetPeriodStart(int length) const {
  return CDATE(1, static_cast<short>((GetPeriod(length) - 1) * length + 1), Year);
}

CDATE CDATE::GetPeriodEnd(int length) const {
  const auto [month, year] = CarryYears(Month, Year);
  if (year < SHRT_MIN) return kFirstDay;
  if (year > SHRT_MAX) return kLastDay;
  CDATE end(1, static_cast<short>((month - 1) / length * length + length),
            static_cast<short>(year));
  end.Day = static_cast<short>(end.DaysInMonth());
  return end;
}

}  // namespace QzCore
