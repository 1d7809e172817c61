#include "corelib/parsing/simple_lexer.h"

namespace QzCore {

std::string CSIMPLELEXERIMPL::GetText() const { return {Begin, End}; }

DWORD CSIMPLELEXERIMPL::GetPosition() const { return Current - Begin; }

short CSIMPLELEXERIMPL::GetToken() const { return Token; }

short CSIMPLELEXERIMPL::Reset() {
  Current = Begin;
  Token = kTokenNone;
  return Token;
}

CSIMPLELEXER::CSIMPLELEXER(std::string_view text)
    : Impl(std::make_unique<CSIMPLELEXERIMPL>(text)) {}

CSIMPLELEXER::CSIMPLELEXER(const char* begin, const char* end)
    : Impl(std::make_unique<CSIMPLELEXERIMPL>(begin, end)) {}

CSIMPLELEXER::~CSIMPLELEXER() = default;

std::string CSIMPLELEXER::GetText() const { return Impl->GetText(); }

DWORD CSIMPLELEXER::GetPosition() const { return Impl->GetPosition(); }

short CSIMPLELEXER::GetToken() const { return Impl->GetToken(); }

short CSIMPLELEXER::Reset() { return Impl->Reset(); }

}  // namespace QzCore
