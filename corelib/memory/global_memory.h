// Owners of Win32 global memory. A copy always has a block of its own. Every allocation that
// fails raises kErrorOutOfMemory, and leaves the holder as it was.
#pragma once

#include <utility>

#include "corelib/platform/windows.h"

namespace QzCore {

// Owns a moveable block, or nothing.
class CGLOBALHANDLE {
 public:
  struct ZEROFILLED {};

  CGLOBALHANDLE() noexcept = default;
  explicit CGLOBALHANDLE(DWORD size);
  CGLOBALHANDLE(DWORD size, ZEROFILLED);
  // Adopts `handle`, which may be null.
  explicit CGLOBALHANDLE(HGLOBAL handle) noexcept : Handle(handle) {}
  CGLOBALHANDLE(const CGLOBALHANDLE& other) : Handle(other.Duplicate()) {}
  ~CGLOBALHANDLE() { Free(); }

  CGLOBALHANDLE& operator=(const CGLOBALHANDLE& other);

  HGLOBAL Get() const noexcept { return Handle; }
  void Free() noexcept { Attach(nullptr); }
  void Attach(HGLOBAL handle) noexcept;
  [[nodiscard]] HGLOBAL Detach() noexcept { return std::exchange(Handle, nullptr); }

  // A copy of the block for the caller to free; null when nothing is held. Raises
  // kErrorBadMemoryBlock when a block that is not empty cannot be locked.
  [[nodiscard]] HGLOBAL Duplicate() const;

  // Also raises kErrorOutOfMemory when nothing is held.
  void Realloc(DWORD size);

 private:
  HGLOBAL Handle = nullptr;
};

// Owns a fixed, zero-filled block, whose handle is its address; or nothing.
class CGLOBALPTR {
 public:
  CGLOBALPTR() noexcept = default;
  explicit CGLOBALPTR(DWORD size);
  // Adopts `handle`, which may be null.
  explicit CGLOBALPTR(HGLOBAL handle) noexcept : Handle(handle) {}
  CGLOBALPTR(const CGLOBALPTR& other) : Handle(other.Duplicate()) {}
  ~CGLOBALPTR() { Free(); }

  CGLOBALPTR& operator=(const CGLOBALPTR& other);

  void* Get() const noexcept { return Handle; }
  void Free() noexcept { Attach(nullptr); }
  void Attach(HGLOBAL handle) noexcept;
  [[nodiscard]] HGLOBAL Detach() noexcept { return std::exchange(Handle, nullptr); }

  // A copy of the block for the caller to free; null when nothing is held.
  [[nodiscard]] HGLOBAL Duplicate() const;

 private:
  HGLOBAL Handle = nullptr;
};

// Keeps a block, which it does not own, locked for a scope.
class CGLOBALLOCK {
 public:
  explicit CGLOBALLOCK(HGLOBAL handle) noexcept
      : Handle(handle), Pointer(handle ? GlobalLock(handle) : nullptr) {}
  CGLOBALLOCK(const CGLOBALLOCK&) = delete;
  CGLOBALLOCK& operator=(const CGLOBALLOCK&) = delete;
  ~CGLOBALLOCK() {
    if (Pointer) GlobalUnlock(Handle);
  }

  // Null when the handle is null or the block cannot be locked.
  void* Get() const noexcept { return Pointer; }

 private:
  HGLOBAL Handle;
  void* Pointer;
};

// A new moveable block holding `size` bytes of `bytes`, for the caller to free. Raises
// kErrorBadMemoryBlock when there are bytes to copy and either side has no address.
[[nodiscard]] HGLOBAL CopyToMoveableBlock(const void* bytes, DWORD size);

// A copy of a whole moveable block for the caller to free. Raises nothing: any failure, and a null
// handle, give null.
[[nodiscard]] HGLOBAL DuplicateGlobal(HGLOBAL handle);

}  // namespace QzCore
