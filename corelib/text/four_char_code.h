// A four-character code has its first character in its most significant byte: ABCD is 0x41424344.
#pragma once

#include <cstring>

#include "corelib/platform/windows.h"
#include "corelib/text/byte_order.h"

namespace QzCore {

// Reads exactly four bytes, NULs included.
inline DWORD FourCharCodeFromText(const char* characters) noexcept {
  DWORD code;
  std::memcpy(&code, characters, sizeof code);
  SwapBytes32(&code);
  return code;
}

// `buffer` must hold 5 bytes.
inline void FourCharCodeToText(char* buffer, DWORD code) noexcept {
  SwapBytes32(&code);
  std::memcpy(buffer, &code, sizeof code);
  buffer[sizeof code] = '\0';
}

}  // namespace QzCore
