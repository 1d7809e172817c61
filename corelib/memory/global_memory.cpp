#include "corelib/memory/global_memory.h"

#include <cstring>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"

namespace QzCore {
namespace {

HGLOBAL Allocate(UINT flags, DWORD size) {
  HGLOBAL handle = GlobalAlloc(flags, size);
  RaiseIfNull(handle);
  return handle;
}

void ReplaceBlock(HGLOBAL& held, HGLOBAL incoming) {
  if (held && held != incoming) GlobalFree(held);
  held = incoming;
}

HGLOBAL CopyMoveableBlock(HGLOBAL handle) {
  if (!handle) return nullptr;
  const CGLOBALLOCK source(handle);
  return CopyToMoveableBlock(source.Get(), GlobalSize(handle));
}

}  // namespace

CGLOBALHANDLE::CGLOBALHANDLE(DWORD size) : Handle(Allocate(GMEM_MOVEABLE, size)) {}

CGLOBALHANDLE::CGLOBALHANDLE(DWORD size, ZEROFILLED) : Handle(Allocate(GHND, size)) {}

CGLOBALHANDLE& CGLOBALHANDLE::operator=(const CGLOBALHANDLE& other) {
  if (this != &other) Attach(other.Duplicate());
  return *this;
}

void CGLOBALHANDLE::Attach(HGLOBAL handle) noexcept { ReplaceBlock(Handle, handle); }

HGLOBAL CGLOBALHANDLE::Duplicate() const { return CopyMoveableBlock(Handle); }

void CGLOBALHANDLE::Realloc(DWORD size) {
  RaiseIfNull(Handle);
  HGLOBAL resized = GlobalReAlloc(Handle, size, 0);
  RaiseIfNull(resized);
  Handle = resized;
}

CGLOBALPTR::CGLOBALPTR(DWORD size) : Handle(Allocate(GPTR, size)) {}

CGLOBALPTR& CGLOBALPTR::operator=(const CGLOBALPTR& other) {
  if (this != &other) Attach(other.Duplicate());
  return *this;
}

void CGLOBALPTR::Attach(HGLOBAL handle) noexcept { ReplaceBlock(Handle, handle); }

HGLOBAL CGLOBALPTR::Duplicate() const {
  if (!Handle) return nullptr;
  const DWORD size = GlobalSize(Handle);
  return std::memcpy(Allocate(GPTR, size), Handle, size);
}

HGLOBAL CopyToMoveableBlock(const void* bytes, DWORD size) {
  CGLOBALHANDLE copy(size);
  if (size != 0) {
    const CGLOBALLOCK target(copy.Get());
    if (!bytes || !target.Get()) Raise(kErrorBadMemoryBlock);
    std::memcpy(target.Get(), bytes, size);
  }
  return copy.Detach();
}

HGLOBAL DuplicateGlobal(HGLOBAL handle) {
  HGLOBAL copy = nullptr;
  Guard([&] { copy = CopyMoveableBlock(handle); });
  return copy;
}

}  // namespace QzCore
