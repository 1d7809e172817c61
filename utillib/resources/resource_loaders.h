// Windows' resource loaders, by id. A null module means the last registered module that has the
// resource (see QzCore::CRESOURCEMANAGER); when none has it, the null module goes on to Windows.
// Each returns what Windows returns, null when nothing was loaded.
#pragma once

#include "corelib/platform/windows.h"

#include <commctrl.h>

namespace QzWUtil {

// Searches for a bitmap, whatever `imageType` says.
HIMAGELIST LoadResImageList(HMODULE module, WORD id, int width, int grow, COLORREF mask,
                            UINT imageType, UINT flags);
HACCEL LoadResAccelerators(HMODULE module, WORD id);
HBITMAP LoadResBitmap(HMODULE module, WORD id);
// Searches for an animated cursor when no module has a plain one.
HCURSOR LoadResCursor(HMODULE module, WORD id);
HICON LoadResIcon(HMODULE module, WORD id);
// Searches only for IMAGE_BITMAP, IMAGE_ICON and IMAGE_CURSOR.
HANDLE LoadResImage(HMODULE module, WORD id, UINT imageType, int width, int height, UINT flags);
HMENU LoadResMenu(HMODULE module, WORD id);

}  // namespace QzWUtil
