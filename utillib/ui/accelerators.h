// Editing of accelerator tables, by way of record tables (see corelib/memory/record_table.h) whose
// records are ACCEL entries in the same order. Nothing here raises.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// Both leave their argument alive. The caller owns the result, which is null when the argument is
// not a table of at least one entry, or when memory is short.
[[nodiscard]] HGLOBAL AccelTableToTable(HACCEL accelerators);
[[nodiscard]] HACCEL TableToAccelTable(HGLOBAL table);

// Destroys both tables, either of which may be null, and returns one for the caller to destroy: all
// entries of `first`, then those of `second` that have FNOINVERT. Duplicates stay. Null when there
// is no such entry. When the entries cannot be gathered, the result is `second`, intact.
[[nodiscard]] HACCEL MergeAccelerators(HACCEL first, HACCEL second);

// Finds the first entry of `command`. `flags` gets the entry's first two bytes, of which the low
// one is ACCEL::fVirt and the high one padding. Either output may be null.
bool FindAccelerator(HACCEL accelerators, WORD command, WORD* key, WORD* flags);

}  // namespace QzWUtil
