#pragma once

#include <atomic>

namespace QzCore {

// One loaded module of the process: its use count, and start-up steps that each have an undo hook.
// A derived module adds its own work by overriding the hooks, which are empty here.
//
//   OnInitialize, OnStart, Lock  ...  OnUnlock, OnStop, OnUninitialize, OnTerminate
//
// Module objects are made with new and delete themselves.
class CMODULE {
 public:
  // Becomes the current module and clears InitError.
  CMODULE();
  CMODULE(const CMODULE&) = delete;
  CMODULE& operator=(const CMODULE&) = delete;

  virtual ~CMODULE();
  // Called when Unlock brings the use count to 0.
  virtual long OnLastUnlock() = 0;
  virtual long Run() { return OnRun(); }
  virtual void OnInitialize() {}
  virtual void OnStart() {}
  virtual void OnUninitialize() {}
  virtual void OnStop() {}
  virtual long OnRun() { return 1; }
  virtual void TerminateAndDelete();
  virtual void Initialize() {}
  // Returns the new use count.
  virtual long Lock() { return ++UseCount; }
  virtual void OnTerminate() {}
  virtual void OnUnlock() {}
  // Runs the four undo hooks.
  virtual void Terminate();

  // Returns the use count as it stands after OnLastUnlock, which must not delete the module.
  long Unlock();
  long GetUseCount() const { return UseCount; }

  // Ends the current module, if one is still alive when the exit-time functions run.
  static void TerminateAtExit();

  static inline CMODULE* CurrentModule = nullptr;
  // The code of the failure that ended the last process attach; 0 when it succeeded.
  static inline long InitError = 0;

 private:
  std::atomic<long> UseCount = 0;
};

}  // namespace QzCore
