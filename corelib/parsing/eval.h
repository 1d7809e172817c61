#pragma once

namespace QzCore {

// An object that evaluates the text it was built on.
class CEVAL {
 public:
  virtual ~CEVAL() = 0;
  virtual void Evaluate() = 0;
};

inline CEVAL::~CEVAL() = default;

}  // namespace QzCore
