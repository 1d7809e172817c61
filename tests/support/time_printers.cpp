#include "tests/support/time_printers.h"

#include "corelib/time/date_time.h"

namespace QzCore {

using doctest::toString;

doctest::String toString(const CDATE& date) {
  return toString(date.GetDay()) + "/" + toString(date.GetMonth()) + "/" + toString(date.GetYear());
}

doctest::String toString(const CTIME& time) { return toString(CTIMESPAN(time.GetTotalSeconds())); }

doctest::String toString(const CTIMESPAN& span) { return span.Format().c_str(); }

doctest::String toString(const CDATETIME& moment) {
  return toString(moment.GetDate()) + " " + toString(moment.GetTime());
}

}  // namespace QzCore
