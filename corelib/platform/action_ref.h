#pragma once

namespace QzCore {

// A borrowed lambda that takes and returns nothing. Unlike std::function it never allocates, so it
// serves where memory may have run out. It is meant for parameters: the lambda must outlive it.
class CACTIONREF {
 public:
  template <class F>
  CACTIONREF(const F& action) : Action(&action), Call(&Invoke<F>) {}

  void operator()() const { Call(Action); }

 private:
  template <class F>
  static void Invoke(const void* action) {
    (*static_cast<const F*>(action))();
  }

  const void* Action;
  void (*Call)(const void*);
};

}  // namespace QzCore
