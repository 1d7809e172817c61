#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "corelib/platform/windows.h"

namespace QzCore {

// The token codes that every lexer has. Those of a derived lexer start at 0.
inline constexpr short kTokenEnd = -1;
inline constexpr short kTokenNone = -2;  // nothing read yet, or a character that starts no token

// The position of a CSIMPLELEXER, which has the contract.
class CSIMPLELEXERIMPL final {
 public:
  explicit CSIMPLELEXERIMPL(std::string_view text) noexcept
      : CSIMPLELEXERIMPL(text.data(), text.data() + text.size()) {}
  CSIMPLELEXERIMPL(const char* begin, const char* end)
  noexcept : Begin(begin), Current(begin), End(end) {}

  virtual std::string GetText() const;
  virtual DWORD GetPosition() const;
  virtual short GetToken() const;
  virtual short Reset();

 private:
  friend class CSIMPLELEXER;

  const char* Begin;
  const char* Current;
  const char* End;
  short Token = kTokenNone;
};

// Walks a text and leaves the reading of tokens to a derived class. The text is not copied: it must
// stay alive and unchanged while the lexer is used.
class CSIMPLELEXER {
 public:
  explicit CSIMPLELEXER(std::string_view text);
  CSIMPLELEXER(const char* begin, const char* end);

  virtual ~CSIMPLELEXER() = 0;
  // The whole text, wherever the lexer stands.
  virtual std::string GetText() const;
  // Reads a token and returns its code.
  virtual short NextToken() = 0;
  // The number of characters consumed.
  virtual DWORD GetPosition() const;
  // The code of the last token read.
  virtual short GetToken() const;
  // Goes back to the start. Returns kTokenNone.
  virtual short Reset();

 protected:
  bool AtEnd() const noexcept { return Impl->Current == Impl->End; }
  // At the end, PeekChar gives NUL and Advance does nothing.
  char PeekChar() const noexcept { return AtEnd() ? '\0' : *Impl->Current; }
  void Advance() noexcept {
    if (!AtEnd()) ++Impl->Current;
  }
  void SetToken(short token) noexcept { Impl->Token = token; }

 private:
  std::unique_ptr<CSIMPLELEXERIMPL> Impl;
};

}  // namespace QzCore
