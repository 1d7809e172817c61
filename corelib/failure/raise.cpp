#include "corelib/failure/raise.h"

namespace QzCore {

void RaiseErrorMsg(short code, WORD messageId) {
  if (code != 0) throw FAILINFO(code, messageId);
}

void RaiseError(short code) { RaiseErrorMsg(code, static_cast<WORD>(code)); }

void Raise(short code) { throw FAILINFO(code, static_cast<WORD>(code)); }

void RaiseWithText(WORD code, const char* text) {
  if (code != 0) throw FAILINFO(code, code, FAILINFO::kFormattedText, 0, text);
}

void RaiseWithTextParam(WORD code, WORD param, const char* text) {
  if (code != 0) throw FAILINFO(code, code, FAILINFO::kTextWithParam, param, text);
}

void RaiseUnlessZeroOrOne(short code) {
  if (code != 1) RaiseError(code);
}

void RaiseIfZero(DWORD value) {
  if (value == 0) RaiseErrorMsg(kErrorUnspecified, 0);
}

void RaiseIfNonZero(DWORD value) {
  if (value != 0) RaiseErrorMsg(kErrorUnspecified, 0);
}

void RaiseIfNull(const void* pointer) {
  if (!pointer) RaiseError(kErrorOutOfMemory);
}

void RaiseLastError(DWORD result) {
  if (result == 0) RaiseError(SystemErrorToCode(GetLastError()));
}

void RaiseSystemError(DWORD error) {
  if (LOWORD(error) != 0) throw FAILINFO(error);
}

void TranslateSeException(unsigned int code, EXCEPTION_POINTERS*) {
  throw FAILINFO(static_cast<DWORD>(code));
}

}  // namespace QzCore
