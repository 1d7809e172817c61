#include "corelib/failure/guard.h"
#include "corelib/module/module_dll.h"
#include "corelib/object/singleton.h"

using namespace QzCore;

// The library's module object. Its attach registers our resources with the resource manager.
class CPERSOMODULE : public CMODULEDLL, public CSINGLETON<CPERSOMODULE, noautorelease> {};

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
  const FAILINFO failure =
      Guard([&] { CPERSOMODULE::GetInstance()->DispatchDllMain(instance, reason, reserved); });
  if (failure.Failed()) CMODULE::InitError = failure.GetCode();
  return CMODULE::InitError == 0;
}
