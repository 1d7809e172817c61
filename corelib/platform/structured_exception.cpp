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
  explicit CFINALLYFRAME(CACTIONREF cleanup)
      : CSEHFRAME(&OnException), Cleanup(cleanup), State(GetExceptionState()) {}
  ~CFINALLYFRAME() { CleanUpOnce(); }

 private:
  // A structured exception leaves the C++ runtime's books as the handlers inside the body left
  // them, which the guard puts right only afterwards. The clean-up sees them as they were when the
  // body began, as it would after a C++ exception: its handler's exception, not one inside it.
  static EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* record, CSEHFRAME* frame,
                                                   CONTEXT*, void*) {
    if (!IsUnwinding(*record)) return ExceptionContinueSearch;
    auto* const finally = static_cast<CFINALLYFRAME*>(frame);
    EXCEPTIONSTATE& state = GetExceptionState();
    const EXCEPTIONSTATE now = state;
    state = finally->State;
    finally->CleanUpOnce();
    state = now;
    return ExceptionContinueSearch;
  }

  void CleanUpOnce() {
    if (Done) return;
    Done = true;
    Cleanup();
  }

  CACTIONREF Cleanup;
  const EXCEPTIONSTATE State;  // when the body began
  bool Done = false;
};

// Whether the calling thread's stack has `room` bytes left below this frame.
bool HasStackRoom(size_t room) {
  MEMORY_BASIC_INFORMATION stack{};
  if (VirtualQuery(&stack, &stack, sizeof stack) == 0) return false;
  const auto* const end = static_cast<const BYTE*>(stack.AllocationBase);
  return reinterpret_cast<const BYTE*>(&stack) - end >= static_cast<ptrdiff_t>(room);
}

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
  Leaving = false;
  Freeing = false;
  Overflowed = false;
  Running = true;
  TryFinally(body, [this] { Running = false; });
  return true;
}

void CSETRANSLATORGUARD::Run(CACTIONREF body) {
  const CEXCEPTIONSTATEMARK before;
  Mark = &before;
  if (RunsToItsEnd(body)) return;

  // The overflow used up the stack's guard page. Without a new one, the next would end the host.
  if (Overflowed) _resetstkoflw();

  EXCEPTION_POINTERS pointers{&Record, &Context};
  Translator(Record.ExceptionCode, &pointers);
  std::terminate();
}

EXCEPTION_DISPOSITION __cdecl CSETRANSLATORGUARD::OnException(EXCEPTION_RECORD* record,
                                                              CSEHFRAME* frame, CONTEXT* context,
                                                              void*) {
  auto* guard = static_cast<CSETRANSLATORGUARD*>(frame);
  if (IsUnwinding(*record)) return ExceptionContinueSearch;
  const bool overflow = record->ExceptionCode == EXCEPTION_STACK_OVERFLOW;

  // One in a destructor of what the first one abandoned comes back here, nested, and ends their
  // work. The destructor may have been in a handler of its own: the runtime's books go back again,
  // and what is left is lost. `body` has ended by then, and with it `Running`.
  if (guard->Freeing) {
    guard->Overflowed |= overflow;
    guard->Mark->GoBack(false);
    UnwindTo(frame, record);
    __builtin_longjmp(guard->ResumePoint, 1);
  }

  if (guard->Leaving) {
    // One in a clean-up of `body` while the first one unwinds it: the first is what comes out, and
    // the clean-ups that are left run from here.
    guard->Overflowed |= overflow;
  } else {
    if (!guard->Running) return ExceptionContinueSearch;
    guard->Record = *record;
    guard->Context = *context;
    guard->Overflowed = overflow;
    guard->Leaving = true;
  }
  // The clean-ups of `body` first, as the locals of a handler go before its exception.
  UnwindTo(frame, record);
  guard->Leaving = false;
  // A fault in a handler, or in a destructor during unwinding, abandons a C++ exception. Left on
  // the runtime's books, it would be taken for the one that our caller is handling, and its memory
  // would be lost. It goes now, while the frames that it may use still stand.
  guard->Freeing = true;
  guard->Mark->GoBack(!guard->Overflowed && HasStackRoom(kFreeingStackRoom));
  guard->Freeing = false;
  __builtin_longjmp(guard->ResumePoint, 1);
}

[[gnu::noipa]] void TryFinally(CACTIONREF body, CACTIONREF cleanup) {
  CFINALLYFRAME frame(cleanup);
  CallOutOfLine(body);
}

}  // namespace QzCore
