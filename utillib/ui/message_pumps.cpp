#include "utillib/ui/message_pumps.h"

#include <optional>

namespace QzWUtil {
namespace {

// PeekMessage hands out WM_QUIT whatever range it is asked for. This reader holds it back, and
// posts it again when it goes.
class CQUEUEREADER {
 public:
  CQUEUEREADER() = default;
  CQUEUEREADER(const CQUEUEREADER&) = delete;
  CQUEUEREADER& operator=(const CQUEUEREADER&) = delete;
  ~CQUEUEREADER() {
    if (ExitCode) PostQuitMessage(*ExitCode);
  }

  // Leaves `message` as it was when there is none in the range.
  bool Take(MSG* message, UINT first, UINT last) {
    MSG taken;
    while (PeekMessageA(&taken, nullptr, first, last, PM_REMOVE)) {
      if (taken.message != WM_QUIT) {
        *message = taken;
        return true;
      }
      ExitCode = static_cast<int>(taken.wParam);
    }
    return false;
  }

 private:
  std::optional<int> ExitCode;
};

}  // namespace

void FlushInputUntilMouseUp(MSG* message, bool dispatch) {
  CQUEUEREADER queue;
  while (queue.Take(message, WM_KEYFIRST, WM_UNICHAR)) continue;
  while (message->message != WM_LBUTTONUP && queue.Take(message, WM_MOUSEFIRST, WM_XBUTTONDBLCLK)) {
    if (dispatch) DispatchMessageA(message);
  }
}

void DispatchPaintMessages() {
  CQUEUEREADER queue;
  MSG message;
  while (queue.Take(&message, WM_PAINT, WM_PAINT)) DispatchMessageA(&message);
}

}  // namespace QzWUtil
