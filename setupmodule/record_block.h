#pragma once

#include <optional>

#include "corelib/memory/global_memory.h"

// A record in a moveable global block, locked for as long as it exists.
template <class RECORD>
class CRECORDBLOCK {
 public:
  // Replaces the block with one of zeros, which is a record of empty texts. False when memory is
  // short; there is then no block.
  bool Allocate() {
    Free();
    Memory.Attach(GlobalAlloc(GHND, sizeof(RECORD)));
    if (!Lock.emplace(Memory.Get()).Get()) Free();
    return Exists();
  }

  void Free() {
    Lock.reset();
    Memory.Free();
  }

  bool Exists() const { return Lock.has_value(); }

  // The block must exist.
  RECORD* operator->() const { return static_cast<RECORD*>(Lock->Get()); }
  RECORD& operator*() const { return *operator->(); }

 private:
  QzCore::CGLOBALHANDLE Memory;
  std::optional<QzCore::CGLOBALLOCK> Lock;
};
