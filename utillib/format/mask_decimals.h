// The decimals of a number mask (see mask_format.h). These functions look at the first section
// only. When memory runs out, each gives what it gives for a mask without a decimal point, and a
// mask to be changed stays as it is.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// The digit places that follow the decimal "." or ","; 0 when the mask has no such point. A point
// made plain by "\" counts too when the number is written with it, as the ";" of 0\;00: 2.
WORD GetMaskDecimals(const char* mask);

// The index of the decimal point, -1 when there is none. The lone blank of # ##0 counts as one
// here, although it is written as a group separator.
short FindMaskDecimalPoint(const char* mask);
// That character, 0 when there is none.
char GetMaskDecimalPoint(const char* mask);
// Replaces that character, when there is one, by `point` as MaskDecimalPoint writes it (see
// standard_formats.h): any but "." and "," made plain by a "\", unless one stands there already.
// `mask` must then hold at least 32 bytes; a mask of 31 characters or more, which has no room for
// the "\", stays as it is. A 0 cuts the mask there.
void SetMaskDecimalPoint(char* mask, char point);

// Removes the last digit places, or appends "0"s, so that the mask has that many decimals: from 0
// to 6, the nearest for any other count. An empty mask or "Standard" first becomes the standard
// mask of kFormatAmount. A "." or "," is never removed (0.00 becomes 0.), but a point made plain
// reads as one only before a digit place, so it goes with the last decimal: 0\;00 becomes 0. A
// lone group separator left before the places would then read as the point, and is written twice
// as BuildNumberMask does: #,##0\;00 becomes #,###,##0. A point that has to be added is the
// locale's, made plain as MaskDecimalPoint does, or "." when that is not known or groups digits.
//
// `mask` must hold at least 32 bytes. A mask without digit places, or one that would grow beyond
// 31 characters, keeps its decimals.
void SetMaskDecimals(char* mask, short decimals);

}  // namespace QzWUtil
