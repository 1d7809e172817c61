// The arithmetic of CSIZE, CPOINT and CRECT. It never faults: results wrap around in 32 bits,
// quotients are truncated toward zero, and a division by 0 gives 0.
#pragma once

namespace QzCore::Coordinate {

constexpr long Add(long a, long b) noexcept { return static_cast<long>(1LL * a + b); }
constexpr long Subtract(long a, long b) noexcept { return static_cast<long>(1LL * a - b); }
constexpr long Multiply(long a, long b) noexcept { return static_cast<long>(1LL * a * b); }
constexpr long Divide(long a, long b) noexcept {
  return b != 0 ? static_cast<long>(1LL * a / b) : 0;
}

}  // namespace QzCore::Coordinate
