// How a failed check shows the date and time classes. An invalid value shows as it is stored.
// This header comes with testing.h.
#pragma once

#include <doctest/doctest.h>

namespace QzCore {

class CDATE;
class CDATETIME;
class CTIME;
class CTIMESPAN;
template <class VALUE, class AMOUNT>
class CRANGE;

doctest::String toString(const CDATE& date);
doctest::String toString(const CTIME& time);
doctest::String toString(const CTIMESPAN& span);
doctest::String toString(const CDATETIME& moment);

template <class VALUE, class AMOUNT>
doctest::String toString(const CRANGE<VALUE, AMOUNT>& range) {
  return toString(range.GetBegin()) + " to " + toString(range.GetEnd());
}

}  // namespace QzCore
