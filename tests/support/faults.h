// Real structured exceptions.
#pragma once

#include "corelib/platform/windows.h"

inline void FaultInOwnCode() {
  int* volatile nowhere = reinterpret_cast<int*>(16);
  *nowhere = 1;
}

inline void FaultInSystemLibrary() { GetSystemTime(reinterpret_cast<SYSTEMTIME*>(16)); }

inline void RaiseAccessViolation() { RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr); }
