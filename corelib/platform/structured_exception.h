// What GCC lacks for structured exceptions (access violations, divisions by zero,
// RaiseException): _set_se_translator and __finally.
//
// Both are made of records in the thread's own handler chain. Nothing process-wide is installed,
// so a fault outside them reaches the host's handlers as if this library were not there.
//
// A structured exception leaves the faulting code WITHOUT running the destructors of its locals.
// Whatever must be released after a fault belongs outside the guarded body, or in a TryFinally.
#pragma once

#include "corelib/platform/action_ref.h"
#include "corelib/platform/windows.h"

namespace QzCore {

class CEXCEPTIONSTATEMARK;

// Turns a structured exception into a C++ exception, by throwing it. It must not return.
using SETRANSLATOR = void (*)(unsigned int code, EXCEPTION_POINTERS* pointers);

// A record at the head of the calling thread's handler chain for as long as it lives. The system
// wants the records in stack order, so it must be a local, and the only one of its function.
class CSEHFRAME {
 public:
  CSEHFRAME(const CSEHFRAME&) = delete;
  CSEHFRAME& operator=(const CSEHFRAME&) = delete;

 protected:
  // `frame` is the address of the CSEHFRAME.
  using HANDLER = EXCEPTION_DISPOSITION(__cdecl*)(EXCEPTION_RECORD* record, CSEHFRAME* frame,
                                                  CONTEXT* context, void* dispatcher);

  explicit CSEHFRAME(HANDLER handler) noexcept;
  ~CSEHFRAME();

 private:
  // The system reads these two.
  void* Previous;
  HANDLER Handler;
};

// Makes `translator` the thread's translator for its scope, and brings the previous one back
// however the scope is left. Entry points use it through Guard (corelib/failure/guard.h).
class CSETRANSLATORGUARD : private CSEHFRAME {
 public:
  explicit CSETRANSLATORGUARD(SETRANSLATOR translator) noexcept;

  // Runs `body`. A structured exception that nothing inside it handles comes out of this call as
  // what the translator throws. First the TryFinally clean-ups inside `body` run, innermost first;
  // then the C++ exceptions that it cut short inside `body`, in a handler or being unwound, are
  // destroyed and freed, while the frames of `body` still stand, so that the clean-ups of a handler
  // still see its exception, and an exception's destructor the frames that it may use. The
  // caller's own are left as they were. After a stack overflow, or with less than
  // kFreeingStackRoom bytes of stack left where the fault is handled (a little below it), they are
  // dropped unfreed, as their destructors could not run safely on what is left. A structured
  // exception in one of those destructors ends the freeing, and leaves the rest unfreed; one in a
  // clean-up ends that clean-up, and the others still run. Either way the first one is what comes
  // out, and the C++ runtime's books are as they were before `body`.
  void Run(CACTIONREF body);

  static constexpr size_t kFreeingStackRoom = 64 * 1024;

 private:
  bool RunsToItsEnd(CACTIONREF body);
  static EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* record, CSEHFRAME* frame,
                                                   CONTEXT* context, void* dispatcher);

  SETRANSLATOR Translator;
  const CEXCEPTIONSTATEMARK* Mark = nullptr;  // of the state before `body`
  bool Running = false;
  bool Leaving = false;     // `body`, running its clean-ups after the first structured exception
  bool Freeing = false;     // what the first structured exception abandoned
  bool Overflowed = false;  // the stack, in that exception or in one while freeing
  void* ResumePoint[5];
  EXCEPTION_RECORD Record;
  CONTEXT Context;
};

// Runs `body`, then `cleanup`: after a return, a C++ exception or a structured exception that is
// handled further out. `cleanup` must not throw. After a structured exception it sees the C++
// exceptions being handled as they were when `body` began.
void TryFinally(CACTIONREF body, CACTIONREF cleanup);

}  // namespace QzCore
