#pragma once

#include <string>
#include <string_view>

#include "utillib/property/property.h"

namespace QzWUtil {

class CPROPERTYVALUESET;

// A named collection of descriptions. CPROPERTYMAP has the contract of the property operations.
class CPROPERTYSET : public QzCore::CSHAREOBJECT {
  template <class T>
  using CBASEITERATOR = QzCore::CCOLLECTIONITERATOR<T, CPROPERTYMAP::ENTRIES>;

 public:
  class CINTERNALITERATOR : public CBASEITERATOR<CPROPERTY> {
   public:
    explicit CINTERNALITERATOR(CPROPERTYSET* set)
        : CCOLLECTIONITERATOR(set, set->Properties.GetEntries()) {}
  };
  class CINTERNALCONSTITERATOR : public CBASEITERATOR<const CPROPERTY> {
   public:
    explicit CINTERNALCONSTITERATOR(const CPROPERTYSET* set)
        : CCOLLECTIONITERATOR(set, set->Properties.GetEntries()) {}
  };

  CPROPERTYSET() = default;
  CPROPERTYSET(WORD id, const char* name) : Id(id), Name(QzCore::TextOrEmpty(name)) {}

  // A new value for each property.
  virtual QzCore::CSHAREPTR<CPROPERTYVALUESET> CreateValueSet();

  WORD GetId() const { return Id; }
  const char* GetName() const { return Name.c_str(); }
  void SetName(const char* name) { Name = QzCore::TextOrEmpty(name); }

  void AddProperty(CPROPERTY* property) { Properties.Add(property); }
  void RemoveProperty(const CPROPERTY* property) { Properties.Remove(property); }
  // Shares those descriptions of `other` whose ids are free here.
  void Merge(const CPROPERTYSET* other);

  CPROPERTY* GetProperty(WORD id) { return Properties.Get(id); }
  const CPROPERTY* GetProperty(WORD id) const { return Properties.Get(id); }
  CPROPERTY* GetProperty(std::string_view name) { return Properties.Get(name); }
  const CPROPERTY* GetProperty(std::string_view name) const { return Properties.Get(name); }

  CPROPERTY* FindProperty(WORD id) { return Properties.Find(id); }
  const CPROPERTY* FindProperty(WORD id) const { return Properties.Find(id); }
  CPROPERTY* FindProperty(std::string_view name) { return Properties.Find(name); }
  const CPROPERTY* FindProperty(std::string_view name) const { return Properties.Find(name); }

 private:
  WORD Id = 0;
  std::string Name;
  CPROPERTYMAP Properties;
};

}  // namespace QzWUtil
