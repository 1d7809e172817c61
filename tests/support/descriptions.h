// Property descriptions in few words:
//
//   Record("Addr", 2, {Field("Town", PROPERTYTYPESTRING), Field("Zip", PROPERTYTYPELONG)})
#pragma once

#include <vector>

#include "utillib/property/composite_value.h"
#include "utillib/property/value_set.h"

inline constexpr long kVariable = -1;  // in place of a count

struct FIELD {
  const char* Name;
  QzWUtil::PROPERTYTYPE Type;
  long Count;
  std::vector<FIELD> Children;
};

inline FIELD Field(const char* name, QzWUtil::PROPERTYTYPE type, long count = 1) {
  return {name, type, count, {}};
}

inline FIELD Record(const char* name, long count, std::vector<FIELD> children) {
  return {name, QzWUtil::PROPERTYTYPECOMPOSITE, count, std::move(children)};
}

// Children, and the properties of a set, have the ids 1, 2, 3...
inline QzCore::CSHAREPTR<QzWUtil::CPROPERTY> Describe(const FIELD& field, WORD id = 1) {
  const auto property = CreatePropertyOfType(id, field.Type, field.Name, field.Count);
  property->SetVariable(field.Count == kVariable);
  WORD childId = 0;
  for (const FIELD& child : field.Children) {
    property->AsComposite()->AddChild(Describe(child, ++childId));
  }
  return property;
}

inline QzCore::CSHAREPTR<QzWUtil::CPROPERTYSET> DescribeSet(const std::vector<FIELD>& fields) {
  const auto set = QzWUtil::MakeSharePtr<QzWUtil::CPROPERTYSET>();
  WORD id = 0;
  for (const FIELD& field : fields) set->AddProperty(Describe(field, ++id));
  return set;
}

inline QzCore::CSHAREPTR<QzWUtil::CPROPERTYVALUE> NewValue(const FIELD& field) {
  return Describe(field)->CreateValue();
}

inline QzWUtil::CPROPERTYVALUECOMPOSITE& Composite(QzWUtil::CPROPERTYVALUE* value) {
  return dynamic_cast<QzWUtil::CPROPERTYVALUECOMPOSITE&>(*value);
}

inline QzWUtil::CPROPERTYVALUE* Child(QzWUtil::CPROPERTYVALUE* composite, const char* name,
                                      long index = 1) {
  return Composite(composite).GetElementChildren(index).GetChildByName(name);
}
