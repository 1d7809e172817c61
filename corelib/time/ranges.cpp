#include "corelib/time/ranges.h"

#include <climits>
#include <type_traits>

namespace QzCore {
namespace {

template <class VALUE, class AMOUNT>
struct SCALE {
  VALUE Lowest;
  VALUE Highest;
  AMOUNT Step;
  // The calendar's first and last values, which have nothing before or after them.
  VALUE First;
  VALUE Last;
};

constexpr CDATE kFirstDay(1, 1, SHRT_MIN);
constexpr CDATE kLastDay(31, 12, SHRT_MAX);

template <class VALUE>
constexpr auto kScale = nullptr;
template <>
constexpr SCALE<CDATE, long> kScale<CDATE> = {CDATE::MINDATE, CDATE::MAXDATE, 1, kFirstDay,
                                              kLastDay};
template <>
constexpr SCALE<CDATETIME, CTIMESPAN> kScale<CDATETIME> = {
    CDATETIME::MINDATETIME, CDATETIME::MAXDATETIME, CTIMESPAN::ONESECOND,
    CDATETIME(kFirstDay, CTIME::MINTIME), CDATETIME(kLastDay, CTIME::MAXTIME)};
template <>
constexpr SCALE<CTIME, CTIMESPAN> kScale<CTIME> = {CTIME::MINTIME, CTIME::MAXTIME,
                                                   CTIMESPAN::ONESECOND, CTIME(), CTIME()};

template <class VALUE>
constexpr bool kIsTime = std::is_same_v<VALUE, CTIME>;

// Field by field: the order of dates is by a key in which a day or a month beyond 8 bits spills
// into the next field, and would take such a value for the calendar's last.
bool IsSame(const CDATE& date, const CDATE& other) { return date.HasSameFields(other); }

bool IsSame(const CDATETIME& moment, const CDATETIME& other) {
  return moment.GetDate().HasSameFields(other.GetDate()) && moment.GetTime() == other.GetTime();
}

bool IsSame(const CTIME& time, const CTIME& other) { return time == other; }

template <class VALUE>
bool IsOpen(const VALUE& value) {
  return value == VALUE();
}

// An open begin lies before every value and an open end after every value, those beyond MIN and
// MAX included, so that the three operations below agree on what a range holds.
template <class VALUE>
bool BeginsNoLater(const VALUE& begin, const VALUE& other) {
  return IsOpen(begin) || (!IsOpen(other) && begin <= other);
}

template <class VALUE>
bool EndsNoLater(const VALUE& end, const VALUE& other) {
  return IsOpen(other) || (!IsOpen(end) && end <= other);
}

bool IsInCalendar(const CDATE& date) {
  return date.GetMonth() >= 1 && date.GetMonth() <= 12 && date.GetDay() >= 1 &&
         date.GetDay() <= date.DaysInMonth();
}

bool IsInCalendar(const CTIME& time) {
  return time.GetTotalSeconds() >= 0 && time.GetTotalSeconds() < kSecondsPerDay;
}

bool IsInCalendar(const CDATETIME& moment) {
  return IsInCalendar(moment.GetDate()) && IsInCalendar(moment.GetTime());
}

// Whether a step on or back from `value` lands on the value next to it, which a step the other way
// gives back. Times wrap around midnight, so every time of the day has both neighbours.
template <class VALUE>
bool HasNext(const VALUE& value) {
  return IsInCalendar(value) && (kIsTime<VALUE> || !IsSame(value, kScale<VALUE>.Last));
}

template <class VALUE>
bool HasPrevious(const VALUE& value) {
  return IsInCalendar(value) && (kIsTime<VALUE> || !IsSame(value, kScale<VALUE>.First));
}

}  // namespace

template <class VALUE, class AMOUNT>
CRANGE<VALUE, AMOUNT>::CRANGE(const VALUE& point, AMOUNT amount) : Begin(point), End(point) {
  if (amount < AMOUNT()) {
    if (point != kScale<VALUE>.Lowest) Begin += amount;
  } else {
    if (point != kScale<VALUE>.Highest) End += amount;
  }
}

template <class VALUE, class AMOUNT>
VALUE CRANGE<VALUE, AMOUNT>::GetEndExclusive() const {
  return HasNext(End) ? End + kScale<VALUE>.Step : End;
}

template <class VALUE, class AMOUNT>
void CRANGE<VALUE, AMOUNT>::SetEndExclusive(const VALUE& end) {
  // The last value is its own exclusive end and that of the value before it, which storing it
  // back gives unless the end is the last value already.
  if (!kIsTime<VALUE> && IsSame(end, kScale<VALUE>.Last) && IsSame(End, end)) return;
  End = HasPrevious(end) ? end - kScale<VALUE>.Step : end;
}

template <class VALUE, class AMOUNT>
bool CRANGE<VALUE, AMOUNT>::Contains(const VALUE& value) const {
  if constexpr (kIsTime<VALUE>) {
    if (value.IsZero()) return IsOpen(Begin) || IsOpen(End) || End < Begin;
  } else {
    if (IsEmpty() || value.IsNull()) return false;
  }
  return BeginsNoLater(Begin, value) && EndsNoLater(value, End);
}

template <class VALUE, class AMOUNT>
bool CRANGE<VALUE, AMOUNT>::ContainsRange(const CRANGE& other) const {
  if (IsEmpty()) return kIsTime<VALUE> && other.Begin <= other.End;
  return !other.IsEmpty() && BeginsNoLater(Begin, other.Begin) && EndsNoLater(other.End, End);
}

template <class VALUE, class AMOUNT>
CRANGE<VALUE, AMOUNT> CRANGE<VALUE, AMOUNT>::GetIntersection(const CRANGE& other) const {
  if (!kIsTime<VALUE> && (IsEmpty() || other.IsEmpty())) return EMPTYRANGE;
  const VALUE& begin = BeginsNoLater(other.Begin, Begin) ? Begin : other.Begin;
  const VALUE& end = EndsNoLater(End, other.End) ? End : other.End;
  return !IsOpen(begin) && !IsOpen(end) && end < begin ? EMPTYRANGE : CRANGE(begin, end);
}

template class CRANGE<CDATE, long>;
template class CRANGE<CDATETIME, CTIMESPAN>;
template class CRANGE<CTIME, CTIMESPAN>;

}  // namespace QzCore
