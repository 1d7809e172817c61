// Internal to the library: how the functions that fill a caller's buffer keep from throwing when
// memory runs out. The action must write to the caller's buffer only after its last allocation.
#pragma once

#include <new>

namespace QzWUtil {

// The result of `action`, or `shortage` when memory runs out.
template <class RESULT, class ACTION>
RESULT UnlessMemoryRunsOut(const ACTION& action, RESULT shortage) {
  try {
    return action();
  } catch (const std::bad_alloc&) {
    return shortage;
  }
}

// Runs `action`, which does nothing when memory runs out.
template <class ACTION>
void UnlessMemoryRunsOut(const ACTION& action) {
  try {
    action();
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace QzWUtil
