// Variables with a copy for each thread, in the storage that the loader gives every thread along
// with the module (for a library loaded with LoadLibrary, from Windows Vista on). The compiler's
// own thread_local allocates each copy at its first use, ends the process when that fails, and
// loses a TLS index at every load; these cost nothing of the kind.
//
//   QZ_THREAD_STORAGE int counterTemplate = 0;  // at namespace scope, trivially copyable
//   ThreadCopy(counterTemplate) += 1;           // the calling thread's copy
//
// A thread sees the template's initial value in its copy.
#pragma once

#include "corelib/platform/windows.h"

#define QZ_THREAD_STORAGE [[gnu::section(".tls$QZ")]]

extern "C" {
extern const IMAGE_TLS_DIRECTORY _tls_used;
extern DWORD _tls_index;
}

namespace QzCore {

// The calling thread's copy of a variable declared with QZ_THREAD_STORAGE.
template <class VARIABLE>
VARIABLE& ThreadCopy(VARIABLE& variable) noexcept {
  BYTE** threadBlocks;
  asm("movl %%fs:0x2C, %0" : "=r"(threadBlocks));
  const DWORD offset = reinterpret_cast<DWORD>(&variable) - _tls_used.StartAddressOfRawData;
  return *reinterpret_cast<VARIABLE*>(threadBlocks[_tls_index] + offset);
}

}  // namespace QzCore
