// Short pumps of the calling thread's message queue. They never wait for a message, and they leave
// a pending WM_QUIT to the thread's own loop.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// Discards every keyboard message, then takes mouse messages until there is none left or `message`
// holds a WM_LBUTTONUP, which may be the one it came with. Each message taken passes through
// `message`. With `dispatch`, the mouse messages are also dispatched.
void FlushInputUntilMouseUp(MSG* message, bool dispatch);

// Dispatches WM_PAINT until no window needs painting.
void DispatchPaintMessages();

}  // namespace QzWUtil
