#pragma once

#include "corelib/platform/find_export.h"
#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"

// For a scope, the test program's allocations fail once that many more have been made. The test
// framework allocates too, so check nothing inside the scope.
class CSCARCEMEMORY {
 public:
  explicit CSCARCEMEMORY(int allocations) { AllocationsLeft = allocations; }

  // Whether an allocation has failed in the scope so far.
  bool Refused() const { return AllocationsLeft < 0; }

 private:
  static void* Allocate(size_t size) { return AllocationsLeft-- > 0 ? RealMalloc(size) : nullptr; }

  static inline int AllocationsLeft;
  static inline auto* const RealMalloc =
      QzCore::FindExport<void*(size_t)>(GetModuleHandleA("msvcrt.dll"), "malloc");

  CIMPORTHOOK Hook{ProgramModule(), "malloc", Allocate};
};
