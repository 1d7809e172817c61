#include "utillib/property/property.h"

#include <atomic>
#include <bit>
#include <climits>
#include <new>

#include "corelib/failure/raise.h"
#include "utillib/property/composite_value.h"
#include "utillib/property/lookup.h"
#include "utillib/property/typed_values.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// Of every description, since the program started. An index by name that has seen this number
// knows that no name has changed under it.
std::atomic<unsigned long long> renames;

template <class COMPOSITE>
COMPOSITE* RequireComposite(COMPOSITE* composite) {
  if (!composite) Raise(kErrorNotComposite);
  return composite;
}

}  // namespace

CPROPERTY::CPROPERTY(WORD id, PROPERTYTYPE type, const char* name, DWORD count, const char* text)
    : Id(id), Name(TextOrEmpty(name)), Text(TextOrEmpty(text)), Type(type), Count(count) {}

CPROPERTY::~CPROPERTY() = default;

void CPROPERTY::SetName(const char* name) {
  const std::string_view text = TextOrEmpty(name);
  if (Name == text) return;
  Name = text;
  ++renames;
}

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
  if (!property) return;
  if (!Entries.try_emplace(static_cast<short>(property->GetId()), property).second) {
    Raise(kErrorDuplicatePropertyId);
  }
  if (!IsIndexed()) return DropIndex();
  try {
    ByName.insert(property);
  } catch (const std::bad_alloc&) {
    // The next lookup builds the index again, or walks.
    DropIndex();
  }
}

void CPROPERTYMAP::Remove(const CPROPERTY* property) {
  if (!property) return;
  const auto entry = Entries.find(static_cast<short>(property->GetId()));
  if (entry == Entries.end()) return;
  if (IsIndexed()) {
    ByName.erase(entry->second.Get());
  } else {
    DropIndex();
  }
  Entries.erase(entry);
}

CPROPERTY* CPROPERTYMAP::Find(WORD id) const { return FindById(Entries, id); }

CPROPERTY* CPROPERTYMAP::Find(std::string_view name) const {
  const std::string wanted(name);
  if (!IsIndexed() && !BuildIndex()) return Walk(wanted.c_str());
  const auto first = ByName.lower_bound(wanted.c_str());
  if (first == ByName.end() || lstrcmpiA((*first)->GetName(), wanted.c_str()) != 0) return nullptr;
  return *first;
}

CPROPERTY* CPROPERTYMAP::Walk(const char* name) const {
  for (const auto& [id, property] : Entries) {
    ++Walked;
    if (lstrcmpiA(property->GetName(), name) == 0) return property;
  }
  return nullptr;
}

CPROPERTYMAP::NAMESTATE CPROPERTYMAP::CurrentNameState() { return {renames, GetThreadLocale()}; }

bool CPROPERTYMAP::IsIndexed() const { return Indexed && IndexedState == CurrentNameState(); }

bool CPROPERTYMAP::BuildIndex() const {
  DropIndex();
  // Building takes about as many comparisons as that many whole walks. Only once the walks since
  // the last one have compared as many names is it built again, so that where names or the locale
  // change between lookups, they cost at most two or three times what walks alone would.
  if (Walked < Entries.size() * std::bit_width(Entries.size())) return false;
  const NAMESTATE state = CurrentNameState();
  try {
    for (const auto& [id, property] : Entries) ByName.insert(property.Get());
  } catch (const std::bad_alloc&) {
    DropIndex();
    return false;
  }
  IndexedState = state;
  Indexed = true;
  Walked = 0;
  return true;
}

void CPROPERTYMAP::DropIndex() const noexcept {
  ByName.clear();
  Indexed = false;
}

bool CPROPERTYMAP::NAMEORDER::operator()(const CPROPERTY* a, const CPROPERTY* b) const {
  const int order = lstrcmpiA(a->GetName(), b->GetName());
  if (order != 0) return order < 0;
  return static_cast<short>(a->GetId()) < static_cast<short>(b->GetId());
}

bool CPROPERTYMAP::NAMEORDER::operator()(const CPROPERTY* a, const char* name) const {
  return lstrcmpiA(a->GetName(), name) < 0;
}

bool CPROPERTYMAP::NAMEORDER::operator()(const char* name, const CPROPERTY* b) const {
  return lstrcmpiA(name, b->GetName()) < 0;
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
