#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// The address of a loaded resource's data, for a scope. Resource data needs no unlocking.
class CGLOBALPTRLOCK {
 public:
  explicit CGLOBALPTRLOCK(HGLOBAL handle) noexcept
      : Handle(handle), Pointer(Handle ? LockResource(Handle) : nullptr) {}

  const void* Get() const noexcept { return Pointer; }

 private:
  HGLOBAL Handle;
  const void* Pointer;
};

// The data of one resource. It owns nothing: the data is valid while its module stays loaded.
class CRESOURCEDATA {
 public:
  CRESOURCEDATA(HMODULE module, LPCSTR type, WORD id) { Load(module, type, id); }
  CRESOURCEDATA(LPCSTR type, WORD id) { Load(nullptr, type, id); }

  // Looks in `module` or, when it is null, in the registered modules. When there is no such
  // resource it raises kErrorOutOfMemory, and nothing is loaded.
  void Load(HMODULE module, LPCSTR type, WORD id);

  HGLOBAL GetHandle() const noexcept { return Handle; }
  DWORD GetSize() const noexcept { return Handle ? Size : 0; }

  // The bytes in a moveable block for the caller to free (see CopyToMoveableBlock); null when
  // nothing is loaded.
  [[nodiscard]] HGLOBAL CopyToGlobal() const;

 private:
  HGLOBAL Handle = nullptr;
  DWORD Size = 0;
};

}  // namespace QzCore
