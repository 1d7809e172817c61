#pragma once

#include "corelib/time/date.h"
#include "corelib/time/date_time.h"
#include "corelib/time/time_of_day.h"
#include "corelib/time/time_span.h"

namespace QzCore {

// From a begin to an end, both included. Use it by the three names below.
//
//   CDATERANGE fromMarch({1, 3, 2005}, CDATE::NULLDATE);
//   CDATERANGE march = fromMarch & CDATERANGE({1, 1, 2005}, {31, 3, 2005});
//
// A null begin or end is open: it reaches without bound, past the MIN and MAX constants of its
// class to the first or last value that the class holds. With both null the range is empty; it
// contains nothing, and no range contains it or a null value.
//
// For times, the null value is 00:00:00, which is a time like any other as well. So the "empty"
// time range is the whole day to the containment tests and to an intersection, although it is also
// what two disjoint ranges have in common. A time range whose end is before its begin runs across
// midnight: it has a negative length, and contains 00:00:00 and no other time.
template <class VALUE, class AMOUNT>
class CRANGE {
 public:
  static const CRANGE EMPTYRANGE;

  constexpr CRANGE() = default;
  constexpr CRANGE(const VALUE& begin, const VALUE& end) : Begin(begin), End(end) {}
  // A negative amount reaches back from `point`. None reaches outwards from the MIN or MAX value.
  CRANGE(const VALUE& point, AMOUNT amount);

  constexpr VALUE GetBegin() const { return Begin; }
  constexpr VALUE GetEnd() const { return End; }
  constexpr void SetBegin(const VALUE& begin) { Begin = begin; }
  constexpr void SetEnd(const VALUE& end) { End = end; }
  // The day or the second after the end, MIN and MAX included; a time wraps around midnight. An
  // end with no next value is its own exclusive end: an open end, a value that is no day of the
  // calendar or no time of the day (31 April, 25:00:00), and the calendar's last value,
  // 31 December 32767 (at 23:59:59). SetEndExclusive stores the value before, and a value with
  // none as it is: an open end, a value outside the calendar or the day, the calendar's first
  // value. The last value is the exclusive end of both itself and the value before it: storing it
  // leaves an end that is the last value already where it is. So storing back the exclusive end
  // that a range gives leaves the range as it was.
  //
  // Times are excepted from the open end and the last value: 00:00:00, open as it is, is also a
  // time of the day, and every time of the day has a next and a previous one. So a time range open
  // at the end has the exclusive end 00:00:01, SetEndExclusive(00:00:00) stores 23:59:59, and an
  // end of 23:59:59 gives 00:00:00; the round trip holds all the same.
  VALUE GetEndExclusive() const;
  void SetEndExclusive(const VALUE& end);
  // The end minus the begin as they are stored, which means little when one is open.
  AMOUNT GetLength() const { return End - Begin; }

  constexpr bool IsEmpty() const { return *this == CRANGE(); }
  constexpr bool operator==(const CRANGE&) const = default;

  bool Contains(const VALUE& value) const;
  // Compares begin with begin and end with end, even for times across midnight. The empty time
  // range contains those whose end, as stored, is not before their begin.
  bool ContainsRange(const CRANGE& other) const;
  // An end that is open in both stays open. The order of the two ranges does not matter.
  CRANGE GetIntersection(const CRANGE& other) const;
  CRANGE operator&(const CRANGE& other) const { return GetIntersection(other); }

 private:
  VALUE Begin;
  VALUE End;
};

template <class VALUE, class AMOUNT>
constexpr CRANGE<VALUE, AMOUNT> CRANGE<VALUE, AMOUNT>::EMPTYRANGE;

using CDATERANGE = CRANGE<CDATE, long>;  // measured in days
using CDATETIMERANGE = CRANGE<CDATETIME, CTIMESPAN>;
using CTIMERANGE = CRANGE<CTIME, CTIMESPAN>;

}  // namespace QzCore
