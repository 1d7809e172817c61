#include "utillib/ui/device_context.h"

#include <string_view>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/geometry/size.h"

namespace QzWUtil {

using namespace QzCore;

void CDCHOLDER::Attach(HDC context) {
  RaiseIfNull(context);
  if (Context && Context != context) DeleteDC(Context);
  Context = context;
}

void GetScreenDpi(WORD* horizontal, WORD* vertical) {
  constexpr long kFallbackDpi = 72;
  CSIZE dpi(kFallbackDpi, kFallbackDpi);
  CDCHOLDER screen;
  Guard([&] {
    screen.Attach(CreateCompatibleDC(nullptr));
    dpi = {GetDeviceCaps(screen.Get(), LOGPIXELSX), GetDeviceCaps(screen.Get(), LOGPIXELSY)};
  });
  if (horizontal) *horizontal = LOWORD(dpi.cx);
  if (vertical) *vertical = LOWORD(dpi.cy);
}

DWORD GetFontBaseUnits(HFONT font) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr int kLength = kLetters.size();
  if (font) {
    const CWINDOWDCHOLDER screen(GetDC(nullptr), nullptr);
    const CSELECTOBJECT selection(screen.Get(), font);
    CSIZE extent;
    if (GetTextExtentPoint32A(screen.Get(), kLetters.data(), kLength, &extent)) {
      return CSIZE(extent.cx / kLength, extent.cy).ToDword();
    }
  }
  return GetDialogBaseUnits();
}

}  // namespace QzWUtil
