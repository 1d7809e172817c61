#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// GetProcAddress for a function of a known type; null when `module` does not export `name`.
template <class FUNCTION>
FUNCTION* FindExport(HMODULE module, const char* name) {
  // The compiler lets any function pointer pass through this type without a warning.
  using ANYFUNCTION = void();
  return reinterpret_cast<FUNCTION*>(reinterpret_cast<ANYFUNCTION*>(GetProcAddress(module, name)));
}

}  // namespace QzCore
