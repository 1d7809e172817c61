// Apart from the rest, so that only a program that writes to streams links them.
#include <ostream>

#include "corelib/time/time_span.h"

namespace QzCore {

std::ostream& operator<<(std::ostream& stream, const CTIMESPAN& span) {
  return stream << "CTIMESPAN(" << span.GetDays() << ',' << span.GetHours() << ','
                << span.GetMinutes() << ',' << span.GetSeconds() << ')';
}

}  // namespace QzCore
