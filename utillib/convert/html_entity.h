#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr size_t kMaxHtmlEntity = 8;

// The named entity of " & < > and of the Windows-1252 characters ¡ to ÿ other than × and ÷
// ("&eacute;" for é); any other character stands for itself. `output` must hold 9 bytes, and is
// returned.
char* GetHtmlEntity(BYTE character, char* output);

}  // namespace QzWUtil
