#pragma once

#include "corelib/platform/find_export.h"
#include "tests/support/import_hook.h"

// Counts, for a scope, one module's calls of a function of kernel32.dll, and passes them on. Only
// the calls whose arguments COUNTS accepts are counted. The count is kept for the function's type
// and COUNTS together, so only one such scope of them lives at a time.
//
//   const CCOUNTEDCALLS<decltype(lstrcmpiA)> comparisons(ProgramModule(), "lstrcmpiA");
//   ...
//   CHECK(comparisons.Get() <= 25);
struct COUNTSEVERYCALL {
  bool operator()(const auto&...) const { return true; }
};

template <class FUNCTION, class COUNTS = COUNTSEVERYCALL>
class CCOUNTEDCALLS;

template <class RESULT, class... ARGUMENTS, class COUNTS>
class CCOUNTEDCALLS<RESULT WINAPI(ARGUMENTS...), COUNTS> {
 public:
  CCOUNTEDCALLS(HMODULE module, const char* name) : Hook(module, name, Start(name)) {}

  long Get() const { return Count; }

 private:
  using FUNCTION = RESULT WINAPI(ARGUMENTS...);

  static FUNCTION* Start(const char* name) {
    Real = QzCore::FindExport<FUNCTION>(GetModuleHandleA("kernel32.dll"), name);
    Count = 0;
    return &Counted;
  }

  static RESULT WINAPI Counted(ARGUMENTS... arguments) {
    if (COUNTS()(arguments...)) ++Count;
    return Real(arguments...);
  }

  static inline long Count;
  static inline FUNCTION* Real;

  CIMPORTHOOK Hook;
};
