#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr size_t kMaxHtmlEntity = 8;

// The named entity of " & < > and of the Windows-1252 characters 0xA1 to 0xFF other than 0xD7 and
// 0xF7 ("&eacute;" for 0xE9); any other character stands for itself. `output` must hold 9 bytes,
// and is returned.
char* GetHtmlEntity(BYTE character, char* output);

}  // namespace QzWUtil
