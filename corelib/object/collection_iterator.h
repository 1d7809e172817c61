// The bases of the collections' nested iterators. T is the element, `const` for a read-only walk.
// CONTAINER is a standard array or map, of CSHAREPTR<T> or of plain values. Past the last element
// Next does nothing and GetCurrent gives null.
#pragma once

#include <utility>

#include "corelib/object/iterator.h"
#include "corelib/object/share_object.h"
#include "corelib/object/share_ptr.h"

namespace QzCore {

// Walks a container that the caller keeps alive.
template <class T, class CONTAINER>
class CCONTAINERITERATOR : public CITERATORTYPED<T> {
 public:
  explicit CCONTAINERITERATOR(const CONTAINER& container) noexcept
      : Position(container.begin()), End(container.end()) {}

  void Next() override {
    if (!IsDone()) ++Position;
  }
  bool IsDone() const override { return Position == End; }
  T* GetCurrent() const override { return IsDone() ? nullptr : ElementOf(*Position); }

 private:
  static T* ElementOf(T& value) { return &value; }
  template <class OBJECT>
  static T* ElementOf(const CSHAREPTR<OBJECT>& holder) {
    return holder.Get();
  }
  template <class KEY, class VALUE>
  static T* ElementOf(const std::pair<const KEY, VALUE>& entry) {
    return ElementOf(entry.second);
  }

  typename CONTAINER::const_iterator Position;
  typename CONTAINER::const_iterator End;
};

// Walks a container that belongs to `owner`, and keeps the owner alive meanwhile:
//
//   class CINTERNALCONSTITERATOR : public CCOLLECTIONITERATOR<const CBOOK, BOOKS> {
//    public:
//     explicit CINTERNALCONSTITERATOR(const CSHELF* shelf)
//         : CCOLLECTIONITERATOR(shelf, shelf->Books) {}
//   };
template <class T, class CONTAINER>
class CCOLLECTIONITERATOR : public CCONTAINERITERATOR<T, CONTAINER> {
 public:
  CCOLLECTIONITERATOR(const CSHAREOBJECT* owner, const CONTAINER& container)
  noexcept : CCONTAINERITERATOR<T, CONTAINER>(container), Owner(owner) {}

 private:
  CSHAREPTR<const CSHAREOBJECT> Owner;
};

}  // namespace QzCore
