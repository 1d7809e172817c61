#include "tests/sweep/sweep.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <typeinfo>

#include "corelib/failure/guard.h"
#include "corelib/text/format_string.h"

using namespace QzCore;

namespace {

constexpr DWORD kHangMilliseconds = 30'000;

// The call under way.
const char* rowName;
const CINPUT* rowInput;
std::atomic<DWORD> callNumber = 0;  // 0 between rows

// The first thing that went wrong in it.
DWORD faultCode;
const void* faultAddress;
const std::type_info* thrownType;

// A vectored handler runs before any guard.
LONG CALLBACK NoteFault(EXCEPTION_POINTERS* pointers) {
  if (faultCode == 0) {
    faultCode = pointers->ExceptionRecord->ExceptionCode;
    faultAddress = pointers->ExceptionRecord->ExceptionAddress;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

void FaultInsteadOfAbort(int) { RaiseException(STATUS_ASSERTION_FAILURE, 0, 0, nullptr); }

DWORD WINAPI WatchForHang(void*) {
  for (;;) {
    const DWORD before = callNumber;
    Sleep(kHangMilliseconds);
    if (before == 0 || callNumber != before) continue;
    std::printf("%s hangs%s\n", rowName, rowInput->Describe().c_str());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  }
}

}  // namespace

// The linker sends every throw of the program here.
extern "C" [[noreturn]] void __real___cxa_throw(void*, std::type_info*, void (*)(void*));
extern "C" void __wrap___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
  if (!thrownType && *type != typeid(FAILINFO)) thrownType = type;
  __real___cxa_throw(object, type, destroy);
}

void Sweep(const char* name, CINPUT& in, CACTIONREF call) {
  static const HANDLE watchdog = CreateThread(nullptr, 0, WatchForHang, nullptr, 0, nullptr);
  static DWORD calls = 0;
  REQUIRE(watchdog);

  rowName = name;
  rowInput = &in;
  faultCode = 0;
  thrownType = nullptr;
  void* const handler = AddVectoredExceptionHandler(TRUE, NoteFault);
  const auto onAbort = std::signal(SIGABRT, FaultInsteadOfAbort);
  for (int round = 0; round < in.GetRounds() && faultCode == 0 && !thrownType; ++round) {
    callNumber = ++calls;
    in.BeginCall(round);
    Guard(call);
  }
  callNumber = 0;
  std::signal(SIGABRT, onAbort);
  RemoveVectoredExceptionHandler(handler);

  std::string finding;
  if (faultCode != 0) FormatString(finding, "faults with %08lX at %p", faultCode, faultAddress);
  if (thrownType) FormatString(finding, "throws %s", thrownType->name());
  CHECK_MESSAGE(finding.empty(), std::string(name), " ", finding, in.Describe());
}
