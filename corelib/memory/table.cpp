#include "corelib/memory/table.h"

#include <utility>

#include "corelib/failure/raise.h"
#include "corelib/memory/global_memory.h"
#include "corelib/memory/record_table.h"

namespace QzCore {

CTABLE::CTABLE(WORD recordSize) : CTABLE(TableCreate(recordSize, 0)) {}

CTABLE::CTABLE(HGLOBAL table) : Handle(table) { RaiseIfNull(Handle); }

CTABLE::CTABLE(const CTABLE& other) : CTABLE(DuplicateGlobal(other.Handle)) {}

CTABLE::~CTABLE() { TableFree(Handle); }

CTABLE& CTABLE::operator=(const CTABLE& other) {
  if (this != &other) {
    TableFree(std::exchange(Handle, DuplicateGlobal(other.Handle)));
    RaiseIfNull(Handle);
  }
  return *this;
}

long CTABLE::GetCount() const noexcept { return TableGetCount(Handle); }

void CTABLE::GetAt(long index, void* record) const { RaiseError(TableGet(Handle, index, record)); }

void CTABLE::SetAt(long index, const void* record) { RaiseError(TableSet(Handle, index, record)); }

void CTABLE::Add(const void* record) { RaiseError(TableAppend(&Handle, record)); }

void CTABLE::InsertAt(long index, const void* record) {
  RaiseError(TableInsert(&Handle, index, record));
}

void CTABLE::RemoveAt(long index) { RaiseError(TableRemove(&Handle, index)); }

void CTABLE::RemoveAll() noexcept { TableSetCount(&Handle, 0); }

}  // namespace QzCore
