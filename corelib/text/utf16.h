// Conversions between UTF-16 and a code page of Windows (CP_ACP, CP_UTF8). What cannot be converted
// becomes the system's substitute.
#pragma once

#include <string>
#include <string_view>

#include "corelib/platform/windows.h"

namespace QzCore {

std::wstring ToUtf16(std::string_view text, UINT codePage);
std::string FromUtf16(std::wstring_view text, UINT codePage);

}  // namespace QzCore
