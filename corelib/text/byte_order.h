// Reversal in place of the 2, 4 or 8 bytes of a value, which need not be aligned.
#pragma once

#include <algorithm>

namespace QzCore {

template <size_t kSize>
void SwapBytes(void* value) noexcept {
  auto* const bytes = static_cast<unsigned char*>(value);
  std::reverse(bytes, bytes + kSize);
}

inline void SwapBytes16(void* value) noexcept { SwapBytes<2>(value); }
inline void SwapBytes32(void* value) noexcept { SwapBytes<4>(value); }
inline void SwapBytes64(void* value) noexcept { SwapBytes<8>(value); }

}  // namespace QzCore
