#include "utillib/property/property.h"

#include <climits>

#include "corelib/failure/raise.h"
#include "utillib/property/composite_value.h"
#include "utillib/property/lookup.h"
#include "utillib/property/typed_values.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

template <class COMPOSITE>
COMPOSITE* RequireComposite(COMPOSITE* composite) {
  if (!composite) Raise(kErrorNotComposite);
  return composite;
}

}  // namespace

CPROPERTY::CPROPERTY(WORD id, PROPERTYTYPE type, const char* name, DWORD count, const char* text)
    : Id(id), Name(TextOrEmpty(name)), Text(TextOrEmpty(text)), Type(type), Count(count) {}

CPROPERTY::~CPROPERTY() = default;

void CPROPERTY::SetVariable(bool variable) {
  Flags = variable ? Flags | kVariable : Flags & ~kVariable;
  if (variable) Count = 1;
}

CPROPERTYCOMPOSITE* CPROPERTY::AsComposite() {
  return const_cast<CPROPERTYCOMPOSITE*>(std::as_const(*this).AsComposite());
}

const CPROPERTYCOMPOSITE* CPROPERTY::AsComposite() const {
  return Type == PROPERTYTYPECOMPOSITE ? dynamic_cast<const CPROPERTYCOMPOSITE*>(this) : nullptr;
}

CPROPERTY* CPROPERTY::GetChild(WORD id) { return RequireComposite(AsComposite())->GetChild(id); }

const CPROPERTY* CPROPERTY::GetChild(WORD id) const {
  return RequireComposite(AsComposite())->GetChild(id);
}

CPROPERTY* CPROPERTY::GetChild(std::string_view name) {
  return RequireComposite(AsComposite())->GetChild(name);
}

const CPROPERTY* CPROPERTY::GetChild(std::string_view name) const {
  return RequireComposite(AsComposite())->GetChild(name);
}

void CPROPERTYMAP::Add(CPROPERTY* property) {
  if (property && !Entries.try_emplace(static_cast<short>(property->GetId()), property).second) {
    Raise(kErrorDuplicatePropertyId);
  }
}

void CPROPERTYMAP::Remove(const CPROPERTY* property) {
  if (property) Entries.erase(static_cast<short>(property->GetId()));
}

CPROPERTY* CPROPERTYMAP::Find(WORD id) const { return FindById(Entries, id); }

CPROPERTY* CPROPERTYMAP::Find(std::string_view name) const {
  const std::string wanted(name);
  for (const auto& [id, property] : Entries) {
    if (lstrcmpiA(property->GetName(), wanted.c_str()) == 0) return property;
  }
  return nullptr;
}

CPROPERTY* CPROPERTYMAP::Get(WORD id) const { return RequireFound(Find(id)); }

CPROPERTY* CPROPERTYMAP::Get(std::string_view name) const { return RequireFound(Find(name)); }

CSHAREPTR<CPROPERTYVALUE> CPROPERTYSIMPLE::CreateValue() {
  switch (GetType()) {
    case PROPERTYTYPESHORT: return MakeSharePtr<CPROPERTYVALUESHORT>(this);
    case PROPERTYTYPELONG: return MakeSharePtr<CPROPERTYVALUELONG>(this);
    case PROPERTYTYPEDATE: return MakeSharePtr<CPROPERTYVALUEDATE>(this);
    case PROPERTYTYPESTRING: return MakeSharePtr<CPROPERTYVALUESTRING>(this);
    case PROPERTYTYPEDOUBLE: return MakeSharePtr<CPROPERTYVALUEDOUBLE>(this);
    case PROPERTYTYPEBOOL: return MakeSharePtr<CPROPERTYVALUEBOOL>(this);
    default: return {};
  }
}

CSHAREPTR<CPROPERTYVALUE> CPROPERTYCOMPOSITE::CreateValue() {
  return MakeSharePtr<CPROPERTYVALUECOMPOSITE>(this);
}

CSHAREPTR<CPROPERTYVALUE> CPROPERTYENUM::CreateValue() {
  return MakeSharePtr<CPROPERTYVALUEENUM>(this);
}

void CPROPERTYENUM::RemoveItem(std::string_view item) {
  // A copy, because `item` may be one of the texts that are about to move.
  std::erase(Items, std::string(item));
}

short CPROPERTYENUM::FindItem(std::string_view item) const {
  const std::string wanted(item);
  for (size_t i = 0; i < Items.size() && i <= SHRT_MAX; ++i) {
    if (lstrcmpiA(Items[i].c_str(), wanted.c_str()) == 0) return static_cast<short>(i);
  }
  return -1;
}

CSHAREPTR<CPROPERTY> CreatePropertyOfType(WORD id, PROPERTYTYPE type, const char* name, DWORD count,
                                          const char* text) {
  switch (type) {
    case PROPERTYTYPESHORT:
    case PROPERTYTYPELONG:
    case PROPERTYTYPEDATE:
    case PROPERTYTYPESTRING:
    case PROPERTYTYPEDOUBLE:
    case PROPERTYTYPEBOOL: return MakeSharePtr<CPROPERTYSIMPLE>(id, type, name, count, text);
    case PROPERTYTYPECOMPOSITE: return MakeSharePtr<CPROPERTYCOMPOSITE>(id, name, count, text);
    case PROPERTYTYPEENUM: return MakeSharePtr<CPROPERTYENUM>(id, name, count, text);
    default: return {};
  }
}

}  // namespace QzWUtil
