// A keystroke is a virtual-key code and a set of the modifier flags below. Key states are those
// that Windows keeps for the calling thread, as of the last message it took.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr WORD kModifierExtended = 0x8000;
inline constexpr WORD kModifierShift = 0x4000;
inline constexpr WORD kModifierControl = 0x2000;
inline constexpr WORD kModifierAlt = 0x1000;

// Which of shift, control and alt are down.
WORD GetKeyModifiers();
// The same from the wParam of a mouse message. It does not tell of alt, so the keyboard is asked.
WORD GetMouseKeyModifiers(DWORD keyState);

// The keystroke of a key message, from its lParam.
void DecodeKeyMessage(DWORD parameter, WORD* key, WORD* modifiers);

inline constexpr size_t kMaxKeyComboName = 1023;

// The keystroke's name in the words of the keyboard layout, such as "Alt+Ctrl+Shift+Page Up": what
// follows an ASCII letter is put in lower case. `name` must hold 1024 bytes.
//
// False for shift, control or alt as the key, with an empty name; and when a key has no name, with
// the names before it as Windows gave them.
bool GetKeyComboName(char* name, WORD key, WORD modifiers);

// F1 to F24.
constexpr bool IsFunctionKey(WORD key) noexcept { return key >= VK_F1 && key <= VK_F24; }

}  // namespace QzWUtil
