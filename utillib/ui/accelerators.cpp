/*
 * Copies accelerator tables into record tables of ACCEL entries in global memory and back, so that
 * they can be merged and searched there. A failed conversion gives null, and a failed merge gives
 * back the second table.
 */
#include "utillib/ui/accelerators.h"

#include <cstring>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/memory/global_memory.h"
#include "corelib/memory/record_table.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

static_assert(sizeof(ACCEL) == 6);

// Hands `use` the entries of a table that has some, as an array and its length.
template <class F>
void WithEntries(HGLOBAL table, const F& use) {
  auto* entries = static_cast<ACCEL*>(TableLockRecord(table, 0));
  if (entries) use(entries, TableGetCount(table));
  TableUnlock(table);
}

void Convert(HACCEL accelerators, CGLOBALHANDLE& table) {
  table.Attach(AccelTableToTable(accelerators));
  RaiseIfNull(table.Get());
}

void AppendNoInvertEntries(CGLOBALHANDLE& table, HGLOBAL source) {
  ACCEL entry;
  for (long i = 0; TableGet(source, i, &entry) == 0; ++i) {
    if (!(entry.fVirt & FNOINVERT)) continue;
    // TableAppend may put another handle into `grown`, so the owner lets go of the old one first.
    // It takes the result back before RaiseError, so that a failure does not leave the table
    // without an owner.
    HGLOBAL grown = table.Detach();
    const short code = TableAppend(&grown, &entry);
    table.Attach(grown);
    RaiseError(code);
  }
}

}  // namespace

HGLOBAL AccelTableToTable(HACCEL accelerators) {
  CGLOBALHANDLE table;
  const FAILINFO failure = Guard([&] {
    RaiseIfNull(accelerators);
    const int count = CopyAcceleratorTableA(accelerators, nullptr, 0);
    RaiseIfZero(count);
    table.Attach(TableCreate(sizeof(ACCEL), count));
    RaiseIfNull(table.Get());
    WithEntries(table.Get(), [&](ACCEL* entries, long length) {
      CopyAcceleratorTableA(accelerators, entries, length);
    });
  });
  return failure.Failed() ? nullptr : table.Detach();
}

HACCEL TableToAccelTable(HGLOBAL table) {
  HACCEL accelerators = nullptr;
  Guard([&] {
    if (TableGetRecordSize(table) != sizeof(ACCEL)) return;
    WithEntries(table, [&](ACCEL* entries, long length) {
      accelerators = CreateAcceleratorTableA(entries, length);
    });
  });
  return accelerators;
}

// The result holds all entries of `first`, then those of `second` that have FNOINVERT: 3 entries
// and 4, of which 2 have the flag, make 5. Duplicates are kept. Two nulls give null.
HACCEL MergeAccelerators(HACCEL first, HACCEL second) {
  CGLOBALHANDLE merged;
  CGLOBALHANDLE candidates;
  const FAILINFO failure = Guard([&] {
    if (first) {
      Convert(first, merged);
    } else {
      merged.Attach(TableCreate(sizeof(ACCEL), 0));
    }
    if (second) {
      Convert(second, candidates);
      AppendNoInvertEntries(merged, candidates.Get());
    }
  });
  // When both handles are the same, the table is destroyed once, by the later call, or survives as
  // the returned `second` after a failure.
  if (first && first != second) DestroyAcceleratorTable(first);
  if (failure.Failed()) return second;
  if (second) DestroyAcceleratorTable(second);
  return TableToAccelTable(merged.Get());
}

bool FindAccelerator(HACCEL accelerators, WORD command, WORD* key, WORD* flags) {
  const CGLOBALHANDLE table(AccelTableToTable(accelerators));
  ACCEL entry;
  for (long i = 0; TableGet(table.Get(), i, &entry) == 0; ++i) {
    if (entry.cmd != command) continue;
    if (key) *key = entry.key;
    // Copies the first two bytes of the entry: fVirt is the low one, and the high one is padding.
    if (flags) std::memcpy(flags, &entry, sizeof(*flags));
    return true;
  }
  return false;
}

}  // namespace QzWUtil
