// The codes of FAILINFO that the two class libraries raise. 0 means that nothing failed.
#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

inline constexpr short kErrorUnspecified = 1;  // has no message: its message id is 0
inline constexpr short kErrorOutOfMemory = -100;
inline constexpr short kErrorBadMemoryBlock = -120;
inline constexpr short kErrorOutOfRange = -121;
inline constexpr short kErrorWrongValueType = 138;
inline constexpr short kErrorUnresolvedMacro = 950;
inline constexpr short kErrorMalformedKeyPath = 951;
inline constexpr short kErrorDuplicatePropertyId = 1013;
inline constexpr short kErrorNotComposite = 1018;

// The code of a Win32 error, structured-exception code or HRESULT: -3000 minus its low word, in
// 16 bits. Never 0: the one low word that would give it (0xF448) gives -3000.
constexpr short SystemErrorToCode(DWORD error) noexcept {
  constexpr short kBase = -3000;
  const auto code = static_cast<short>(kBase - static_cast<short>(error));
  return code != 0 ? code : kBase;
}

}  // namespace QzCore
