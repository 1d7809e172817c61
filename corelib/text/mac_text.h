// Conversions in place between Mac Roman and the ANSI (Windows-1252) or OEM (code page 437)
// character sets. A negative `maxLength` counts as 0.
#pragma once

#include <array>

#include "corelib/platform/windows.h"

namespace QzCore {

// What the bytes 128 to 255 become. The lower ones never change.
using CHARACTERTABLE = std::array<BYTE, 128>;

// Codes without a counterpart are paired with one another, so that a text survives the way there
// and back; only Mac 186 and 217, and ANSI 130 and 156, do not. Stored files rely on the pairs.
extern const CHARACTERTABLE MacToAnsiTable;
extern const CHARACTERTABLE AnsiToMacTable;
// Characters without a counterpart become blanks.
extern const CHARACTERTABLE OemToMacTable;
extern const CHARACTERTABLE MacToOemTable;

// At most `maxLength` bytes of a NUL-terminated text.
void MacToAnsiString(BYTE* text, short maxLength) noexcept;
void MacToOemString(BYTE* text, short maxLength) noexcept;
void AnsiToMacString(BYTE* text, short maxLength) noexcept;
void OemToMacString(BYTE* text, short maxLength) noexcept;

// MakeLengthPrefixed, converting the characters kept.
BYTE* MacToAnsiPrefixed(BYTE* text, short maxLength) noexcept;
BYTE* MacToOemPrefixed(BYTE* text, short maxLength) noexcept;
BYTE* AnsiToMacPrefixed(BYTE* text, short maxLength) noexcept;
BYTE* OemToMacPrefixed(BYTE* text, short maxLength) noexcept;

// At most `maxLength` characters of a length-prefixed string, whose count stays.
void MacToAnsiPrefixedInPlace(BYTE* string, short maxLength) noexcept;
void MacToOemPrefixedInPlace(BYTE* string, short maxLength) noexcept;
void AnsiToMacPrefixedInPlace(BYTE* string, short maxLength) noexcept;
void OemToMacPrefixedInPlace(BYTE* string, short maxLength) noexcept;

// MakeNulTerminated, converting the characters kept.
void MacPrefixedToAnsiText(BYTE* string, short maxLength) noexcept;
void MacPrefixedToOemText(BYTE* string, short maxLength) noexcept;
void AnsiPrefixedToMacText(BYTE* string, short maxLength) noexcept;
void OemPrefixedToMacText(BYTE* string, short maxLength) noexcept;

// One byte; returns its new value.
BYTE MacToAnsiCharInPlace(BYTE* byte) noexcept;
BYTE MacToOemCharInPlace(BYTE* byte) noexcept;
BYTE AnsiToMacCharInPlace(BYTE* byte) noexcept;
BYTE OemToMacCharInPlace(BYTE* byte) noexcept;

BYTE MacCharToAnsi(BYTE c) noexcept;
BYTE AnsiCharToMac(BYTE c) noexcept;

// A whole NUL-terminated text.
void MacCharsToAnsi(BYTE* text) noexcept;
void AnsiCharsToMac(BYTE* text) noexcept;

}  // namespace QzCore
