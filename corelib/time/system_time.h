// What the date and time classes ask of the platform, in terms of SYSTEMTIME. A conversion that the
// platform rejects gives a record of zeros, which reads as the null date at midnight.
#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// The OLE date 0.0 stands for no date at all: it is what a record of zeros comes from, and what a
// rejected record gives. OLE dates hold 1 January 100 to 31 December 9999: a record of a year
// outside them, or whose days or months run on beyond them, gives 0.0, and an OLE date outside
// them a record of zeros.
SYSTEMTIME OleDateToSystemTime(double oleDate);
double SystemTimeToOleDate(const SYSTEMTIME& time);

// These follow the C runtime's time zone, which the TZ variable overrides, and cover the years 1970
// to 3000. They fill neither the day of the week nor the milliseconds.
SYSTEMTIME ReadLocalClock();
SYSTEMTIME LocalToUniversalTime(const SYSTEMTIME& local);
SYSTEMTIME UniversalToLocalTime(const SYSTEMTIME& universal);

}  // namespace QzCore
