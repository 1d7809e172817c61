#pragma once

#include <utility>
#include <vector>

namespace QzCore {

// The base of the libraries' parsers: a stack with one pair for each construct being read.
// SetState, Pop and GetState raise kErrorOutOfRange when the stack is empty.
class CPARSER {
 public:
  // The state at which the construct began, and the state that it has reached.
  using STATE = std::pair<long, long>;

  virtual ~CPARSER() = 0;
  // Here it only empties the stack.
  virtual void Parse();
  // Pushes (state, state).
  virtual void Push(long state);
  // Sets the second value of the top pair.
  virtual void SetState(long state);
  // The pair below, if any, takes over the second value of the removed one.
  virtual void Pop();

  // The top pair.
  STATE& GetState();

 private:
  std::vector<STATE> States;
};

}  // namespace QzCore
