#include "corelib/parsing/key_parser.h"

#include "corelib/failure/raise.h"

namespace QzCore {
namespace {

void Expect(short token, short expected) {
  if (token != expected) Raise(kErrorMalformedKeyPath);
}

}  // namespace

void CKEYPARSER::Parse() {
  do {
    ParseElement();
  } while (Lexer.GetToken() == CKEYLEXER::kDot);
  Expect(Lexer.GetToken(), kTokenEnd);
}

// Leaves the lexer on the token that follows the element.
void CKEYPARSER::ParseElement() {
  Expect(Lexer.NextToken(), CKEYLEXER::kIdentifier);
  std::string name = Lexer.GetIdentifier();
  if (Lexer.NextToken() != CKEYLEXER::kOpenBracket) {
    Result.emplace_back(std::move(name), 0);
    return;
  }
  Expect(Lexer.NextToken(), CKEYLEXER::kNumber);
  Result.emplace_back(std::move(name), Lexer.GetNumber());
  Expect(Lexer.NextToken(), CKEYLEXER::kCloseBracket);
  Lexer.NextToken();
}

}  // namespace QzCore
