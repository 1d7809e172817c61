#include "utillib/ui/window_layout.h"

#include "corelib/geometry/rect.h"

namespace QzWUtil {

using namespace QzCore;

HWND GetLastChildWindow(HWND window) {
  HWND first = GetTopWindow(window);
  return first ? GetWindow(first, GW_HWNDLAST) : nullptr;
}

int GetWindowRectInParent(HWND window, RECT* rect) {
  if (!GetWindowRect(window, rect)) {
    *rect = CRECT::EMPTYRECT;
    return 0;
  }
  return MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(rect), 2);
}

DWORD GetClientOffset(HWND window) {
  CRECT whole;
  CRECT client;
  GetWindowRect(window, &whole);
  GetClientRect(window, &client);
  return (whole.Size() - client.Size()).ToDword();
}

}  // namespace QzWUtil
