#pragma once

#include "utillib/property/property_path.h"
#include "utillib/property/property_set.h"
#include "utillib/property/property_value.h"

namespace QzWUtil {

// A value for each property of a set that makes one. Tells its observers of every change in them,
// with itself as the source. For use from one thread.
//
// A lookup goes by the description's id alone, and its result carries no reference. Unless it is
// const, it makes the value of a property that joined the property set later.
class CPROPERTYVALUESET : public QzCore::CSHAREOBJECT,
                          public QzCore::COBSERVABLE,
                          public QzCore::COBSERVER {
  template <class T>
  using CBASEITERATOR = QzCore::CCOLLECTIONITERATOR<T, CPROPERTYVALUE::VALUEMAP>;

 public:
  class CINTERNALITERATOR : public CBASEITERATOR<CPROPERTYVALUE> {
   public:
    explicit CINTERNALITERATOR(CPROPERTYVALUESET* set) : CCOLLECTIONITERATOR(set, set->Values) {}
  };
  class CINTERNALCONSTITERATOR : public CBASEITERATOR<const CPROPERTYVALUE> {
   public:
    explicit CINTERNALCONSTITERATOR(const CPROPERTYVALUESET* set)
        : CCOLLECTIONITERATOR(set, set->Values) {}
  };

  // `properties` must not be null.
  explicit CPROPERTYVALUESET(CPROPERTYSET* properties);

  ~CPROPERTYVALUESET() override;
  void OnNotify(COBSERVABLE* source, QzCore::COBSERVABLEMSG* message) override;

  CPROPERTYSET* GetPropertySet() const { return PropertySet; }

  // A value that already has the property's id stays.
  void AddValue(CPROPERTY* property);

  // Raises kErrorOutOfRange when there is no such value.
  CPROPERTYVALUE* GetValue(const CPROPERTY* property);
  const CPROPERTYVALUE* GetValue(const CPROPERTY* property) const;
  // Null when there is no such value, or making it fails.
  CPROPERTYVALUE* FindValue(const CPROPERTY* property);
  const CPROPERTYVALUE* FindValue(const CPROPERTY* property) const;
  // Down through the composites of `path`, each at its step's element, to the value of `last`.
  CPROPERTYVALUE* FindValueByPath(const CPROPERTY* last, PROPERTYSTEPS path);
  const CPROPERTYVALUE* FindValueByPath(const CPROPERTY* last, PROPERTYSTEPS path) const;

 private:
  CPROPERTYVALUE* FindExisting(const CPROPERTY* property) const;
  CPROPERTYVALUE* FindOrAdd(const CPROPERTY* property);

  QzCore::CSHAREPTR<CPROPERTYSET> PropertySet;
  CPROPERTYVALUE::VALUEMAP Values;
};

}  // namespace QzWUtil
