#pragma once

#include <atomic>

#include "corelib/platform/windows.h"

namespace QzCore {

enum class ONCESTATE : DWORD { kIdle = 0, kRunning = 1, kDone = 2 };
using ONCEFLAG = std::atomic<ONCESTATE>;

// Runs `creator` unless it has already completed under `flag`; while another thread is running it,
// waits for that thread. When the creator fails, by an exception or a fault, the failure reaches
// its caller, the flag is idle again, and the next caller, waiting or not, runs it afresh.
// The creator must not call CallOnce with its own flag.
void CallOnce(void (*creator)(), ONCEFLAG* flag);

}  // namespace QzCore
