#include "corelib/memory/record_table.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "corelib/failure/error_codes.h"
#include "corelib/memory/global_memory.h"

namespace QzCore {
namespace {

#pragma pack(push, 1)
struct HEADER {
  WORD Unused;
  DWORD Count;
  WORD RecordSize;
};
#pragma pack(pop)
static_assert(sizeof(HEADER) == 8);

// No larger block is asked for, so that a count always fits a long.
constexpr long long kMaxBlockSize = LONG_MAX;

constexpr long long ByteSize(WORD recordSize, DWORD count) {
  return sizeof(HEADER) + static_cast<long long>(recordSize) * count;
}

// A table's block, locked for a scope. Apart from the checks, its operations need a good block.
class CLOCKEDTABLE {
 public:
  explicit CLOCKEDTABLE(HGLOBAL table) noexcept : Lock(table) {
    auto* header = static_cast<HEADER*>(Lock.Get());
    const SIZE_T blockSize = header ? GlobalSize(table) : 0;
    if (blockSize >= sizeof(HEADER) && header->RecordSize != 0 &&
        ByteSize(header->RecordSize, header->Count) <= blockSize) {
      Header = header;
    }
  }

  bool IsBad() const { return Header == nullptr; }
  // 0 when the block is good and has a record of every index given.
  template <class... INDEX>
  short Check(INDEX... index) const {
    if (IsBad()) return kErrorBadMemoryBlock;
    return ((index >= 0 && index < GetCount()) && ...) ? 0 : kErrorOutOfRange;
  }

  long GetCount() const { return static_cast<long>(Header->Count); }
  void SetCount(long count) { Header->Count = count; }
  WORD GetRecordSize() const { return Header->RecordSize; }
  BYTE* At(long index) const {
    return static_cast<BYTE*>(Lock.Get()) + ByteSize(GetRecordSize(), index);
  }

  // Copies the records from `from` onwards to `to` onwards, as many as fit. Either may be the
  // count.
  void Shift(long to, long from) {
    std::memmove(At(to), At(from), At(GetCount()) - At(std::max(to, from)));
  }

 private:
  CGLOBALLOCK Lock;
  HEADER* Header = nullptr;
};

short Resize(HGLOBAL* table, long long blockSize) {
  if (blockSize > kMaxBlockSize) return kErrorOutOfMemory;
  HGLOBAL resized = GlobalReAlloc(*table, static_cast<SIZE_T>(blockSize), GHND);
  if (!resized) return kErrorOutOfMemory;
  *table = resized;
  return 0;
}

}  // namespace

HGLOBAL TableCreate(WORD recordSize, DWORD count) noexcept {
  return TableCreateEx(GHND, recordSize, count);
}

HGLOBAL TableCreateEx(DWORD flags, WORD recordSize, DWORD count) noexcept {
  const long long blockSize = ByteSize(recordSize, count);
  if (recordSize == 0 || blockSize > kMaxBlockSize) return nullptr;
  CGLOBALHANDLE table(GlobalAlloc(flags, static_cast<SIZE_T>(blockSize)));
  const CGLOBALLOCK lock(table.Get());
  if (!lock.Get()) return nullptr;
  *static_cast<HEADER*>(lock.Get()) = {0, count, recordSize};
  return table.Detach();
}

short TableFree(HGLOBAL table) noexcept {
  return table && !GlobalFree(table) ? 0 : kErrorBadMemoryBlock;
}

long TableGetCount(HGLOBAL table) noexcept {
  const CLOCKEDTABLE locked(table);
  return locked.IsBad() ? -1 : locked.GetCount();
}

WORD TableGetRecordSize(HGLOBAL table) noexcept {
  const CLOCKEDTABLE locked(table);
  return locked.IsBad() ? MAXWORD : locked.GetRecordSize();
}

DWORD TableGetByteSize(HGLOBAL table) noexcept {
  const CLOCKEDTABLE locked(table);
  if (locked.IsBad()) return MAXDWORD;
  return static_cast<DWORD>(ByteSize(locked.GetRecordSize(), locked.GetCount()));
}

short TableGet(HGLOBAL table, long index, void* record) noexcept {
  const CLOCKEDTABLE locked(table);
  if (const short code = locked.Check(index)) return code;
  std::memmove(record, locked.At(index), locked.GetRecordSize());
  return 0;
}

short TableSet(HGLOBAL table, long index, const void* record) noexcept {
  const CLOCKEDTABLE locked(table);
  if (const short code = locked.Check(index)) return code;
  std::memmove(locked.At(index), record, locked.GetRecordSize());
  return 0;
}

short TableInsert(HGLOBAL* table, long index, const void* record) noexcept {
  const long count = TableGetCount(*table);
  if (count < 0) return kErrorBadMemoryBlock;
  if (index < 0 || index > count) return kErrorOutOfRange;
  if (const short code = Resize(table, ByteSize(TableGetRecordSize(*table), count + 1))) {
    return code;
  }

  CLOCKEDTABLE locked(*table);
  if (locked.IsBad()) return kErrorBadMemoryBlock;
  locked.SetCount(count + 1);
  locked.Shift(index + 1, index);
  std::memcpy(locked.At(index), record, locked.GetRecordSize());
  return 0;
}

short TableAppend(HGLOBAL* table, const void* record) noexcept {
  return TableInsert(table, TableGetCount(*table), record);
}

short TableRemove(HGLOBAL* table, long index) noexcept {
  {
    CLOCKEDTABLE locked(*table);
    if (const short code = locked.Check(index)) return code;
    locked.Shift(index, index + 1);
    locked.SetCount(locked.GetCount() - 1);
  }
  return Resize(table, TableGetByteSize(*table));
}

short TableSetCount(HGLOBAL* table, DWORD count) noexcept {
  const long oldCount = TableGetCount(*table);
  if (oldCount < 0) return kErrorBadMemoryBlock;
  const WORD recordSize = TableGetRecordSize(*table);
  const long long growth = ByteSize(recordSize, count) - ByteSize(recordSize, oldCount);
  if (const short code = Resize(table, GlobalSize(*table) + growth)) return code;

  // Not a CLOCKEDTABLE: the header of a block that has shrunk still counts the records it lost.
  const CGLOBALLOCK lock(*table);
  if (!lock.Get()) return kErrorBadMemoryBlock;
  static_cast<HEADER*>(lock.Get())->Count = count;
  if (growth > 0) {
    std::fill_n(static_cast<BYTE*>(lock.Get()) + ByteSize(recordSize, oldCount), growth, 0);
  }
  return 0;
}

long TableFind(HGLOBAL table, long from, long to, WORD keyLength, const void* key) noexcept {
  const CLOCKEDTABLE locked(table);
  if (locked.IsBad() || keyLength > locked.GetRecordSize()) return -1;
  const long last = to < 0 || to >= locked.GetCount() ? locked.GetCount() - 1 : to;
  for (long index = std::max(from, 0L); index <= last; ++index) {
    if (keyLength == 0 || std::memcmp(locked.At(index), key, keyLength) == 0) return index;
  }
  return -1;
}

short TableSwap(HGLOBAL table, long a, long b) noexcept {
  const CLOCKEDTABLE locked(table);
  if (const short code = locked.Check(a, b)) return code;
  if (a != b) std::swap_ranges(locked.At(a), locked.At(a + 1), locked.At(b));
  return 0;
}

short TableShift(HGLOBAL table, long to, long from) noexcept {
  CLOCKEDTABLE locked(table);
  if (const short code = locked.Check(to, from)) return code;
  locked.Shift(to, from);
  return 0;
}

void* TableLockRecord(HGLOBAL table, long index) noexcept {
  // This first lock is the caller's.
  if (!table || !GlobalLock(table)) return nullptr;
  const CLOCKEDTABLE locked(table);
  return locked.Check(index) == 0 ? locked.At(index) : nullptr;
}

short TableUnlock(HGLOBAL table) noexcept {
  // GlobalUnlock always reports a fixed block as still locked, although it has no lock count.
  const bool unlocked = table && (!GlobalUnlock(table) || !(GlobalFlags(table) & GMEM_LOCKCOUNT));
  return unlocked ? 0 : kErrorBadMemoryBlock;
}

}  // namespace QzCore
