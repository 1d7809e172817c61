#pragma once

#include <optional>
#include <utility>

#include "corelib/failure/raise.h"
#include "corelib/memory/record_table.h"
#include "corelib/memory/table.h"

namespace QzCore {

// A table of pointers to shared objects (see CSHAREOBJECT), which may be null. It holds one
// reference for each record. An element is released only once it has left the table, and after
// whatever replaces it has been acquired.
//
// Of the operations of CTABLE that change the table, only RemoveAt is virtual: through a CTABLE&
// the others do not keep the counts.
template <class T>
class CSHARETABLE : public CTABLE {
 public:
  CSHARETABLE() : CTABLE(kRecordSize) {}
  // Adopts `table` and the references that were counted for its elements. Raises
  // kErrorBadMemoryBlock, and frees it, when its records are not pointers.
  explicit CSHARETABLE(HGLOBAL table) : CTABLE(table) {
    if (TableGetRecordSize(table) != kRecordSize) Raise(kErrorBadMemoryBlock);
  }
  CSHARETABLE(const CSHARETABLE& other) : CTABLE(other) { AcquireAll(); }
  ~CSHARETABLE() override { RemoveAll(); }

  CSHARETABLE& operator=(const CSHARETABLE& other) {
    if (this != &other) {
      std::optional<CSHARETABLE> releasedLast;
      if (Handle) releasedLast.emplace(std::exchange(Handle, nullptr));
      CTABLE::operator=(other);
      AcquireAll();
    }
    return *this;
  }

  // The element, with no reference of its own.
  T* GetAt(long index) const {
    T* element = nullptr;
    CTABLE::GetAt(index, &element);
    return element;
  }
  T* operator[](long index) const { return GetAt(index); }

  void SetAt(long index, T* element) {
    T* old = GetAt(index);
    CTABLE::SetAt(index, &element);
    Acquire(element);
    if (old) old->Release();
  }
  void Add(T* element) { InsertAt(GetCount(), element); }
  void InsertAt(long index, T* element) {
    CTABLE::InsertAt(index, &element);
    Acquire(element);
  }
  void RemoveAt(long index) override { RaiseError(Remove(index)); }
  void RemoveAll() noexcept {
    while (GetCount() > 0) Remove(GetCount() - 1);
  }

 private:
  static constexpr WORD kRecordSize = sizeof(T*);

  static void Acquire(T* element) {
    if (element) element->AddRef();
  }
  void AcquireAll() {
    for (long i = 0, count = GetCount(); i < count; ++i) Acquire(GetAt(i));
  }

  short Remove(long index) noexcept {
    T* element = nullptr;
    if (const short code = TableGet(Handle, index, &element)) return code;
    // Even when the block cannot shrink, the record is gone.
    const short code = TableRemove(&Handle, index);
    if (element) element->Release();
    return code;
  }
};

}  // namespace QzCore
