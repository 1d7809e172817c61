// What the date and time classes ask of the platform, in terms of SYSTEMTIME. A conversion that the
// platform rejects gives a record of zeros, which reads as the null date at midnight.
#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// OLE dates hold 1 January 100 to 31 December 9999. The value is rounded to the nearest second
// first; one outside those years then, 0.0 and what the platform rejects give a record of zeros.
// The other way, from a date to an OLE date, the classes count the days themselves.
SYSTEMTIME OleDateToSystemTime(double oleDate);

// These follow the C runtime's time zone, which the TZ variable overrides, and cover the years 1970
// to 3000. They fill neither the day of the week nor the milliseconds.
SYSTEMTIME ReadLocalClock();
SYSTEMTIME LocalToUniversalTime(const SYSTEMTIME& local);
SYSTEMTIME UniversalToLocalTime(const SYSTEMTIME& universal);

}  // namespace QzCore
