// Owners that give a device context or a selection back however their scope is left, and the
// measures that need one.
#pragma once

#include <utility>

#include "corelib/platform/windows.h"

namespace QzWUtil {

// Keeps a pen, brush, font or bitmap selected into a context. It owns neither.
class CSELECTOBJECT {
 public:
  CSELECTOBJECT(HDC context, HGDIOBJ object)
  noexcept : Context(context), Replaced(SelectObject(context, object)) {}
  CSELECTOBJECT(const CSELECTOBJECT&) = delete;
  CSELECTOBJECT& operator=(const CSELECTOBJECT&) = delete;
  ~CSELECTOBJECT() {
    if (Replaced) SelectObject(Context, Replaced);
  }

 private:
  HDC Context;
  HGDIOBJ Replaced;
};

// Owns a context that is ended with DeleteDC (a memory or information context), or nothing.
class CDCHOLDER {
 public:
  CDCHOLDER() noexcept = default;
  CDCHOLDER(const CDCHOLDER&) = delete;
  CDCHOLDER& operator=(const CDCHOLDER&) = delete;
  ~CDCHOLDER() {
    if (Context) DeleteDC(Context);
  }

  HDC Get() const noexcept { return Context; }
  // Deletes any other context held. A null one raises kErrorOutOfMemory and changes nothing.
  void Attach(HDC context);
  [[nodiscard]] HDC Detach() noexcept { return std::exchange(Context, nullptr); }
  // Returns `out`.
  HDC* DetachTo(HDC* out) noexcept {
    *out = Detach();
    return out;
  }

 private:
  HDC Context = nullptr;
};

// Owns a context that GetDC gave for `window`, which is null for the screen.
class CWINDOWDCHOLDER {
 public:
  // `context` may be null.
  CWINDOWDCHOLDER(HDC context, HWND window) noexcept : Context(context), Window(window) {}
  CWINDOWDCHOLDER(const CWINDOWDCHOLDER&) = delete;
  CWINDOWDCHOLDER& operator=(const CWINDOWDCHOLDER&) = delete;
  ~CWINDOWDCHOLDER() {
    if (Context) ReleaseDC(Window, Context);
  }

  HDC Get() const noexcept { return Context; }

 private:
  HDC Context;
  HWND Window;
};

// The screen's logical pixels per inch; 72 when it cannot be asked. Either output may be null.
void GetScreenDpi(WORD* horizontal, WORD* vertical);

// The average width of the font's ASCII letters in the low 16 bits, and their height in the high
// ones. The system's dialog base units for a null font, and when the screen cannot measure it.
DWORD GetFontBaseUnits(HFONT font);

}  // namespace QzWUtil
