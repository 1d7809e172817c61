#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/platform/find_export.h"
#include "setupmodule/setupmodule.h"

using namespace QzCore;

DWORD GetVersInterface() {
  HMODULE library = nullptr;
  DWORD version = 0;
  Guard([&] {
    library = LoadLibraryA("tervalo.dorin.interface.dll");
    RaiseIfNull(library);
    auto* getVersion = FindExport<DWORD()>(library, "DR_GetVersInterface");
    if (!getVersion) Raise(kErrorUnspecified);
    version = getVersion();
  });
  // Unloading runs the library's code too.
  if (library) Guard([&] { FreeLibrary(library); });
  return version;
}
