#pragma once

#include <concepts>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "corelib/failure/raise.h"
#include "corelib/keys/key_serializable.h"
#include "corelib/observer/observable.h"
#include "corelib/time/date.h"
#include "utillib/property/property.h"

namespace QzWUtil {

// What the elements of the typed values are (see typed_values.h).
template <class T>
concept PROPERTYELEMENT = std::same_as<T, short> || std::same_as<T, int> || std::same_as<T, long> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, QzCore::CDATE>;

// The data of one description, made by CPROPERTY::CreateValue. For use from one thread.
//
//   auto sizes = CreatePropertyOfType(1, PROPERTYTYPELONG, "Sizes", 2)->CreateValue();
//   sizes->SetElement<long>(40, 2);
//   sizes->GetText();  // "[0,40]"
//
// Elements are numbered from 1. An index that names no stored element raises kErrorOutOfRange; so
// do the elements that a description gained after the value was made, until AllocateElements.
class CPROPERTYVALUE : public QzCore::CSHAREOBJECT,
                       public QzCore::COBSERVABLE,
                       public QzCore::CKEYSERIALIZABLE {
 public:
  // The one message of values and value sets: the source, or something in it, has changed.
  class CNOTIFICATION : public QzCore::COBSERVABLEMSG {
   public:
    static constexpr WORD kCode = 0;

    CNOTIFICATION() noexcept : COBSERVABLEMSG(kCode) {}

    // Whether what an observer received is the change of a value.
    static bool IsValueChange(const COBSERVABLE* source, const COBSERVABLEMSG* message);
    // An observer may let go of `source` meanwhile: it lives until all have been called.
    template <class SOURCE>
    static void Send(SOURCE* source) {
      const QzCore::CSHAREPTR<SOURCE> keptAlive(source);
      CNOTIFICATION notification;
      source->Notify(&notification);
    }
  };

  class CPROPERTYVALUEELEMENT;                                          // see composite_value.h
  using VALUEMAP = std::map<short, QzCore::CSHAREPTR<CPROPERTYVALUE>>;  // by description id

  // The names of the keys (see value_keys.h): items 1 to 10 of the "STR#" list 960.
  static std::string KEYWORDVALUE;
  static std::string KEYWORDNAME;
  static std::string KEYWORDSTRING;
  static std::string KEYWORDDOUBLE;
  static std::string KEYWORDINTEGER;
  static std::string KEYWORDDATE;
  static std::string KEYWORDLIST;
  static std::string KEYWORDTRUE;
  static std::string KEYWORDFALSE;
  static std::string KEYWORDCOMPOSITE;

  // Fills the keywords unless that is done; they stay empty while no registered module has the
  // list. Call it before a direct Save or Load.
  static void LoadKeywords();
  static std::string LoadKeyword(WORD item);

  ~CPROPERTYVALUE() override = default;
  virtual std::string GetElementText(long index) const = 0;
  // The text of the only element, or else "[first,second,...]". The texts of true and false are
  // found and expanded once in the whole call (see CSTRINGFORMATER::RunAsOneCall).
  virtual std::string GetText() const;
  // True until an element is stored.
  virtual bool IsNull() const { return (Flags & kNull) != 0; }
  // A store sets it for as long as the observers run, and leaves it set if one of them raises.
  virtual bool IsChanged() const { return (Flags & kChanged) != 0; }
  virtual void ClearChanged() { SetChanged(false); }
  // Such a value writes nothing to a key writer that has the option of skipping.
  virtual bool IsSkipOnSave() const { return (Flags & kSkipOnSave) != 0; }
  virtual void SetSkipOnSave(bool skip) { SetFlag(kSkipOnSave, skip); }
  // Replaces the elements by GetCount fresh ones, without notification. When that fails the old
  // ones stay.
  virtual void AllocateElements() = 0;
  virtual void SetNull(bool null) { SetFlag(kNull, null); }
  virtual void SetChanged(bool changed) { SetFlag(kChanged, changed); }
  virtual void WriteElement(QzCore::CKEYWRITER* writer, long index) = 0;
  // From the key under the cursor, which stays there. A key without content changes nothing.
  virtual void ReadElement(QzCore::CKEYREADER* reader, long index) = 0;

  // Leaves the cursor after the value's entries. A variable value takes the count that it finds;
  // a fixed one passes over the elements that it has no room for. Both raise kErrorOutOfMemory in
  // place of std::bad_alloc, and value_keys.h shows the layout of the keys.
  void Read(QzCore::CKEYREADER* reader) override;
  void Write(QzCore::CKEYWRITER* writer) override;
  void AfterRead() override {}

  CPROPERTY* GetProperty() const { return Property; }

  long GetCount() const;
  // A new count resets every element. Raises kErrorNotComposite unless the description is
  // variable, and kErrorOutOfRange for a negative count.
  void SetCount(long count);

  // Both raise kErrorWrongValueType unless the elements are of type T.
  template <PROPERTYELEMENT T>
  const T& GetElement(long index) const;
  // Clears null and notifies the observers, even of an equal element.
  template <PROPERTYELEMENT T>
  void SetElement(T element, long index);

 protected:
  // `property` must not be null.
  explicit CPROPERTYVALUE(CPROPERTY* property) : Property(property) {}

  template <class ELEMENTS>
  static auto& ElementAt(ELEMENTS& elements, long index) {
    if (index < 1 || index > std::ssize(elements)) QzCore::Raise(QzCore::kErrorOutOfRange);
    return elements[index - 1];
  }

 private:
  static constexpr DWORD kNull = 0x1;
  static constexpr DWORD kChanged = 0x2;
  static constexpr DWORD kSkipOnSave = 0x4;

  void SetFlag(DWORD flag, bool on) { Flags = on ? Flags | flag : Flags & ~flag; }
  void AnnounceStore();
  // Write, among the children of a composite element: `afterNameEntry` tells whether the last key
  // written is a name entry, and so does the result, for the next child.
  bool WriteEntries(QzCore::CKEYWRITER* writer, bool afterNameEntry);
  void ReadElements(QzCore::CKEYREADER* reader, long keyCount);

  friend class CPROPERTYVALUECOMPOSITE;

  QzCore::CSHAREPTR<CPROPERTY> Property;
  DWORD Flags = kNull;
  long OwnCount = 1;  // counts only when the description is variable
};

// The storage of a value whose elements are of type T.
template <PROPERTYELEMENT T>
class CPROPERTYVALUESIMPLE : public CPROPERTYVALUE {
 protected:
  explicit CPROPERTYVALUESIMPLE(CPROPERTY* property, const T& initial = T())
      : CPROPERTYVALUE(property) {
    ResetElements(initial);
  }

  void ResetElements(const T& initial = T()) { Elements = std::vector<T>(GetCount(), initial); }

 private:
  friend class CPROPERTYVALUE;

  std::vector<T> Elements;
};

template <PROPERTYELEMENT T>
const T& CPROPERTYVALUE::GetElement(long index) const {
  const auto* const simple = dynamic_cast<const CPROPERTYVALUESIMPLE<T>*>(this);
  if (!simple) QzCore::Raise(QzCore::kErrorWrongValueType);
  return ElementAt(simple->Elements, index);
}

template <PROPERTYELEMENT T>
void CPROPERTYVALUE::SetElement(T element, long index) {
  const_cast<T&>(GetElement<T>(index)) = std::move(element);
  AnnounceStore();
}

}  // namespace QzWUtil
