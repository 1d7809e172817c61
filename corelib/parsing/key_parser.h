#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corelib/parsing/key_lexer.h"
#include "corelib/parsing/parser.h"

namespace QzCore {

// Splits a key path into its steps: X.Y[2].Z gives (X, 0), (Y, 2), (Z, 0).
//
//   path    = element ("." element)*
//   element = identifier ("[" number "]")?
//
// A parser parses once. The text is not copied: it must stay alive and unchanged until then.
class CKEYPARSER : public CPARSER {
 public:
  // A name and its index, 0 without brackets.
  using STEP = std::pair<std::string, long>;

  explicit CKEYPARSER(std::string_view text) : Lexer(text) {}
  CKEYPARSER(const char* begin, const char* end) : Lexer(begin, end) {}

  // Raises kErrorMalformedKeyPath. The result then holds the steps read so far.
  void Parse() override;
  virtual const std::vector<STEP>& GetResult() const { return Result; }

 private:
  void ParseElement();

  CKEYLEXER Lexer;
  std::vector<STEP> Result;
};

}  // namespace QzCore
