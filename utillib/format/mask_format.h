// Writes a number, a text, a date or a time as a mask says. For use from one thread.
//
// A mask has up to three sections separated by ";". "\" makes the next character plain, and so is
// every character without a meaning below. A null or empty mask, or "Standard", stands for the
// standard mask of the format id (see BuildLocaleFormats).
//
// Numbers. The sections serve positive numbers, negative numbers and zero (within 1e-5); the first
// stands in for a missing one, and then writes a minus sign after its prefix.
//
//   0   a digit, always written        # ##0,00       1234.5    1 234,50
//   #   a digit, when it counts        0.## kg        2         2 kg
//   /   see mask_directive.h           0.00;(0.00)    -5        (5.00)
//
// The separators are those of the mask, not of the locale. Of two different ones, the first
// separates the groups and the second is the decimal point. One that is alone is the decimal point
// (so #,##0 has three decimals), unless it is a blank or is repeated; a blank made plain by "\" is
// a point like any other character (0\ 00). Numbers are rounded as printf does. NaN and infinity
// give the empty text. Any other number is written whole, whatever its size and the decimals asked
// for, and then cut as any result: the largest double takes 309 digits.
//
// Texts, with the first section only.
//
//   &   the next character             &&-&&          ABCD      AB-CD
//   @   all that remain                !@.            ABCD      BCD.
//   !   skips a character              @/C39          AB        *AB*
//   /   see mask_directive.h
//   [   a barcode group: [:,A,K,=,U,:,#] writes the EAN-13 or EAN-8 that the next 13 or 8
//       characters of the text form, the EAN-13 first, with these font characters (in the order of
//       EncodeEan13; the last is optional); otherwise it writes nothing and takes nothing from the
//       text. What follows the code is for the rest of the mask, as for "&": [:,A,K,=,U,:] &&
//       writes an EAN-8 and the 2-digit add-on typed after it, and two groups write two codes typed
//       together.
//
// Dates, with the first section only. The day and the month are first brought into 1 to 31 and 1
// to 12; the names are those of the user's locale.
//
//   j, jj   the day          jjj, jjjj   the short and the full name of the weekday
//   m, mm   the month        mmm, mmmm   its short and its full name
//   a, aa   the year within its century      aaaa   the whole year
//
// Times and time spans: h, m and s, doubled for two digits. With a second section a time of day is
// on a 12-hour clock, and that section serves from noon on: hh:mmAM;hh:mmPM gives 00:30AM, 12:30PM
// and 01:30PM. A negative span has a minus sign before its first field.
#pragma once

#include "corelib/platform/windows.h"
#include "utillib/format/format_id.h"

namespace QzWUtil {

// `value` points at what the format id says; a null pointer or an unknown id gives the empty text.
// `output` must hold `maximum` bytes, and is returned; nothing is written when that is 0 or less.
// A longer result is cut, unless that would cut a barcode: it is then the empty text. So is the
// barcode of a text of more than 255 characters, which would stand for its beginning only. A text
// that a directive leaves as it is (an EAN directive over what is no EAN) is cut like any other.
// When memory runs out, the result is the empty text.
char* FormatWithMask(const char* mask, const void* value, WORD formatId, char* output,
                     short maximum);

inline constexpr short kShortFormatSize = 32;

// `output` must hold 32 bytes.
inline char* FormatWithMaskShort(const char* mask, const void* value, WORD formatId, char* output) {
  return FormatWithMask(mask, value, formatId, output, kShortFormatSize);
}

// Writes a number with one section. With `ownNegativeSection` the section shows the sign itself,
// and no minus sign is added. The format id gives the currency of an amount in words. When memory
// runs out, the result is the empty text.
void FormatNumberWithMask(const char* section, double value, WORD formatId, char* output,
                          short maximum, bool ownNegativeSection);

}  // namespace QzWUtil
