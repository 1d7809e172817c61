// The written forms of a time of day. They are read as the time since midnight, NOT wrapped into
// the day, so that a date before them can take the carry.
#pragma once

#include <optional>
#include <string_view>

#include "corelib/time/time_span.h"

namespace QzCore {

// Exactly "hh:mm:ss" or "hhmmss", with any six digits.
std::optional<CTIMESPAN> ReadClockTime(std::string_view text);

// A time of ISO 8601, in universal time; one without a zone is taken to be so already.
//
//   extended   hh:mm:ss[.fraction][Z | +hh:mm | -hh:mm]
//   basic      hhmmss[Z | +hh[mm] | -hh[mm]]
//
// The fraction is ignored, and so is whatever follows the 'Z'.
std::optional<CTIMESPAN> ReadIsoTime(std::string_view text);

}  // namespace QzCore
