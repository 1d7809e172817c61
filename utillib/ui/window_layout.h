#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// The child at the bottom of the Z order; null when there is none.
HWND GetLastChildWindow(HWND window);

// The window's rectangle in its parent's client coordinates or, without a parent, the screen's.
// Returns what MapWindowPoints does. When there is no such window, both are zero.
int GetWindowRectInParent(HWND window, RECT* rect);

// What frame, caption and menu take of the window: the width in the low 16 bits, and the height in
// the high ones.
DWORD GetClientOffset(HWND window);

}  // namespace QzWUtil
