#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// The data of one loaded resource (see QzCore::CRESOURCEDATA), which it does not own.
class CRESOURCELOCK {
 public:
  explicit CRESOURCELOCK(HGLOBAL handle) noexcept : Handle(handle) { Lock(); }
  ~CRESOURCELOCK() { Release(); }

  void Lock() noexcept {
    if (Handle) Data = LockResource(Handle);
  }
  void Release() noexcept { Data = nullptr; }

  // Null for a null handle, and after Release.
  const void* GetData() const noexcept { return Data; }
  HGLOBAL GetHandle() const noexcept { return Handle; }

 private:
  HGLOBAL Handle;
  const void* Data = nullptr;
};

}  // namespace QzWUtil
