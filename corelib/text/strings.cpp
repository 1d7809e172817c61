/*
 * Edits NUL-terminated texts in their own buffers, by MapCharacters passes or by cutting blanks,
 * and compares or tests string views without changing them.
 */
#include "corelib/text/strings.h"

#include <algorithm>
#include <cstring>

#include "corelib/platform/windows.h"
#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"

namespace QzCore {

namespace {

// Both cases of S give the capital, so this suits only callers that want capitals.
char PlainLetter(char c) {
  switch (c) {
    case '\x8A':              // Š
    case '\x9A': return 'S';  // š
    case '\x9F': return 'Y';  // Ÿ
    default: return StripAccent(c);
  }
}

}  // namespace

char* StrLowerAscii(char* text) noexcept { return MapCharacters(text, ToLowerAscii); }

char* StrUpperAscii(char* text) noexcept { return MapCharacters(text, ToUpperAscii); }

char* StripAccents(char* text) noexcept { return MapCharacters(text, StripAccent); }

// Accents go first: 0xE8 becomes 'e', which CharUpperA then makes 'E'.
char* ToPlainUpper(char* text) noexcept { return CharUpperA(MapCharacters(text, PlainLetter)); }

char* TrimLeft(char* text) noexcept {
  const std::string_view rest = text + std::strspn(text, " ");
  // `rest` lies in the buffer being written, so source and destination overlap.
  CopyBounded(text, rest.size(), rest);
  return text;
}

char* TrimRight(char* text) noexcept {
  size_t length = std::strlen(text);
  while (length != 0 && text[length - 1] == ' ') --length;
  text[length] = '\0';
  return text;
}

char* Trim(char* text) noexcept { return TrimLeft(TrimRight(text)); }

int CompareNoCase(std::string_view a, std::string_view b) noexcept {
  // Without the cast, a signed char would put 0xE9 before 'A'.
  const auto key = [](char c) { return static_cast<BYTE>(ToUpperAscii(c)); };
  const auto order = std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return key(x) <=> key(y); });
  // When one text begins the other, the shorter comes first: "ab" before "ABC" gives -1.
  if (order == 0) return 0;
  return order < 0 ? -1 : 1;
}

bool IsAllDigits(std::string_view text) noexcept { return std::ranges::all_of(text, IsDigit); }

}  // namespace QzCore
