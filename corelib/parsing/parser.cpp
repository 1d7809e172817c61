#include "corelib/parsing/parser.h"

#include "corelib/failure/raise.h"

namespace QzCore {

CPARSER::~CPARSER() = default;

void CPARSER::Parse() { States.clear(); }

void CPARSER::Push(long state) { States.emplace_back(state, state); }

void CPARSER::SetState(long state) { GetState().second = state; }

void CPARSER::Pop() {
  const long reached = GetState().second;
  States.pop_back();
  if (!States.empty()) States.back().second = reached;
}

CPARSER::STATE& CPARSER::GetState() {
  if (States.empty()) Raise(kErrorOutOfRange);
  return States.back();
}

}  // namespace QzCore
