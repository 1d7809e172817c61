#include "utillib/property/value_set.h"

#include <utility>

#include "corelib/failure/guard.h"
#include "utillib/property/composite_value.h"
#include "utillib/property/lookup.h"

namespace QzWUtil {

using namespace QzCore;

CPROPERTYVALUESET::CPROPERTYVALUESET(CPROPERTYSET* properties) : PropertySet(properties) {
  for (CPROPERTYSET::CINTERNALITERATOR it(properties); !it.IsDone(); ++it) {
    AddValue(it.GetCurrent());
  }
}

CPROPERTYVALUESET::~CPROPERTYVALUESET() {
  for (const auto& [id, value] : Values) value->Detach(this);
}

void CPROPERTYVALUESET::OnNotify(COBSERVABLE* source, COBSERVABLEMSG* message) {
  using CNOTIFICATION = CPROPERTYVALUE::CNOTIFICATION;
  if (CNOTIFICATION::IsValueChange(source, message)) CNOTIFICATION::Send(this);
}

void CPROPERTYVALUESET::AddValue(CPROPERTY* property) {
  if (!property || FindExisting(property)) return;
  CSHAREPTR<CPROPERTYVALUE> value = property->CreateValue();
  if (!value) return;
  value->Attach(this);
  Values.emplace(static_cast<short>(property->GetId()), std::move(value));
}

CPROPERTYVALUE* CPROPERTYVALUESET::GetValue(const CPROPERTY* property) {
  return RequireFound(FindOrAdd(property));
}

const CPROPERTYVALUE* CPROPERTYVALUESET::GetValue(const CPROPERTY* property) const {
  return RequireFound(FindExisting(property));
}

CPROPERTYVALUE* CPROPERTYVALUESET::FindValue(const CPROPERTY* property) {
  CPROPERTYVALUE* value = FindExisting(property);
  if (!value) Guard([&] { value = FindOrAdd(property); });
  return value;
}

const CPROPERTYVALUE* CPROPERTYVALUESET::FindValue(const CPROPERTY* property) const {
  return FindExisting(property);
}

CPROPERTYVALUE* CPROPERTYVALUESET::FindValueByPath(const CPROPERTY* last, PROPERTYSTEPS path) {
  // Only the value at the top can be missing and yet be made.
  if (!FindValue(path.empty() ? last : path.front().Property.Get())) return nullptr;
  return const_cast<CPROPERTYVALUE*>(std::as_const(*this).FindValueByPath(last, path));
}

const CPROPERTYVALUE* CPROPERTYVALUESET::FindValueByPath(const CPROPERTY* last,
                                                         PROPERTYSTEPS path) const {
  if (path.empty()) return FindValue(last);
  const PROPERTYSTEP& first = path.front();
  const auto* const top = dynamic_cast<const CPROPERTYVALUECOMPOSITE*>(FindValue(first.Property));
  return top ? top->FindChildByPath(last, first.Index, path.subspan(1)) : nullptr;
}

CPROPERTYVALUE* CPROPERTYVALUESET::FindExisting(const CPROPERTY* property) const {
  return property ? FindById(Values, property->GetId()) : nullptr;
}

CPROPERTYVALUE* CPROPERTYVALUESET::FindOrAdd(const CPROPERTY* property) {
  if (property) AddValue(PropertySet->FindProperty(property->GetId()));
  return FindExisting(property);
}

}  // namespace QzWUtil
