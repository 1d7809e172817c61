#pragma once

namespace QzCore {

// The base of objects that several owners share, and that delete themselves when the last one lets
// go. The count starts at 1, for the creator. It is a plain counter: an object and its holders stay
// on one thread.
class CSHAREOBJECT {
 public:
  CSHAREOBJECT() = default;
  // The count belongs to the object's identity and is never copied.
  CSHAREOBJECT(const CSHAREOBJECT&) noexcept {}
  CSHAREOBJECT& operator=(const CSHAREOBJECT&) noexcept { return *this; }

  virtual ~CSHAREOBJECT() = default;
  // Returns the new count.
  virtual long AddRef() const;
  // Returns the count as it was BEFORE the call: 1 when the object is gone.
  virtual long Release() const;
  virtual long GetRefCount() const;
  virtual void Destroy() const;

 private:
  mutable long RefCount = 1;
};

}  // namespace QzCore
