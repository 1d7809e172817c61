#include "corelib/module/module.h"

#include <cstdlib>

namespace QzCore {

CMODULE::CMODULE() {
  CurrentModule = this;
  InitError = 0;
  std::atexit(&TerminateAtExit);
}

CMODULE::~CMODULE() { CurrentModule = nullptr; }

void CMODULE::TerminateAndDelete() {
  Terminate();
  delete this;
}

void CMODULE::Terminate() {
  OnUnlock();
  OnStop();
  OnUninitialize();
  OnTerminate();
}

long CMODULE::Unlock() {
  if (--UseCount == 0) OnLastUnlock();
  return UseCount;
}

void CMODULE::TerminateAtExit() {
  if (CurrentModule) CurrentModule->TerminateAndDelete();
}

}  // namespace QzCore
