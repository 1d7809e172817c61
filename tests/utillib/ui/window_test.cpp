#include <vector>

#include "tests/support/geometry_text.h"
#include "tests/support/testing.h"
#include "utillib/ui/message_pumps.h"
#include "utillib/ui/window_layout.h"

using namespace QzWUtil;

namespace {

using MESSAGES = std::vector<UINT>;

// A bordered window at (100, 200), which notes the input and paint messages dispatched to it.
class CWINDOW {
 public:
  CWINDOW() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = "Recorder";
    RegisterClassA(&windowClass);
    Handle = CreateWindowA("Recorder", "", WS_POPUP | WS_BORDER, 100, 200, 80, 60, nullptr, nullptr,
                           nullptr, nullptr);
    REQUIRE(Handle != nullptr);
    Received.clear();
  }
  ~CWINDOW() { DestroyWindow(Handle); }

  HWND AddChild() const {
    return CreateWindowA("STATIC", "", WS_CHILD, 5, 6, 10, 20, Handle, nullptr, nullptr, nullptr);
  }
  void Post(const MESSAGES& messages) const {
    for (const UINT message : messages) PostMessageA(Handle, message, 0, 0);
  }

  HWND Handle;
  static inline MESSAGES Received;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT || (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
        (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)) {
      Received.push_back(message);
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
};

// Empties the queue of what was posted, and tells what that was.
MESSAGES Remaining() {
  MESSAGES messages;
  for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE);) {
    messages.push_back(message.message);
  }
  return messages;
}

}  // namespace

TEST_CASE("a window's place, frame and last child") {
  const CWINDOW window;
  CHECK(GetLastChildWindow(window.Handle) == nullptr);
  HWND first = window.AddChild();
  HWND second = window.AddChild();
  CHECK(GetLastChildWindow(window.Handle) == second);
  BringWindowToTop(second);
  CHECK(GetLastChildWindow(window.Handle) == first);

  RECT rect;
  GetWindowRectInParent(window.Handle, &rect);
  CHECK(Text(rect) == "100 200 180 260");
  CHECK(GetWindowRectInParent(first, &rect) == MAKELONG(-101, -201));
  CHECK(Text(rect) == "5 6 15 26");
  CHECK(GetClientOffset(window.Handle) == 0x00020002);

  DestroyWindow(first);
  CHECK(GetWindowRectInParent(first, &rect) == 0);
  CHECK(Text(rect) == "0 0 0 0");
  CHECK(GetClientOffset(first) == 0);
}

TEST_CASE("input is flushed up to the release of the left button") {
  for (const bool dispatch : {false, true}) {
    const CWINDOW window;
    window.Post({WM_KEYDOWN, WM_MOUSEMOVE, WM_USER, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_CHAR});
    MSG message{};
    FlushInputUntilMouseUp(&message, dispatch);
    CHECK(message.message == WM_LBUTTONUP);
    CHECK((window.Received == (dispatch ? MESSAGES{WM_MOUSEMOVE, WM_LBUTTONUP} : MESSAGES{})));

    FlushInputUntilMouseUp(&message, dispatch);
    CHECK((Remaining() == MESSAGES{WM_USER, WM_RBUTTONDOWN}));
  }
}

TEST_CASE("painting leaves other messages in the queue, and neither pump loses a WM_QUIT") {
  const CWINDOW window;
  ShowWindow(window.Handle, SW_SHOWNOACTIVATE);
  Remaining();
  window.Received.clear();
  InvalidateRect(window.Handle, nullptr, FALSE);
  window.Post({WM_MOUSEMOVE});
  PostQuitMessage(3);
  DispatchPaintMessages();
  CHECK((window.Received == MESSAGES{WM_PAINT}));

  MSG message{};
  FlushInputUntilMouseUp(&message, false);
  CHECK(message.message == WM_MOUSEMOVE);
  REQUIRE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  CHECK(message.wParam == 3);
}
