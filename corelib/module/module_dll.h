#pragma once

#include "corelib/module/module.h"
#include "corelib/module/module_res.h"

namespace QzCore {

// The module object of a dynamic-link library: turns DllMain's notifications into virtual calls.
class CMODULEDLL : public CMODULE, public CMODULERES {
 public:
  long OnLastUnlock() override { return 1; }
  void Initialize() override { OnInitialize(); }

  // The object is gone after a process detach, and after a process attach that left a code in
  // InitError.
  virtual void DispatchDllMain(HINSTANCE instance, DWORD reason, void* reserved);
  virtual long GetStatus() { return 0; }
  // Runs Initialize, OnStart and Lock under the guard. After a failure it undoes the steps that
  // completed, deletes the object and sets InitError.
  virtual void OnProcessAttach();
  virtual void OnProcessDetach();
  virtual void OnThreadAttach() {}
  virtual void OnThreadDetach() {}

  // Registers `instance` with the resource manager. It stays registered after a process detach.
  void SetResourceInstance(HINSTANCE instance) override;
  void RemoveResourceInstance(HINSTANCE instance) override;

 private:
  void AbandonAttach(short code);
};

}  // namespace QzCore
