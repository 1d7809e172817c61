// Conversions between the user's OEM and ANSI code pages. Texts and pointed-to bytes change in
// place.
#pragma once

namespace QzCore {

void OemToAnsiInPlace(char* text) noexcept;
void AnsiToOemInPlace(char* text) noexcept;

void OemToAnsiChar(char* byte) noexcept;
void AnsiToOemChar(char* byte) noexcept;

char OemCharToAnsi(char c) noexcept;
char AnsiCharToOem(char c) noexcept;

// One byte at a time, whether or not the code page has characters of two.
void OemCharsToAnsi(char* text) noexcept;
void AnsiCharsToOem(char* text) noexcept;

// From an ANSI text to an OEM length-prefixed string, and back; see length_prefixed.h.
void AnsiToOemPrefixed(char* text, short maxLength) noexcept;
void OemPrefixedToAnsi(char* string, short maxLength) noexcept;

// Stand in for a conversion when both sides have the same character set.
constexpr char CopyChar(char c) noexcept { return c; }
constexpr void CopyChars(char* /*text*/) noexcept {}

}  // namespace QzCore
