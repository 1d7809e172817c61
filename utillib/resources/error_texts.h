// The message that a user reads for a failure code.
//
// Modules map codes to texts with error tables: RCDATA resources, little-endian, without padding.
//
//   u16  id of the next table of the chain, 0 for none
//   then records, up to the end of the data or the first that has 0 as a bound:
//     i16  lowest code
//     i16  highest code
//     i16  string id; 0 for none, -1 for the system's message (see QzCore::SystemErrorToCode)
//     u32  a value for the caller
//
// The first record of the chain that holds the code and has a string id is used. A chain that comes
// back to one of its tables ends there. Codes 0 and 1 never have a text.
//
// The string is loaded with LoadResString. If its first caret is followed by "C" or "c", the two
// stand for the code. The rest is a format, whose conversions take the caller's arguments in turn:
//
//   %[-][#][0][width][.precision][size]type
//
// with the flags in that order, a size of "l", "h", "w", "I", "I32" or "I64", and a type of c, C,
// d, i, s, S, u, x, X or p. The arguments must match: I64 with d, i, u, x or X takes a 64-bit
// number, p a pointer, any other conversion 32 bits. Each conversion is written as wvsprintfA
// writes it alone, except that "#" asks for the prefix of x, X and p and means nothing elsewhere;
// a character argument of 0 adds nothing. "%%" is a percent sign. A "%" that starts no conversion
// is written as it stands and takes no argument, and the text goes on after it: "%-%#x" with 42
// gives "%-0x2a". A "%" in the value of one of the string's macros starts a conversion too.
//
// A system message is used as it is; when the system has none, string 65535 stands in.
//
// The text is cut after 1023 characters (kMaxErrorText), as wvsprintfA cuts it. A field that would
// go past that point is formatted into the room left, its width and its precision counting at most
// that many characters, and what is still too long is cut. A pointer is written as "%08X" writes
// a number, with the conversion's flags and precision but no other width or size, so its zeros are
// its width: with 1019 characters before it, "%p" with 0xABCDEF ends the text in "ABCD". A prefix
// comes after the blanks that pad a field on the left, is not counted in the width, and is left out
// when no digit would fit after it: with 1020 characters, "%#8x" with 42 ends in " 2a", and "%#x"
// in "0x2". Nothing of the text before the field is lost, whatever the format.
//
// A null module means the registered modules (see QzCore::CRESOURCEMANAGER).
#pragma once

#include <cstdarg>
#include <string>

#include "corelib/failure/fail_info.h"
#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr size_t kMaxErrorText = 1023;

// `text` must hold 1024 bytes, and gets at most 1023 characters and a NUL, however long the
// formatted text would be. `value`, which may be null, gets the record's value. Returns 0 when a
// record was found, even if its string is missing; otherwise -1, with an empty text. Raises
// nothing.
short GetErrorText(HMODULE module, short code, WORD tableId, va_list arguments, char* text,
                   DWORD* value);

// In the functions below a code without a text has an empty one. The parameter before the arguments
// is a 16-bit value: it is declared wider because va_start requires it.

// QzCore::RaiseWithText and QzCore::RaiseWithTextParam with the code's text.
void RaiseErrorText(HMODULE module, WORD code, UINT tableId, ...);
void RaiseErrorTextParam(HMODULE module, WORD code, WORD tableId, UINT param, ...);

// Both search the registered modules, and return `text`. A failure's own message text comes first.
std::string& FormatErrorText(std::string& text, WORD code, UINT tableId, ...);
std::string& GetFailInfoText(std::string& text, const QzCore::FAILINFO& failure, UINT tableId, ...);

}  // namespace QzWUtil
