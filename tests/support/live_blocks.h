#pragma once

#include "corelib/platform/find_export.h"
#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"

// For a scope, counts the blocks that the test program takes from the C runtime's heap and has not
// given back. The libraries, the C++ runtime and the test framework are all linked into the
// program, so their allocations count too: check nothing between two readings.
class CLIVEBLOCKS {
 public:
  CLIVEBLOCKS() { Live = 0; }

  long Count() const { return Live; }

 private:
  static void* Allocate(size_t size) { return Taken(RealMalloc(size)); }
  static void* AllocateZeroed(size_t count, size_t size) { return Taken(RealCalloc(count, size)); }
  static void* Reallocate(void* block, size_t size) {
    void* const moved = RealRealloc(block, size);
    if (!block) return Taken(moved);
    if (size == 0) --Live;  // the runtime frees the block then, and returns null
    return moved;
  }
  static void Release(void* block) {
    if (block) --Live;
    RealFree(block);
  }
  static void* Taken(void* block) {
    if (block) ++Live;
    return block;
  }

  static HMODULE Runtime() { return GetModuleHandleA("msvcrt.dll"); }

  static inline long Live;
  static inline auto* const RealMalloc = QzCore::FindExport<void*(size_t)>(Runtime(), "malloc");
  static inline auto* const RealCalloc =
      QzCore::FindExport<void*(size_t, size_t)>(Runtime(), "calloc");
  static inline auto* const RealRealloc =
      QzCore::FindExport<void*(void*, size_t)>(Runtime(), "realloc");
  static inline auto* const RealFree = QzCore::FindExport<void(void*)>(Runtime(), "free");

  CIMPORTHOOK Malloc{ProgramModule(), "malloc", Allocate};
  CIMPORTHOOK Calloc{ProgramModule(), "calloc", AllocateZeroed};
  CIMPORTHOOK Realloc{ProgramModule(), "realloc", Reallocate};
  CIMPORTHOOK Free{ProgramModule(), "free", Release};
};

// How many blocks `count` calls of `action` leave behind, after a first call that may set up what
// stays for the program's life.
template <class ACTION>
long BlocksLeftBy(int count, const ACTION& action) {
  action();
  const CLIVEBLOCKS blocks;
  for (int i = 0; i < count; ++i) action();
  return blocks.Count();
}
