// The raise family. Each function throws a FAILINFO when its condition holds and returns
// otherwise, so a result can be passed to it unexamined:
//
//   RaiseError(TableAppend(table, &record));
//   RaiseLastError(SetEndOfFile(file));
#pragma once

#include "corelib/failure/fail_info.h"

namespace QzCore {

// Raise when `code` is not 0. Unless one is given, the message id is the code.
void RaiseErrorMsg(short code, WORD messageId);
void RaiseError(short code);
void RaiseWithText(WORD code, const char* text);
void RaiseWithTextParam(WORD code, WORD param, const char* text);

// RaiseError for a code that is known not to be 0.
[[noreturn]] void Raise(short code);

void RaiseUnlessZeroOrOne(short code);

// Raise kErrorUnspecified.
void RaiseIfZero(DWORD value);
void RaiseIfNonZero(DWORD value);

// Raises kErrorOutOfMemory.
void RaiseIfNull(const void* pointer);

// Raises the code of GetLastError when `result` is 0. The record's system error stays 0.
void RaiseLastError(DWORD result);

// Raises FAILINFO(error) when the low word of `error` is not 0.
void RaiseSystemError(DWORD error);

// The guard's structured-exception translator: always raises FAILINFO(code).
[[noreturn]] void TranslateSeException(unsigned int code, EXCEPTION_POINTERS* pointers);

}  // namespace QzCore
