// The standard masks, which CFORMATMANAGER keeps: one for each format id.
#pragma once

#include <string>
#include <string_view>

#include "corelib/platform/windows.h"

namespace QzWUtil {

// `mask` must hold 32 bytes; a longer mask is cut. When memory runs out before the first standard
// mask is known, it gets the empty mask.
void GetStandardFormat(short formatId, char* mask);
// A null mask is the empty mask. When memory runs out, throws std::bad_alloc and keeps the mask it
// had (see CFORMATMANAGER::SetFormat): a setter has no result that could tell.
void SetStandardFormat(WORD formatId, const char* mask);

// `mask` itself, or the standard mask of the format id when it is null, empty or "Standard". The
// view of a standard mask lasts until that mask is replaced. Throws std::bad_alloc when memory
// runs out before the first standard mask is known.
std::string_view ResolveMask(const char* mask, short formatId);

// The integer places of a number mask: "#,##0" with a thousands separator, "0" with 0 for none. A
// separator that is the decimal point too groups nothing: the mask would read it as the point, and
// show 1234.5 as 12,34. Nor does a digit, which would read as one more digit. Any other separator
// is written so that the mask reads it as itself: "#\;##0".
std::string BuildIntegerPlaces(char thousandsSeparator, char decimalPoint);
// The decimal point as a number mask reads it, and counts its decimals (see GetMaskDecimals): "."
// and "," as they are, any other made plain, as "\;" or "\ ", a blank that would otherwise
// separate groups. The empty text for 0.
std::string MaskDecimalPoint(char point);
// Those integer places, the decimal point and `decimals` places "0" or "#": "# ##0,00". Without
// decimals, or without a point, a lone group separator would be taken for the point. So "." and ","
// then follow the places ("#.##0,"), and another point, which would be written after the number,
// gives way to a group separator written twice: "#.###.##0".
std::string BuildNumberMask(char thousandsSeparator, char decimalPoint, size_t decimals,
                            char place);

// A mask such as jj/mm/aa for a QzCore::DATEORDER, and the empty mask for any other number. The
// separator may be 0 for none; one that a date mask would read otherwise is escaped: jj\mmm\maa.
std::string BuildOrderedDateMask(DWORD order, char separator, bool longYear);
// The same for a time: hh:mm:ss, or hhmmss for none.
std::string BuildClockMask(char separator);

// Reads the user's locale into the settings of locale_settings.h, and derives from them every
// standard mask but that of kFormatDouble. Nothing in the library calls it: the host does. In the
// United States it gives:
//
//   integers                 0             texts        @
//   decimals, currencies     0.####        short dates  mm/jj/aa
//   amounts, quantities      #,##0.00      long dates   mm/jj/aaaa
//   time spans               hh:mm:ss      times        hh:mm:ssAM;hh:mm:ssPM
//
// A thousands separator that is the decimal point too groups nothing: the user may choose "," for
// both. Every separator and designator goes into the masks as itself, escaped where the mask
// would read it otherwise: with the decimal point ";", numbers are 0\;####. A locale without a
// decimal point has no decimals: numbers are 0, amounts #,###,##0.
//
// When memory runs out, throws std::bad_alloc; the masks set until then stay, and a later call sets
// them all again.
void BuildLocaleFormats();
// The same from any locale.
void BuildFormatsFromLocale(LCID locale);

}  // namespace QzWUtil
