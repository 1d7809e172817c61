/*
 * Converts by handing the Windows calls one buffer as both source and destination. The by-value
 * functions wrap the one-byte ones, and MapCharacters runs those over a whole text.
 */
#include "corelib/text/oem_text.h"

#include "corelib/platform/windows.h"
#include "corelib/text/length_prefixed.h"
#include "corelib/text/strings.h"

namespace QzCore {

void OemToAnsiInPlace(char* text) noexcept { OemToCharA(text, text); }
void AnsiToOemInPlace(char* text) noexcept { CharToOemA(text, text); }

void OemToAnsiChar(char* byte) noexcept { OemToCharBuffA(byte, byte, 1); }
void AnsiToOemChar(char* byte) noexcept { CharToOemBuffA(byte, byte, 1); }

char OemCharToAnsi(char c) noexcept {
  OemToAnsiChar(&c);
  return c;
}

char AnsiCharToOem(char c) noexcept {
  AnsiToOemChar(&c);
  return c;
}

void OemCharsToAnsi(char* text) noexcept { MapCharacters(text, OemCharToAnsi); }
void AnsiCharsToOem(char* text) noexcept { MapCharacters(text, AnsiCharToOem); }

void AnsiToOemPrefixed(char* text, short maxLength) noexcept {
  // The call stops at the NUL, so it must run before the text takes its length-prefixed form.
  AnsiToOemInPlace(text);
  MakeLengthPrefixed(reinterpret_cast<BYTE*>(text), maxLength);
}

void OemPrefixedToAnsi(char* string, short maxLength) noexcept {
  // The NUL has to be back before the conversion, which looks for it.
  MakeNulTerminated(reinterpret_cast<BYTE*>(string), maxLength);
  OemToAnsiInPlace(string);
}

}  // namespace QzCore
