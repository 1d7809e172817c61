#include "corelib/time/ranges.h"

#include <type_traits>

namespace QzCore {
namespace {

template <class VALUE, class AMOUNT>
struct SCALE {
  VALUE Lowest;
  VALUE Highest;
  AMOUNT Step;
};

template <class VALUE>
constexpr auto kScale = nullptr;
template <>
constexpr SCALE<CDATE, long> kScale<CDATE> = {CDATE::MINDATE, CDATE::MAXDATE, 1};
template <>
constexpr SCALE<CDATETIME, CTIMESPAN> kScale<CDATETIME> = {
    CDATETIME::MINDATETIME, CDATETIME::MAXDATETIME, CTIMESPAN::ONESECOND};
template <>
constexpr SCALE<CTIME, CTIMESPAN> kScale<CTIME> = {CTIME::MINTIME, CTIME::MAXTIME,
                                                   CTIMESPAN::ONESECOND};

template <class VALUE>
constexpr bool kIsTime = std::is_same_v<VALUE, CTIME>;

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

template <class VALUE>
bool IsOwnExclusiveEnd(const VALUE& end) {
  return !kIsTime<VALUE> &&
         (IsOpen(end) || end == kScale<VALUE>.Lowest || end == kScale<VALUE>.Highest);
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
  return IsOwnExclusiveEnd(End) ? End : End + kScale<VALUE>.Step;
}

template <class VALUE, class AMOUNT>
void CRANGE<VALUE, AMOUNT>::SetEndExclusive(const VALUE& end) {
  End = IsOwnExclusiveEnd(end) ? end : end - kScale<VALUE>.Step;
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
