// Tests and mappings of single Windows-1252 characters. None depends on a locale, and all take any
// byte. Characters above 127 are written as byte values here, as in every installed header, so that
// they mean the same to a caller whatever character set it compiles with.
#pragma once

namespace QzCore {

// ASCII only: a byte of 128 or more is never a digit or a letter, and has no other case.
constexpr bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) noexcept { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) noexcept { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(char c) noexcept { return IsUpper(c) || IsLower(c); }
constexpr bool IsAlphanumeric(char c) noexcept { return IsLetter(c) || IsDigit(c); }

constexpr char ToLowerAscii(char c) noexcept {
  return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpperAscii(char c) noexcept {
  return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// Between '0' to '9' and 0 to 9.
constexpr int DigitValue(char digit) noexcept { return digit - '0'; }
constexpr char DigitCharacter(int value) noexcept { return static_cast<char>('0' + value); }

// The plain letter of the same case for the Windows-1252 letters 0xC0 to 0xFF (the ligature 0xC6
// gives A, the eth 0xD0 gives D). 0xD7, 0xD8, 0xDE, 0xDF, 0xF0, 0xF7, 0xF8, 0xFE and every other
// character stay as they are.
constexpr char StripAccent(char c) noexcept {
  constexpr unsigned char kFirst = 0xC0;
  constexpr const char* kPlain =
      "AAAAAAACEEEEIIIIDNOOOOO\xD7\xD8UUUUY\xDE\xDF"
      "aaaaaaaceeeeiiii\xF0nooooo\xF7\xF8uuuuy\xFEy";
  const auto code = static_cast<unsigned char>(c);
  return code < kFirst ? c : kPlain[code - kFirst];
}

// Whether StripAccent changes the character.
constexpr bool IsAccentedLetter(char c) noexcept { return StripAccent(c) != c; }

// An ASCII or accented letter of that case.
constexpr bool IsLowerLatin1(char c) noexcept { return IsLower(StripAccent(c)); }
constexpr bool IsUpperLatin1(char c) noexcept { return IsUpper(StripAccent(c)); }

}  // namespace QzCore
