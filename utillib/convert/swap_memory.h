#pragma once

#include <utility>

namespace QzWUtil {

// Exchanges `count` bytes between two blocks that are the same or do not overlap. A count of 0 or
// less does nothing.
inline void SwapMemory(void* a, void* b, short count) noexcept {
  for (short i = 0; i < count; ++i) std::swap(static_cast<char*>(a)[i], static_cast<char*>(b)[i]);
}

}  // namespace QzWUtil
