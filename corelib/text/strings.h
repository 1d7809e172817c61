// Case, accents, blanks, digits and pieces of Windows-1252 texts. A function that takes a buffer
// changes it in place, and returns it.
#pragma once

#include <string_view>

namespace QzCore {

// Applies `map` to every character before the NUL.
template <class CHARACTER, class MAP>
CHARACTER* MapCharacters(CHARACTER* text, const MAP& map) noexcept {
  for (CHARACTER* c = text; *c != 0; ++c) *c = map(*c);
  return text;
}

// ToLowerAscii, ToUpperAscii and StripAccent of every character.
char* StrLowerAscii(char* text) noexcept;
char* StrUpperAscii(char* text) noexcept;
char* StripAccents(char* text) noexcept;

// Capitals without accents, those of 0x8A, 0x9A and 0x9F (S, s and Y with a caron or diaeresis)
// included: "\xC9l\xE8ve" gives "ELEVE".
char* ToPlainUpper(char* text) noexcept;

// Only ' ' is removed, not tabs or line breaks.
char* TrimLeft(char* text) noexcept;
char* TrimRight(char* text) noexcept;
char* Trim(char* text) noexcept;

// Takes up to `count` characters off the front of `text`, and returns them.
constexpr std::string_view Take(std::string_view& text, size_t count) noexcept {
  const std::string_view front = text.substr(0, count);
  text.remove_prefix(front.size());
  return front;
}

// -1, 0 or 1, in the order of the unsigned bytes after ToUpperAscii: 0xE9 and 0xC9 differ.
int CompareNoCase(std::string_view a, std::string_view b) noexcept;

// The empty text passes.
bool IsAllDigits(std::string_view text) noexcept;

}  // namespace QzCore
