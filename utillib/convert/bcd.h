// Packed BCD: four decimal digits in 16 bits, the units in the lowest four.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// A digit above 9 counts with its own value: 0x00A0 gives 100.
constexpr short BcdToInt(WORD bcd) noexcept {
  int value = 0;
  for (int shift = 12; shift >= 0; shift -= 4) value = value * 10 + (bcd >> shift & 0xF);
  return static_cast<short>(value);
}

// The four lowest digits: 12345 gives 0x2345.
constexpr short IntToBcd(WORD value) noexcept {
  int bcd = 0;
  for (int shift = 0; shift <= 12; shift += 4, value /= 10) bcd |= value % 10 << shift;
  return static_cast<short>(bcd);
}

}  // namespace QzWUtil
