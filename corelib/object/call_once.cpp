#include "corelib/object/call_once.h"

#include "corelib/platform/structured_exception.h"

namespace QzCore {

void CallOnce(void (*creator)(), ONCEFLAG* flag) {
  while (*flag != ONCESTATE::kDone) {
    ONCESTATE expected = ONCESTATE::kIdle;
    if (flag->compare_exchange_strong(expected, ONCESTATE::kRunning)) {
      ONCESTATE outcome = ONCESTATE::kIdle;
      TryFinally(
          [&] {
            creator();
            outcome = ONCESTATE::kDone;
          },
          [&] { *flag = outcome; });
      return;
    }
    Sleep(0);
  }
}

}  // namespace QzCore
