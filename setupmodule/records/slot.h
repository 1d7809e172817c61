// A slot is a fixed-width field of a record, and holds one character less than its size.
//
//   disk form    length, OEM characters, spare bytes
//   memory form  ANSI characters, NUL, the same spare bytes
//
// Nothing here touches a byte outside the slot, whatever the slot holds.
#pragma once

#include <span>
#include <string_view>

// To memory form. False, with the slot unchanged, when the length byte exceeds the slot.
bool OemFieldToAnsi(std::span<char> slot);
// To disk form. A character that the OEM code page lacks is replaced for good.
void AnsiFieldToOem(std::span<char> slot);

// The same two steps without the change of code page.
bool LengthPrefixToText(std::span<char> slot);
void TextToLengthPrefix(std::span<char> slot);

// The text of a slot in memory form; without a NUL, as much as the slot may hold.
std::string_view GetSlotText(std::span<const char> slot);
// Stores as much of `text` as fits.
void SetSlotText(std::span<char> slot, std::string_view text);
