#include "utillib/property/property_set.h"

#include "utillib/property/value_set.h"

namespace QzWUtil {

using namespace QzCore;

CSHAREPTR<CPROPERTYVALUESET> CPROPERTYSET::CreateValueSet() {
  return MakeSharePtr<CPROPERTYVALUESET>(this);
}

void CPROPERTYSET::Merge(const CPROPERTYSET* other) {
  for (const auto& [id, property] : other->Properties.GetEntries()) {
    if (!FindProperty(property->GetId())) AddProperty(property);
  }
}

}  // namespace QzWUtil
