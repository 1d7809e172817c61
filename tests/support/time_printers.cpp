#include "tests/support/time_printers.h"

#include "corelib/time/date.h"

namespace QzCore {

using doctest::toString;

doctest::String toString(const CDATE& date) {
  return toString(date.GetDay()) + "/" + toString(date.GetMonth()) + "/" + toString(date.GetYear());
}

}  // namespace QzCore
