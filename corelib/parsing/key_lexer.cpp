#include "corelib/parsing/key_lexer.h"

#include "corelib/text/characters.h"

namespace QzCore {
namespace {

bool StartsIdentifier(char c) { return IsLetter(c) || c == '%'; }

bool ContinuesIdentifier(char c) { return StartsIdentifier(c) || IsDigit(c) || c == '_'; }

}  // namespace

short CKEYLEXER::NextToken() {
  const short token = ReadToken();
  SetToken(token);
  return token;
}

short CKEYLEXER::ReadToken() {
  while (PeekChar() == ' ' || PeekChar() == '\t') Advance();
  if (AtEnd()) return kTokenEnd;

  const char first = PeekChar();
  if (IsDigit(first)) {
    ReadNumber();
    return kNumber;
  }
  if (StartsIdentifier(first)) {
    ReadIdentifier();
    return kIdentifier;
  }
  switch (first) {
    case '.': Advance(); return kDot;
    case '[': Advance(); return kOpenBracket;
    case ']': Advance(); return kCloseBracket;
    default: return kTokenNone;
  }
}

void CKEYLEXER::ReadNumber() {
  DWORD number = 0;
  for (; IsDigit(PeekChar()); Advance()) number = number * 10 + DigitValue(PeekChar());
  Number = static_cast<long>(number);
}

void CKEYLEXER::ReadIdentifier() {
  Identifier.clear();
  for (; ContinuesIdentifier(PeekChar()); Advance()) Identifier += PeekChar();
}

}  // namespace QzCore
