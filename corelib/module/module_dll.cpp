#include "corelib/module/module_dll.h"

#include "corelib/failure/guard.h"
#include "corelib/module/resource_manager.h"

namespace QzCore {

void CMODULEDLL::SetResourceInstance(HINSTANCE instance) {
  StoreResourceInstance(instance);
  CRESOURCEMANAGER::GetInstance()->AddModule(instance);
}

void CMODULEDLL::RemoveResourceInstance(HINSTANCE instance) {
  CRESOURCEMANAGER::GetInstance()->RemoveModule(instance);
}

void CMODULEDLL::DispatchDllMain(HINSTANCE instance, DWORD reason, void*) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      if (const FAILINFO failure = Guard([&] { Init(instance); }); failure.Failed()) {
        AbandonAttach(failure.GetCode());
      } else {
        OnProcessAttach();
      }
      break;
    case DLL_PROCESS_DETACH: OnProcessDetach(); break;
    case DLL_THREAD_ATTACH: OnThreadAttach(); break;
    case DLL_THREAD_DETACH: OnThreadDetach(); break;
    default: break;
  }
}

void CMODULEDLL::OnProcessAttach() {
  bool initialized = false;
  bool started = false;
  const FAILINFO failure = Guard([&] {
    Initialize();
    initialized = true;
    OnStart();
    started = true;
    Lock();  // the last step, so it never has to be undone here
  });
  if (!failure.Failed()) return;

  if (started) OnStop();
  if (initialized) {
    OnUninitialize();
    OnTerminate();
  }
  AbandonAttach(failure.GetCode());
}

void CMODULEDLL::OnProcessDetach() {
  Terminate();
  delete this;
}

void CMODULEDLL::AbandonAttach(short code) {
  delete this;
  InitError = code;
}

}  // namespace QzCore
