#pragma once

#include <atomic>
#include <cstdlib>
#include <type_traits>

#include "corelib/object/call_once.h"

namespace QzCore {

// The release policies of CSINGLETON.
struct autorelease {};    // deleted when the process or the library ends
struct noautorelease {};  // lives until somebody deletes it

// The base of a class with one instance in the process, built on first use:
//
//   class CCLOCK : public CSINGLETON<CCLOCK, autorelease> { ... };
//   CCLOCK::GetInstance()->Tick();
//
// Any thread may be the first. Once the instance is deleted, by whatever means, the next use builds
// another; deleting it while another thread uses it is not supported.
template <class T, class POLICY>
class CSINGLETON {
 public:
  CSINGLETON(const CSINGLETON&) = delete;
  CSINGLETON& operator=(const CSINGLETON&) = delete;

  virtual ~CSINGLETON() {
    Instance = nullptr;
    // While T's constructor is failing the flag is still CallOnce's to give back.
    ONCESTATE done = ONCESTATE::kDone;
    OnceFlag.compare_exchange_strong(done, ONCESTATE::kIdle);
  }

  // Never null. A failure of T's constructor reaches the caller, and the next call tries again.
  static T* GetInstance() {
    if (!Instance) CallOnce(&CreateInstance, &OnceFlag);
    return Instance;
  }

  static void CreateInstance() { Instance = new T; }
  static void DestroyInstance() { delete static_cast<CSINGLETON*>(Instance.load()); }

  static inline std::atomic<T*> Instance = nullptr;
  static inline ONCEFLAG OnceFlag = ONCESTATE::kIdle;

 protected:
  CSINGLETON() {
    if constexpr (std::is_same_v<POLICY, autorelease>) std::atexit(&DestroyInstance);
  }
};

}  // namespace QzCore
