// What an edit field needs to hold a typed value: a check of what the user types, and conversions
// between the text and the value. The operations keep no state between calls, and may come in any
// order. An object and its holders stay on one thread.
//
// The objects are counted as a CSHAREOBJECT is: the count starts at 1, AddRef returns the new count
// and Release the count as it was BEFORE the call.
#pragma once

#include <string>
#include <string_view>

#include "corelib/platform/windows.h"
#include "corelib/value/value.h"

namespace QzWUtil {

class IINPUTVALIDATOR {
 public:
  virtual ~IINPUTVALIDATOR() = default;
  virtual DWORD AddRef() const = 0;
  virtual DWORD Release() const = 0;
  virtual DWORD GetRefCount() const = 0;
  // Whether the character may be typed at all, wherever it falls. May replace it with the form that
  // the field keeps.
  virtual bool IsValidChar(char& character) const = 0;
  // Whether the text typed so far is acceptable, or can still become so. When it is not, `first`
  // and `last` are the indexes of the wrong characters, both included and at most 0xFFFF. May
  // replace characters as IsValidChar does.
  virtual bool ValidatePartial(std::string& text, WORD& first, WORD& last) const = 0;
  // Whether the text is acceptable as the final input.
  virtual bool IsComplete(std::string_view text) const = 0;
};

// Both formats raise kErrorWrongValueType for a value of a kind that they cannot read.
class IVALUEFORMATTER {
 public:
  virtual ~IVALUEFORMATTER() = default;
  virtual DWORD AddRef() const = 0;
  virtual DWORD Release() const = 0;
  virtual DWORD GetRefCount() const = 0;
  virtual QzCore::CVALUE Parse(std::string_view text) const = 0;
  // For display.
  virtual std::string Format(const QzCore::CVALUE& value) const = 0;
  // For the user to edit: a text that Parse reads back. A translator also accepts it as complete,
  // unless the value lies outside what may be typed in its field: the user must then change it.
  virtual std::string FormatEdit(const QzCore::CVALUE& value) const = 0;
};

// Both on one object, with one count: a reference taken through either half may be released through
// the other.
class IVALUETRANSLATOR : public IINPUTVALIDATOR, public IVALUEFORMATTER {
 public:
  using IINPUTVALIDATOR::AddRef;
  using IINPUTVALIDATOR::GetRefCount;
  using IINPUTVALIDATOR::Release;
};

// The count of the three bases below. It belongs to the object's identity and is never copied.
class CREFCOUNT {
 public:
  CREFCOUNT() = default;
  CREFCOUNT(const CREFCOUNT&) noexcept {}
  CREFCOUNT& operator=(const CREFCOUNT&) noexcept { return *this; }

  DWORD Get() const noexcept { return Count; }
  DWORD Add() noexcept { return ++Count; }
  // Deletes `owner` with the last reference.
  template <class OWNER>
  DWORD Drop(const OWNER* owner) {
    const DWORD before = Count--;
    if (before == 1) delete owner;
    return before;
  }

 private:
  DWORD Count = 1;
};

// The base of a validator that stands alone.
class CINPUTVALIDATOR : public IINPUTVALIDATOR {
 public:
  DWORD AddRef() const override;
  DWORD Release() const override;
  DWORD GetRefCount() const override;

 private:
  mutable CREFCOUNT RefCount;
};

// The base of a formatter that stands alone.
class CVALUEFORMATTER : public IVALUEFORMATTER {
 public:
  DWORD AddRef() const override;
  DWORD Release() const override;
  DWORD GetRefCount() const override;

 private:
  mutable CREFCOUNT RefCount;
};

// The base of every translator.
class CVALUETRANSLATOR : public IVALUETRANSLATOR {
 public:
  DWORD AddRef() const override;
  DWORD Release() const override;
  DWORD GetRefCount() const override;

 protected:
  // IsComplete for a field in which every acceptable beginning is a whole input too.
  bool PassesAsPartial(std::string_view text) const;
  // What FormatWithMaskShort writes: at most 31 characters.
  static std::string ApplyMask(const std::string& mask, const void* value, WORD formatId);
  static std::string ApplyStandardMask(const void* value, WORD formatId);

 private:
  mutable CREFCOUNT RefCount;
};

}  // namespace QzWUtil
