// Numbers and amounts in words, as on a cheque. The words come from the "STR#" lists 10 to 32 of
// the host's modules (see word_lists.h); a missing one is left out.
//
// `output` must hold 256 bytes. What does not fit is cut.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr size_t kMaxWordsLength = 255;

// The languages that can be written. Any other has no words.
inline constexpr WORD kLcidFrench = 1036;
inline constexpr WORD kLcidBelgianFrench = 2060;  // written as in France
inline constexpr WORD kLcidEnglish = 2057;
inline constexpr WORD kLcidDutch = 2067;
inline constexpr WORD kLcidSpanish = 1034;
inline constexpr WORD kLcidPortuguese = 2070;

// The language of an amount that names none; kLcidFrench at first. For use from one thread.
WORD GetDefaultLcid();
void SetDefaultLcid(WORD lcid);

// Rounds the value (see QzCore::RoundDecimals), drops its sign and writes it with a capital: 12.5
// with 2 decimals gives "Douze euros, cinquante centimes". The comma there is the decimal
// separator; with a separator of 0 there are no decimals. The names are those of the currency (see
// currencies.h), and an LCID of 0 is the default one. An amount that is zero once rounded, within
// 1e-5 as QzCore::CompareDoubles takes it, gives the empty text: with 5 decimals 0.00001 and
// 0.000012 have no words, while 0.000015, rounded to 0.00002, has those of 2. NaN and infinity give
// the empty text too, and so does a magnitude beyond QzCore::kMaxRounded (99999999999999.98), which
// rounding cannot keep: the greatest amount written is that one, to two decimals, or
// 100000000000000 without them.
// The fraction is its first six decimals, as printf rounds them; any further ones count as zeros.
// The decimals count the digits of its number, at least two with the name of a sub-unit, which is a
// hundredth: 12.5 has five hundred with 3 decimals, and fifty with 1 and a currency. Without its
// leading zeros that number has words up to 15 digits (see NumberToWords). So with 16 to 20
// decimals a fraction has words only when its first (decimals - 15) decimals are zeros: with 16,
// 1.000001 counts ten billion and 1.5 has no words. From 21 decimals on no fraction has words. An
// amount whose fraction has none is the empty text.
void AmountToWords(double value, short decimals, char decimalSeparator, WORD currency, WORD lcid,
                   char* output);

// Appends the words for a text of digits to the text in `output`, then removes one blank from its
// end. Zero has no words, nor has a text with anything but digits, nor one of more than 15
// significant digits: the groups are named up to the trillions, and the first digits of a longer
// number would spell another. Leading zeros are ignored.
void NumberToWords(WORD lcid, char* output, const char* digits);

// Whether the text has at least seven characters, of which the last six are "0".
bool EndsWithSixZeros(const char* text);

}  // namespace QzWUtil
