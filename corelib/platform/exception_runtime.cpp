#include "corelib/platform/exception_runtime.h"

#include <cxxabi.h>
#include <unwind.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "corelib/platform/thread_storage.h"
#include "corelib/platform/windows.h"

// A label in the section of the unwind tables. The section's name would not do to find it: the
// linker may move a name that long out of the image.
asm(".section .eh_frame,\"dr\"\n"
    "_QzCoreUnwindTablesMark:\n"
    ".text");

// The guard keeps the runtime's state itself (__cxa_get_globals below) and watches its throws and
// catches, and both hold only for the runtime linked into the module: the runtime's DLLs keep a
// state of their own, and unwind out of sight. They lack these two names, so that a link with them
// fails here, in a section whose name says what the link lacks.
asm(".section \".rdata$QzCore_needs_-static-libgcc_-static-libstdc++\",\"dr\"\n"
    "_QzCoreStaticRuntimeCheck:\n"
    ".long __ZN10__cxxabiv119__terminate_handlerE, ___frame_state_for\n"
    ".text");

extern "C" {
extern const BYTE QzCoreStaticRuntimeCheck[];
extern const BYTE QzCoreUnwindTablesMark[];
extern const BYTE __ImageBase[];
void __register_frame_info(const void* tables, void* registration);
void* __deregister_frame_info(const void* tables);
}

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace QzCore {
namespace {

// The runtime's header of a C++ exception, which lies just before the thrown object, in the layout
// of its ABI for this processor, up to the unwinder's header that ends it. That of a dependent
// exception (std::rethrow_exception) is the same in the fields read here.
struct CXXHEADER {
  void* Type;
  void* Destroy;
  void* UnexpectedHandler;
  void* TerminateHandler;
  CXXHEADER* NextHandled;
  int Handlers;  // negated while the exception is rethrown
  int HandlerSwitchValue;
  const void* ActionRecord;
  const void* LanguageSpecificData;
  void* CatchTemp;
  void* AdjustedPointer;
};

// Only where the unwinder's header lies. The runtime's allocations give it 8 bytes of alignment,
// not the 16 that its declaration asks for, so it is never read through its type.
struct CXXEXCEPTION {
  CXXHEADER Header;
  _Unwind_Exception Unwinding;
};
constexpr size_t kUnwindingOffset = offsetof(CXXEXCEPTION, Unwinding);

// "GNUCC++" and a last byte that is 0, or 1 for a dependent exception.
constexpr _Unwind_Exception_Class kCxxClassPrefix = 0x474E5543432B2B;

bool IsCxx(const _Unwind_Exception* exception) {
  _Unwind_Exception_Class exceptionClass;
  std::memcpy(&exceptionClass, exception, sizeof exceptionClass);
  return exceptionClass >> 8 == kCxxClassPrefix;
}

_Unwind_Exception* UnwindingOf(CXXHEADER* header) {
  return reinterpret_cast<_Unwind_Exception*>(reinterpret_cast<BYTE*>(header) + kUnwindingOffset);
}

// The runtime keeps no next for an exception of another language: it is handled alone.
CXXHEADER* NextHandled(CXXHEADER* handled) {
  return IsCxx(UnwindingOf(handled)) ? handled->NextHandled : nullptr;
}

// The exceptions that a thread has thrown and not yet caught, outermost first. One thrown while
// another is being unwound is caught before the unwinding goes on, so they come and go as a stack.
struct UNWINDLOG {
  static constexpr unsigned int kCapacity = 16;
  _Unwind_Exception* Exceptions[kCapacity];
  unsigned int Count;
};

QZ_THREAD_STORAGE EXCEPTIONSTATE exceptionStateTemplate = {};
QZ_THREAD_STORAGE UNWINDLOG unwindLogTemplate = {};

// Rethrows too: once the handler that rethrows one has ended, the exception is on no other list.
void NoteThrown(_Unwind_Exception* exception) {
  if (!IsCxx(exception)) return;
  UNWINDLOG& log = ThreadCopy(unwindLogTemplate);
  const auto end = log.Exceptions + log.Count;
  if (std::find(log.Exceptions, end, exception) != end) return;
  if (log.Count < UNWINDLOG::kCapacity) log.Exceptions[log.Count++] = exception;
}

// Whether `exception` is on the list of those being handled that starts at `handled`.
bool IsHandled(CXXHEADER* handled, const _Unwind_Exception* exception) {
  for (; handled; handled = NextHandled(handled)) {
    if (UnwindingOf(handled) == exception) return true;
  }
  return false;
}

// Also drops the exceptions thrown after it that are still noted: a structured exception handled
// outside any guard may have cut them short.
void NoteCaught(const _Unwind_Exception* exception) {
  UNWINDLOG& log = ThreadCopy(unwindLogTemplate);
  for (unsigned int i = log.Count; i-- > 0;) {
    if (log.Exceptions[i] == exception) {
      log.Count = i;
      return;
    }
  }
}

// Unwinds `exception` with `unwinder`, which returns only when no handler wants it; the caller then
// ends the process.
_Unwind_Reason_Code Unwind(_Unwind_Exception* exception,
                           _Unwind_Reason_Code (*unwinder)(_Unwind_Exception*)) {
  NoteThrown(exception);
  const _Unwind_Reason_Code reason = unwinder(exception);
  NoteCaught(exception);
  return reason;
}

// At each load the runtime sets 18 KB aside, to throw with when memory has run out, and it does not
// give them back by itself. Being built first, this is destroyed after anything that could throw.
struct CRESERVERELEASER {
  ~CRESERVERELEASER() { __gnu_cxx::__freeres(); }
};
[[gnu::init_priority(101)]] CRESERVERELEASER reserveReleaser;

const void* FindUnwindTables() {
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(__ImageBase);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(__ImageBase + dos->e_lfanew);
  const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);
  for (const IMAGE_SECTION_HEADER& section : sections) {
    const BYTE* start = __ImageBase + section.VirtualAddress;
    const BYTE* end = start + section.Misc.VirtualSize;
    if (start <= QzCoreUnwindTablesMark && QzCoreUnwindTablesMark < end) return start;
  }
  return nullptr;
}

}  // namespace

EXCEPTIONSTATE& GetExceptionState() noexcept { return ThreadCopy(exceptionStateTemplate); }

CEXCEPTIONSTATEMARK::CEXCEPTIONSTATEMARK() noexcept
    : State(GetExceptionState()), Handlers(0), Unwound(ThreadCopy(unwindLogTemplate).Count) {
  asm volatile("" : : "r"(QzCoreStaticRuntimeCheck));  // keeps the check in the link
  auto* const innermost = static_cast<CXXHEADER*>(State.Handled);
  if (innermost && IsCxx(UnwindingOf(innermost))) Handlers = innermost->Handlers;
}

void CEXCEPTIONSTATEMARK::GoBack(bool destroyAbandoned) const noexcept {
  EXCEPTIONSTATE& state = GetExceptionState();
  UNWINDLOG& log = ThreadCopy(unwindLogTemplate);
  auto* const innermost = static_cast<CXXHEADER*>(State.Handled);

  // Those caught since lie above the innermost one of the mark. Should it not be found below them,
  // the list is in a state that no handler leaves, and nothing on it is freed.
  auto* const handledNow = static_cast<CXXHEADER*>(state.Handled);
  CXXHEADER* handled = handledNow;
  while (handled && handled != innermost) handled = NextHandled(handled);
  handled = handled == innermost ? handledNow : innermost;

  // A rethrown exception is unwound while its handler still runs, and may be the caller's own:
  // that one belongs to the list of those being handled, and is freed from there or not at all.
  _Unwind_Exception* unwound[UNWINDLOG::kCapacity];
  unsigned int unwoundCount = 0;
  const unsigned int first = std::min(Unwound, log.Count);
  for (unsigned int i = first; i < log.Count; ++i) {
    if (!IsHandled(handledNow, log.Exceptions[i])) unwound[unwoundCount++] = log.Exceptions[i];
  }

  // Back first: the destructors below may throw and catch exceptions of their own.
  state = State;
  if (innermost && IsCxx(UnwindingOf(innermost))) innermost->Handlers = Handlers;
  log.Count = first;
  if (!destroyAbandoned) return;

  try {
    while (handled != innermost) {
      CXXHEADER* const next = NextHandled(handled);
      _Unwind_DeleteException(UnwindingOf(handled));
      handled = next;
    }
    for (unsigned int i = unwoundCount; i-- > 0;) _Unwind_DeleteException(unwound[i]);
  } catch (...) {
    // A destructor that throws ends the freeing: the rest is left alone rather than half-destroyed.
  }
}

CUNWINDTABLES::CUNWINDTABLES() noexcept : Tables(FindUnwindTables()) {
  if (Tables) __register_frame_info(Tables, Registration);
}

CUNWINDTABLES::~CUNWINDTABLES() {
  if (Tables) __deregister_frame_info(Tables);
}

}  // namespace QzCore

// The runtime's own accessors allocate the state at the thread's first throw, abort the process
// when that fails, which is just when we raise "out of memory", and lose a TLS index at every load.
// These replace them.
namespace __cxxabiv1 {

__cxa_eh_globals* __cxa_get_globals() noexcept {
  return reinterpret_cast<__cxa_eh_globals*>(&QzCore::GetExceptionState());
}

__cxa_eh_globals* __cxa_get_globals_fast() noexcept { return __cxa_get_globals(); }

}  // namespace __cxxabiv1

// Where the runtime starts to unwind an exception (a throw, std::rethrow_exception, a rethrow) and
// where it stops (the start of a handler): see CEXCEPTIONSTATEMARK.
extern "C" {

_Unwind_Reason_Code __real__Unwind_RaiseException(_Unwind_Exception* exception);
_Unwind_Reason_Code __real__Unwind_Resume_or_Rethrow(_Unwind_Exception* exception);
void* __real___cxa_begin_catch(void* exception) noexcept;

_Unwind_Reason_Code __wrap__Unwind_RaiseException(_Unwind_Exception* exception) {
  return QzCore::Unwind(exception, __real__Unwind_RaiseException);
}

// `throw;` goes on from here.
_Unwind_Reason_Code __wrap__Unwind_Resume_or_Rethrow(_Unwind_Exception* exception) {
  return QzCore::Unwind(exception, __real__Unwind_Resume_or_Rethrow);
}

void* __wrap___cxa_begin_catch(void* exception) noexcept {
  QzCore::NoteCaught(static_cast<const _Unwind_Exception*>(exception));
  return __real___cxa_begin_catch(exception);
}

}  // extern "C"
