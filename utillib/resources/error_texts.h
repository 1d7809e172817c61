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
// stand for the code. It is then a format for wvsprintfA, whose placeholders the caller's arguments
// must match; a "%" in the value of one of its macros starts a placeholder too. A system message is
// used as it is; when the system has none, string 65535 stands in.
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
// formatted text would be; the last characters of a number that the cut falls in are as the
// platform's formatter writes them. `value`, which may be null, gets the record's value. Returns 0
// when a record was found, even if its string is missing; otherwise -1, with an empty text.
// Raises nothing.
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
