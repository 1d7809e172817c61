#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// Owns a record table (see record_table.h), and raises the codes that its functions return. A copy
// has a block of its own. Construction and assignment raise kErrorOutOfMemory when they get no
// block; after such an assignment the table holds none, and its count is -1.
class CTABLE {
 public:
  explicit CTABLE(WORD recordSize);
  // Adopts `table`.
  explicit CTABLE(HGLOBAL table);
  CTABLE(const CTABLE& other);
  virtual ~CTABLE();

  CTABLE& operator=(const CTABLE& other);

  // Any change of the count may change the handle.
  HGLOBAL GetHandle() const noexcept { return Handle; }
  long GetCount() const noexcept;
  bool IsEmpty() const noexcept { return GetCount() == 0; }

  void GetAt(long index, void* record) const;
  void SetAt(long index, const void* record);
  void Add(const void* record);
  void InsertAt(long index, const void* record);
  // The record is gone even when kErrorOutOfMemory is raised.
  virtual void RemoveAt(long index);
  // The records stay when the block cannot be resized.
  void RemoveAll() noexcept;

 protected:
  HGLOBAL Handle;
};

}  // namespace QzCore
