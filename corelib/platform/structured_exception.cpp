#include "corelib/platform/structured_exception.h"

#include <malloc.h>

#include <exception>

#include "corelib/platform/exception_runtime.h"

namespace QzCore {
namespace {

constexpr DWORD kUnwindingFlags = EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND;

bool IsUnwinding(const EXCEPTION_RECORD& record) {
  return (record.ExceptionFlags & kUnwindingFlags) != 0;
}

void* GetChainHead() {
  void* head;
  asm volatile("movl %%fs:0, %0" : "=r"(head) : : "memory");
  return head;
}

void SetChainHead(void* head) { asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory"); }

// Lets every record inside `frame` clean up, and takes it off the chain. On Windows RtlUnwind
// does not preserve the registers that a function must, so the compiler cannot be left to call it.
void UnwindTo(void* frame, EXCEPTION_RECORD* record) {
  auto* unwind = &RtlUnwind;
  asm volatile(
      "pushl %%ebp\n\t"
      "pushl $0\n\t"
      "pushl %1\n\t"
      "pushl $1f\n\t"
      "pushl %0\n\t"
      "call *%2\n"
      "1:\n\t"
      "popl %%ebp"
      : "+c"(frame), "+d"(record), "+a"(unwind)
      :
      : "ebx", "esi", "edi", "memory", "cc");
}

class CFINALLYFRAME : private CSEHFRAME {
 public:
  explicit CFINALLYFRAME(CACTIONREF cleanup) : CSEHFRAME(&OnException), Cleanup(cleanup) {}
  ~CFINALLYFRAME() { CleanUpOnce(); }

 private:
  static EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* record, CSEHFRAME* frame,
                                                   CONTEXT*, void*) {
    if (IsUnwinding(*record)) static_cast<CFINALLYFRAME*>(frame)->CleanUpOnce();
    return ExceptionContinueSearch;
  }

  void CleanUpOnce() {
    if (Done) return;
    Done = true;
    Cleanup();
  }

  CACTIONREF Cleanup;
  bool Done = false;
};

// Out of line, so that the body's records lie deeper in the stack than the caller's.
[[gnu::noipa]] void CallOutOfLine(CACTIONREF body) { body(); }

}  // namespace

CSEHFRAME::CSEHFRAME(HANDLER handler) noexcept : Previous(GetChainHead()), Handler(handler) {
  SetChainHead(this);
}

CSEHFRAME::~CSEHFRAME() { SetChainHead(Previous); }

CSETRANSLATORGUARD::CSETRANSLATORGUARD(SETRANSLATOR translator) noexcept
    : CSEHFRAME(&OnException), Translator(translator) {}

// GCC saves the caller's registers for a __builtin_setjmp only if the way on from the jump ends in
// a return. That is why the translator, which throws, is not called from here.
[[gnu::noipa]] bool CSETRANSLATORGUARD::RunsToItsEnd(CACTIONREF body) {
  if (__builtin_setjmp(ResumePoint) != 0) return false;
  Faulted = false;
  Running = true;
  TryFinally(body, [this] { Running = false; });
  return true;
}

void CSETRANSLATORGUARD::Run(CACTIONREF body) {
  const CEXCEPTIONSTATEMARK before;
  Mark = &before;
  if (RunsToItsEnd(body)) return;

  // The overflow used up the stack's guard page. Without a new one, the next would end the host.
  if (Record.ExceptionCode == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();

  EXCEPTION_POINTERS pointers{&Record, &Context};
  Translator(Record.ExceptionCode, &pointers);
  std::terminate();
}

EXCEPTION_DISPOSITION __cdecl CSETRANSLATORGUARD::OnException(EXCEPTION_RECORD* record,
                                                              CSEHFRAME* frame, CONTEXT* context,
                                                              void*) {
  auto* guard = static_cast<CSETRANSLATORGUARD*>(frame);
  if (IsUnwinding(*record) || !guard->Running) return ExceptionContinueSearch;

  // A fault in one of the destructors below comes back here, nested, and ends their work.
  if (!guard->Faulted) {
    guard->Faulted = true;
    guard->Record = *record;
    guard->Context = *context;
    // A fault in a handler, or in a destructor during unwinding, abandons a C++ exception. Left on
    // the runtime's books, it would be taken for the one that our caller is handling, and its
    // memory would be lost. It goes now, while the frames that it may use still stand.
    guard->Mark->GoBack(record->ExceptionCode != EXCEPTION_STACK_OVERFLOW);
  }
  UnwindTo(frame, record);
  __builtin_longjmp(guard->ResumePoint, 1);
}

[[gnu::noipa]] void TryFinally(CACTIONREF body, CACTIONREF cleanup) {
  CFINALLYFRAME frame(cleanup);
  CallOutOfLine(body);
}

}  // namespace QzCore
