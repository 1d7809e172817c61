// Numbers as users write them. A null text is the empty text, and one that holds no number reads
// as 0.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// -1, 0 or 1; 0 when the two are within a tenth of the last decimal (0.001 for 2 decimals).
short CompareDoublesAt(double a, double b, short decimals);

// The value in the standard mask of the format id; the empty text for zero (within 1e-5), and
// for an id that is not that of a number. `output` must hold 32 bytes, and is returned.
char* DoubleToText(double value, WORD formatId, char* output);

// "2.10.3" gives 2 << 16 | 10. Both numbers are read as atoi reads them; a minor number beyond 16
// bits runs into the major one.
DWORD ParseVersion(const char* text);

// Takes the last comma for the decimal point; a point serves too.
double ParseDecimalComma(const char* text);

// "12,5%" gives 12.5. A text that IsNumberOrPercentText refuses gives 0.
double ParsePercent(const char* text);

// When GetDecimalSeparator is ".", the last comma becomes a point; otherwise the last point becomes
// a comma. Returns `text`.
char* FixDecimalSeparator(char* text);

}  // namespace QzWUtil
