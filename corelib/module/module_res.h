#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// The side of a module object that holds its instance handles.
class CMODULERES {
 public:
  CMODULERES() = default;

  virtual ~CMODULERES() = default;
  // Makes the resources of `instance` this module's, or withdraws them.
  virtual void SetResourceInstance(HINSTANCE instance) = 0;
  virtual void RemoveResourceInstance(HINSTANCE instance) = 0;

  // Takes `instance` as the module's own handle and as the holder of its resources.
  void Init(HINSTANCE instance) {
    ModuleInstance = instance;
    SetResourceInstance(instance);
  }

  void StoreResourceInstance(HINSTANCE instance) { ResourceInstance = instance; }

 protected:
  HINSTANCE ModuleInstance = nullptr;
  HINSTANCE ResourceInstance = nullptr;
};

}  // namespace QzCore
