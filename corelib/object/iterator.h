// The interfaces through which the libraries' collections are walked:
//
//   for (CPROPERTYSET::CINTERNALITERATOR it(set); !it.IsDone(); ++it) Use(it->GetName());
//
// Elements must not be added or removed during a walk.
#pragma once

namespace QzCore {

class CITERATOR {
 public:
  virtual void Next() = 0;
  // True once the iterator stands past the last element.
  virtual bool IsDone() const = 0;
  virtual ~CITERATOR() = default;
};

template <class T>
class CITERATORTYPED : public CITERATOR {
 public:
  // The element, with no reference of its own. The walk must not be done.
  virtual T* GetCurrent() const = 0;

  T* operator->() const { return GetCurrent(); }
  T& operator*() const { return *GetCurrent(); }
  CITERATORTYPED& operator++() {
    Next();
    return *this;
  }
};

template <class T>
using CITERATORCONSTTYPED = CITERATORTYPED<const T>;

}  // namespace QzCore
