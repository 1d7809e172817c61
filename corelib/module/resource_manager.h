#pragma once

#include <vector>

#include "corelib/object/singleton.h"
#include "corelib/platform/windows.h"

namespace QzCore {

// Where a resource was found. A string has no handle: it is null even when the string exists.
class CRESOURCEHANDLE {
 public:
  CRESOURCEHANDLE() = default;
  CRESOURCEHANDLE(HMODULE module, HRSRC handle) : Module(module), Handle(handle) {}

  HMODULE GetModule() const { return Module; }
  HRSRC GetHandle() const { return Handle; }
  bool IsNull() const { return Handle == nullptr; }

  // Null and 0 for a null handle.
  HGLOBAL Load() const { return Handle ? ::LoadResource(Module, Handle) : nullptr; }
  DWORD GetSize() const { return Handle ? SizeofResource(Module, Handle) : 0; }

 private:
  HMODULE Module = nullptr;
  HRSRC Handle = nullptr;
};

// The modules of the process that offer resources. A search goes from the last registered to the
// first, so a later module overrides an earlier one.
//
// `type` is a name ("STR#") or one of the RT_ values. A string counts only when it is not empty,
// and yields its module alone. A lookup that finds nothing raises nothing and leaves its outputs as
// they were; any output pointer may be null. The list has no lock.
class CRESOURCEMANAGER : public CSINGLETON<CRESOURCEMANAGER, noautorelease> {
 public:
  // A module is listed once, at the place of its first registration.
  void AddModule(HINSTANCE instance);
  void RemoveModule(HINSTANCE instance);

  // Searches of the registered modules.
  bool Find(LPCSTR type, WORD id, HMODULE* module = nullptr, HGLOBAL* data = nullptr,
            DWORD* size = nullptr) const;
  bool Exists(LPCSTR type, WORD id) const { return Find(type, id); }
  HGLOBAL LoadResource(LPCSTR type, WORD id, DWORD* size) const;
  HMODULE FindModule(LPCSTR type, WORD id) const;
  bool FindHandle(LPCSTR type, WORD id, CRESOURCEHANDLE* handle) const;
  CRESOURCEHANDLE FindHandle(LPCSTR type, WORD id) const;

  // Lookups in `module` alone or, when it is null, in the registered modules.
  static bool ResourceExists(HMODULE module, LPCSTR type, WORD id);
  static HGLOBAL LoadResourceFrom(HMODULE module, LPCSTR type, WORD id, DWORD* size);
  static CRESOURCEHANDLE FindResourceHandle(HMODULE module, LPCSTR type, WORD id);

  // Lookups in one module.
  static bool FindInModule(HMODULE module, LPCSTR type, WORD id, HMODULE* found = nullptr,
                           HGLOBAL* data = nullptr, DWORD* size = nullptr);
  static bool FindHandleInModule(HMODULE module, LPCSTR type, WORD id,
                                 CRESOURCEHANDLE* handle = nullptr);

 private:
  std::vector<HINSTANCE> Modules;
};

}  // namespace QzCore
