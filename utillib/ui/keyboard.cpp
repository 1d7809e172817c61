#include "utillib/ui/keyboard.h"

#include <algorithm>
#include <string>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

struct MODIFIER {
  WORD Flag;
  WORD Key;
};

// In the order in which they are named.
constexpr MODIFIER kModifiers[] = {
    {kModifierAlt, VK_MENU}, {kModifierControl, VK_CONTROL}, {kModifierShift, VK_SHIFT}};

bool AppendKeyName(std::string& text, WORD key, bool extended) {
  const WORD scanCode = LOBYTE(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  const LONG parameter = MAKELONG(0, scanCode | (extended ? KF_EXTENDED : 0));
  char name[256] = "";
  if (GetKeyNameTextA(parameter, name, sizeof(name)) == 0) return false;
  text += name;
  return true;
}

bool AppendComboName(std::string& text, WORD key, WORD modifiers) {
  if (std::ranges::count(kModifiers, key, &MODIFIER::Key) != 0) return false;
  for (const MODIFIER& modifier : kModifiers) {
    if (!(modifiers & modifier.Flag)) continue;
    if (!AppendKeyName(text, modifier.Key, false)) return false;
    text += '+';
  }
  return AppendKeyName(text, key, modifiers & kModifierExtended);
}

void LowerAfterLetters(std::string& text) {
  for (size_t i = 1; i < text.size(); ++i) {
    if (IsLetter(text[i - 1])) CharLowerBuffA(&text[i], 1);
  }
}

}  // namespace

WORD GetKeyModifiers() {
  WORD modifiers = 0;
  for (const MODIFIER& modifier : kModifiers) {
    if (GetKeyState(modifier.Key) < 0) modifiers |= modifier.Flag;
  }
  return modifiers;
}

WORD GetMouseKeyModifiers(DWORD keyState) {
  WORD modifiers = GetKeyModifiers() & kModifierAlt;
  if (keyState & MK_SHIFT) modifiers |= kModifierShift;
  if (keyState & MK_CONTROL) modifiers |= kModifierControl;
  return modifiers;
}

void DecodeKeyMessage(DWORD parameter, WORD* key, WORD* modifiers) {
  const WORD keyFlags = HIWORD(parameter);
  *key = LOWORD(MapVirtualKeyA(LOBYTE(keyFlags), MAPVK_VSC_TO_VK));
  *modifiers = GetKeyModifiers() | (keyFlags & KF_EXTENDED ? kModifierExtended : 0);
}

bool GetKeyComboName(char* name, WORD key, WORD modifiers) {
  std::string text;
  const bool named = AppendComboName(text, key, modifiers);
  if (named) LowerAfterLetters(text);
  CopyBounded(name, kMaxKeyComboName, text);
  return named;
}

}  // namespace QzWUtil
