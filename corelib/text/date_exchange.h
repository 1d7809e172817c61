// Dates in the files exchanged with a Macintosh. Every function changes its value in place.
//
// A day offset counts the days after 31 December 1979, in 16 signed bits. Four values are reserved:
//        0  the null date
//   -21915  31 December 1979 itself, which 31 December 1919 therefore comes back as
//   -32767  CDATE::MINDATE
//    32767  CDATE::MAXPACKEDDATE
#pragma once

#include "corelib/platform/windows.h"
#include "corelib/time/date.h"

namespace QzCore {

// Reverses the two bytes of the day, of the month and of the year.
void SwapDateBytes(CDATE* date) noexcept;

// A packed date is that of CDATE::ToPacked16; a swapped one has its two bytes reversed.
void PackedDateToDayOffset(WORD* value) noexcept;
void SwappedPackedDateToDayOffset(WORD* value) noexcept;
void DayOffsetToPackedDate(short* value) noexcept;
void DayOffsetToSwappedPackedDate(short* value) noexcept;

}  // namespace QzCore
