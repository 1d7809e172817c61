#pragma once

#include <type_traits>
#include <utility>

namespace QzCore {

// Holds one reference to a T (any class with AddRef and Release), or null.
//
//   CSHAREPTR<CTHING> first = MakeSharePtr<CTHING>(42);  // count 1: adopts the creator's reference
//   CSHAREPTR<CTHING> second(first.Get());               // count 2: a raw pointer is shared
//
// Every assignment takes the new reference before it drops the old one, so the source may be
// something that only the old object keeps alive.
template <class T>
class CSHAREPTR {
 public:
  CSHAREPTR() noexcept = default;
  CSHAREPTR(T* pointer) noexcept : CSHAREPTR(pointer, false) {}
  // With `attach`, the pointer brings its reference with it.
  CSHAREPTR(T* pointer, bool attach) noexcept : Pointer(pointer) {
    if (Pointer && !attach) Pointer->AddRef();
  }
  CSHAREPTR(const CSHAREPTR& other) noexcept : CSHAREPTR(other.Pointer) {}
  CSHAREPTR(CSHAREPTR&& other) noexcept : Pointer(other.Detach()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  CSHAREPTR(const CSHAREPTR<U>& other) : CSHAREPTR(other.Get()) {}
  ~CSHAREPTR() {
    if (Pointer) Pointer->Release();
  }

  CSHAREPTR& operator=(const CSHAREPTR& other) noexcept {
    if (this != &other) Reset(other.Pointer);
    return *this;
  }
  CSHAREPTR& operator=(CSHAREPTR&& other) noexcept {
    Replace(other.Transfer());
    return *this;
  }
  template <class U>
  CSHAREPTR& operator=(const CSHAREPTR<U>& other) noexcept {
    Reset(other.Get());
    return *this;
  }
  CSHAREPTR& operator=(T* pointer) noexcept {
    Reset(pointer);
    return *this;
  }
  void Reset(T* pointer = nullptr) noexcept {
    if (pointer != Pointer) Replace(CSHAREPTR(pointer));
  }

  T* Get() const noexcept { return Pointer; }
  T* operator->() const noexcept { return Pointer; }
  operator T*() const noexcept { return Pointer; }

  bool IsNull() const noexcept { return Pointer == nullptr; }
  bool operator!() const noexcept { return IsNull(); }
  template <class U>
  bool operator==(U* pointer) const noexcept {
    return Pointer == pointer;
  }

  // Both leave this holder null: the reference goes to the caller, or to the new holder.
  [[nodiscard]] T* Detach() noexcept { return std::exchange(Pointer, nullptr); }
  CSHAREPTR Transfer() noexcept { return CSHAREPTR(Detach(), true); }

 private:
  // The old reference leaves with `incoming`.
  void Replace(CSHAREPTR incoming) noexcept { std::swap(Pointer, incoming.Pointer); }

  T* Pointer = nullptr;
};

template <class T>
bool IsNullPtr(const CSHAREPTR<T>& holder) noexcept {
  return holder.IsNull();
}

// Builds a T and hands its first reference to a holder.
template <class T, class... ARGUMENTS>
CSHAREPTR<T> MakeSharePtr(ARGUMENTS&&... arguments) {
  return CSHAREPTR<T>(new T(std::forward<ARGUMENTS>(arguments)...), true);
}

}  // namespace QzCore
