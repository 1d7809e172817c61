#include "utillib/resources/resource_loaders.h"

#include "corelib/module/resource_manager.h"

namespace QzWUtil {
namespace {

HMODULE Resolve(HMODULE module, LPCSTR type, WORD id) {
  return module ? module : QzCore::CRESOURCEMANAGER::GetInstance()->FindModule(type, id);
}

}  // namespace

HIMAGELIST LoadResImageList(HMODULE module, WORD id, int width, int grow, COLORREF mask,
                            UINT imageType, UINT flags) {
  return ImageList_LoadImageA(Resolve(module, RT_BITMAP, id), MAKEINTRESOURCEA(id), width, grow,
                              mask, imageType, flags);
}

HACCEL LoadResAccelerators(HMODULE module, WORD id) {
  return LoadAcceleratorsA(Resolve(module, RT_ACCELERATOR, id), MAKEINTRESOURCEA(id));
}

HBITMAP LoadResBitmap(HMODULE module, WORD id) {
  return LoadBitmapA(Resolve(module, RT_BITMAP, id), MAKEINTRESOURCEA(id));
}

HCURSOR LoadResCursor(HMODULE module, WORD id) {
  module = Resolve(module, RT_GROUP_CURSOR, id);
  return LoadCursorA(Resolve(module, RT_ANICURSOR, id), MAKEINTRESOURCEA(id));
}

HICON LoadResIcon(HMODULE module, WORD id) {
  return LoadIconA(Resolve(module, RT_GROUP_ICON, id), MAKEINTRESOURCEA(id));
}

HANDLE LoadResImage(HMODULE module, WORD id, UINT imageType, int width, int height, UINT flags) {
  switch (imageType) {
    case IMAGE_BITMAP: module = Resolve(module, RT_BITMAP, id); break;
    case IMAGE_ICON: module = Resolve(module, RT_GROUP_ICON, id); break;
    case IMAGE_CURSOR: module = Resolve(module, RT_GROUP_CURSOR, id); break;
    default: break;
  }
  return LoadImageA(module, MAKEINTRESOURCEA(id), imageType, width, height, flags);
}

HMENU LoadResMenu(HMODULE module, WORD id) {
  return LoadMenuA(Resolve(module, RT_MENU, id), MAKEINTRESOURCEA(id));
}

}  // namespace QzWUtil
