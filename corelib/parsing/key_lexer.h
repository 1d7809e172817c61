#pragma once

#include <string>

#include "corelib/parsing/simple_lexer.h"

namespace QzCore {

// Reads the tokens of a key path (see CKEYPARSER), skipping blanks and tabs. Letters and digits are
// the ASCII ones. A character that starts no token gives kTokenNone and is not consumed.
class CKEYLEXER : public CSIMPLELEXER {
 public:
  enum TOKEN : short {
    kIdentifier = 0,  // a letter or "%", then letters, digits, "_" and "%"
    kNumber = 1,      // decimal digits
    kDot = 2,
    kOpenBracket = 3,
    kCloseBracket = 4,
  };

  using CSIMPLELEXER::CSIMPLELEXER;

  short NextToken() override;
  // The last identifier and the last number read, whatever came after them. A number wraps around
  // in 32 bits, so it may be negative.
  virtual const std::string& GetIdentifier() const { return Identifier; }
  virtual long GetNumber() const { return Number; }

 private:
  short ReadToken();
  void ReadNumber();
  void ReadIdentifier();

  long Number = 0;
  std::string Identifier;
};

}  // namespace QzCore
