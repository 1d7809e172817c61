// Case, accents, blanks and digits of whole Windows-1252 texts. A function that takes a buffer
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

// Capitals without accents, those of Š, š and Ÿ included: "Élève" gives "ELEVE".
char* ToPlainUpper(char* text) noexcept;

// Only ' ' is removed, not tabs or line breaks.
char* TrimLeft(char* text) noexcept;
char* TrimRight(char* text) noexcept;
char* Trim(char* text) noexcept;

// -1, 0 or 1, in the order of the unsigned bytes after ToUpperAscii: é and É differ.
int CompareNoCase(std::string_view a, std::string_view b) noexcept;

// The empty text passes.
bool IsAllDigits(std::string_view text) noexcept;

}  // namespace QzCore
