#include "setupmodule/records/slot.h"

#include <cstring>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/oem_text.h"

bool OemFieldToAnsi(std::span<char> slot) {
  if (!LengthPrefixToText(slot)) return false;
  QzCore::OemToAnsiInPlace(slot.data());
  return true;
}

void AnsiFieldToOem(std::span<char> slot) {
  slot[GetSlotText(slot).size()] = '\0';  // in case there was none
  QzCore::AnsiToOemInPlace(slot.data());
  TextToLengthPrefix(slot);
}

bool LengthPrefixToText(std::span<char> slot) {
  const size_t length = static_cast<unsigned char>(slot[0]);
  if (length >= slot.size()) return false;
  SetSlotText(slot, {slot.data() + 1, length});
  return true;
}

void TextToLengthPrefix(std::span<char> slot) {
  const size_t length = GetSlotText(slot).size();
  std::memmove(slot.data() + 1, slot.data(), length);
  slot[0] = static_cast<char>(length);
}

std::string_view GetSlotText(std::span<const char> slot) {
  const std::string_view room(slot.data(), slot.size() - 1);
  return room.substr(0, room.find('\0'));
}

void SetSlotText(std::span<char> slot, std::string_view text) {
  QzCore::CopyBounded(slot.data(), slot.size() - 1, text);
}
