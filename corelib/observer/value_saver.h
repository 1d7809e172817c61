#pragma once

namespace QzCore {

// Gives a variable its present value back when the scope ends, by return or by C++ exception.
//
//   const CVALUESAVER saver(&Busy);
//   Busy = 1;
template <class T>
class CVALUESAVER {
 public:
  // `variable` may be null.
  explicit CVALUESAVER(T* variable) noexcept
      : Variable(variable), Saved(variable ? *variable : T()) {}
  CVALUESAVER(const CVALUESAVER&) = delete;
  CVALUESAVER& operator=(const CVALUESAVER&) = delete;
  ~CVALUESAVER() { Restore(); }

  void Restore() const noexcept {
    if (Variable) *Variable = Saved;
  }

 private:
  T* Variable;
  T Saved;
};

}  // namespace QzCore
