#pragma once

#include "corelib/module/resource_manager.h"

// Keeps a module registered with the resource manager for a scope, as a host would.
class CREGISTEREDMODULE {
 public:
  explicit CREGISTEREDMODULE(HMODULE module) : Module(module) {
    QzCore::CRESOURCEMANAGER::GetInstance()->AddModule(Module);
  }
  CREGISTEREDMODULE(const CREGISTEREDMODULE&) = delete;
  CREGISTEREDMODULE& operator=(const CREGISTEREDMODULE&) = delete;
  ~CREGISTEREDMODULE() { QzCore::CRESOURCEMANAGER::GetInstance()->RemoveModule(Module); }

  HMODULE Get() const { return Module; }

 private:
  HMODULE Module;
};

// The module built from tests/support/sample_module/.
inline HMODULE SampleModule() {
  static const HMODULE module = LoadLibraryA("sample_module.dll");
  return module;
}

// The test program itself, with the .rc files of its folder.
inline HMODULE ProgramModule() { return GetModuleHandleA(nullptr); }
