// How a failed check shows the date and time classes: field by field, so that an invalid value
// shows as it is. It comes with testing.h.
#pragma once

#include <doctest/doctest.h>

namespace QzCore {

class CDATE;

doctest::String toString(const CDATE& date);

}  // namespace QzCore
