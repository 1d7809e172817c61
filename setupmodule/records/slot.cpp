#include "setupmodule/records/slot.h"

#include <algorithm>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/length_prefixed.h"
#include "corelib/text/oem_text.h"

namespace {

// Printable ASCII is the same in both code pages. That is most slots, and spares each a call.
bool NeedsConversion(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c < ' ' || c > '~'; });
}

}  // namespace

bool OemFieldToAnsi(std::span<char> slot) {
  if (!LengthPrefixToText(slot)) return false;
  if (NeedsConversion(GetSlotText(slot))) QzCore::OemToAnsiInPlace(slot.data());
  return true;
}

void AnsiFieldToOem(std::span<char> slot) {
  const std::string_view text = GetSlotText(slot);
  slot[text.size()] = '\0';  // in case there was none
  if (NeedsConversion(text)) QzCore::AnsiToOemInPlace(slot.data());
  TextToLengthPrefix(slot);
}

bool LengthPrefixToText(std::span<char> slot) {
  auto* string = reinterpret_cast<BYTE*>(slot.data());
  if (string[0] >= slot.size()) return false;
  QzCore::MakeNulTerminated(string, string[0]);
  return true;
}

void TextToLengthPrefix(std::span<char> slot) {
  const auto capacity = static_cast<short>(slot.size() - 1);
  QzCore::MakeLengthPrefixed(reinterpret_cast<BYTE*>(slot.data()), capacity);
}

std::string_view GetSlotText(std::span<const char> slot) {
  const std::string_view room(slot.data(), slot.size() - 1);
  return room.substr(0, room.find('\0'));
}

void SetSlotText(std::span<char> slot, std::string_view text) {
  QzCore::CopyBounded(slot.data(), slot.size() - 1, text);
}
