// A record table is an array of fixed-size records in one block of global memory, so that it
// travels, and is copied, as one handle:
//
//   offset 0  u16  unused
//          2  u32  number of records
//          6  u16  size of a record, never 0
//          8       the records, numbered from 0
//
// There is no spare room: every change of the count resizes the block, and the functions that take
// an HGLOBAL* store its new handle there. A record passed to them must not lie in the table.
//
// Nothing here raises. A `short` result is 0 or one of:
//   kErrorBadMemoryBlock  a bad block: null, not lockable, or smaller than its header says
//   kErrorOutOfRange      an index that names no record
//   kErrorOutOfMemory     the block could not be resized; the table is unchanged
#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// A moveable table of `count` zeroed records. Null when `recordSize` is 0 or memory is short.
[[nodiscard]] HGLOBAL TableCreate(WORD recordSize, DWORD count) noexcept;
// With the caller's GlobalAlloc flags, which decide whether the records are zeroed.
[[nodiscard]] HGLOBAL TableCreateEx(DWORD flags, WORD recordSize, DWORD count) noexcept;
short TableFree(HGLOBAL table) noexcept;

// For a bad block these give -1, 0xFFFF and 0xFFFFFFFF. The byte size includes the header.
long TableGetCount(HGLOBAL table) noexcept;
WORD TableGetRecordSize(HGLOBAL table) noexcept;
DWORD TableGetByteSize(HGLOBAL table) noexcept;

short TableGet(HGLOBAL table, long index, void* record) noexcept;
short TableSet(HGLOBAL table, long index, const void* record) noexcept;

// Inserts before `index`, which may be the count.
short TableInsert(HGLOBAL* table, long index, const void* record) noexcept;
short TableAppend(HGLOBAL* table, const void* record) noexcept;
// The record is gone even when the result is kErrorOutOfMemory.
short TableRemove(HGLOBAL* table, long index) noexcept;
// Adds zeroed records, or cuts the last ones.
short TableSetCount(HGLOBAL* table, DWORD count) noexcept;

// The lowest index from `from` to `to`, both included, of a record that starts with the key; -1
// when there is none. A negative `from` is the first record and a negative `to` the last. A key
// longer than a record matches none.
long TableFind(HGLOBAL table, long from, long to, WORD keyLength, const void* key) noexcept;

short TableSwap(HGLOBAL table, long a, long b) noexcept;
// Copies the records from `from` onwards to `to` onwards, as many as fit. The count stays, and so
// does what is not overwritten: on PQRST, (1, 3) gives PSTST and (3, 1) gives PQRQR.
short TableShift(HGLOBAL table, long to, long from) noexcept;

// The address of a record, which the later ones follow; null for a bad block or index. Pair every
// call with one TableUnlock, even a call that gave null.
void* TableLockRecord(HGLOBAL table, long index) noexcept;
// Also gives kErrorBadMemoryBlock while other locks remain.
short TableUnlock(HGLOBAL table) noexcept;

}  // namespace QzCore
