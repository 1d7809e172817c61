#include "corelib/module/resource_manager.h"

#include <algorithm>

namespace QzCore {

void CRESOURCEMANAGER::AddModule(HINSTANCE instance) {
  if (std::ranges::find(Modules, instance) == Modules.end()) Modules.push_back(instance);
}

void CRESOURCEMANAGER::RemoveModule(HINSTANCE instance) { std::erase(Modules, instance); }

bool CRESOURCEMANAGER::Find(LPCSTR type, WORD id, HMODULE* module, HGLOBAL* data,
                            DWORD* size) const {
  return std::any_of(Modules.rbegin(), Modules.rend(), [&](HINSTANCE candidate) {
    return FindInModule(candidate, type, id, module, data, size);
  });
}

HGLOBAL CRESOURCEMANAGER::LoadResource(LPCSTR type, WORD id, DWORD* size) const {
  HGLOBAL data = nullptr;
  Find(type, id, nullptr, &data, size);
  return data;
}

HMODULE CRESOURCEMANAGER::FindModule(LPCSTR type, WORD id) const {
  return FindHandle(type, id).GetModule();
}

bool CRESOURCEMANAGER::FindHandle(LPCSTR type, WORD id, CRESOURCEHANDLE* handle) const {
  return std::any_of(Modules.rbegin(), Modules.rend(), [&](HINSTANCE candidate) {
    return FindHandleInModule(candidate, type, id, handle);
  });
}

CRESOURCEHANDLE CRESOURCEMANAGER::FindHandle(LPCSTR type, WORD id) const {
  CRESOURCEHANDLE handle;
  FindHandle(type, id, &handle);
  return handle;
}

bool CRESOURCEMANAGER::ResourceExists(HMODULE module, LPCSTR type, WORD id) {
  return module ? FindInModule(module, type, id) : GetInstance()->Exists(type, id);
}

HGLOBAL CRESOURCEMANAGER::LoadResourceFrom(HMODULE module, LPCSTR type, WORD id, DWORD* size) {
  if (!module) return GetInstance()->LoadResource(type, id, size);
  HGLOBAL data = nullptr;
  FindInModule(module, type, id, nullptr, &data, size);
  return data;
}

CRESOURCEHANDLE CRESOURCEMANAGER::FindResourceHandle(HMODULE module, LPCSTR type, WORD id) {
  if (!module) return GetInstance()->FindHandle(type, id);
  CRESOURCEHANDLE handle;
  FindHandleInModule(module, type, id, &handle);
  return handle;
}

bool CRESOURCEMANAGER::FindInModule(HMODULE module, LPCSTR type, WORD id, HMODULE* found,
                                    HGLOBAL* data, DWORD* size) {
  CRESOURCEHANDLE handle;
  if (!FindHandleInModule(module, type, id, &handle)) return false;

  if (found) *found = module;
  if (!handle.IsNull()) {
    if (size) *size = handle.GetSize();
    if (data) *data = handle.Load();
  }
  return true;
}

bool CRESOURCEMANAGER::FindHandleInModule(HMODULE module, LPCSTR type, WORD id,
                                          CRESOURCEHANDLE* handle) {
  HRSRC resource = nullptr;
  if (type == RT_STRING) {
    char start[2];
    if (LoadStringA(module, id, start, sizeof start) == 0) return false;
  } else {
    resource = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    if (!resource) return false;
  }
  if (handle) *handle = CRESOURCEHANDLE(module, resource);
  return true;
}

}  // namespace QzCore
