// Single characters between UTF-16 and the ANSI code page. Each gives 0 when Windows cannot
// convert, as for a character that takes two bytes.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

// A character that the code page lacks gives its nearest, or "?".
inline char WideCharToAnsi(wchar_t wide) noexcept {
  char ansi;
  return WideCharToMultiByte(CP_ACP, 0, &wide, 1, &ansi, 1, nullptr, nullptr) != 0 ? ansi : '\0';
}

inline wchar_t AnsiCharToWide(char ansi) noexcept {
  wchar_t wide;
  return MultiByteToWideChar(CP_ACP, 0, &ansi, 1, &wide, 1) != 0 ? wide : L'\0';
}

}  // namespace QzWUtil
