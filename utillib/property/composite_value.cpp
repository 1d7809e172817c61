#include "utillib/property/composite_value.h"

#include <utility>

#include "utillib/macro/string_formater.h"
#include "utillib/property/child_names.h"
#include "utillib/property/lookup.h"

namespace QzWUtil {

using namespace QzCore;

using ELEMENT = CPROPERTYVALUE::CPROPERTYVALUEELEMENT;

CPROPERTYVALUE* ELEMENT::GetChildByName(std::string_view name) {
  return const_cast<CPROPERTYVALUE*>(std::as_const(*this).GetChildByName(name));
}

const CPROPERTYVALUE* ELEMENT::GetChildByName(std::string_view name) const {
  for (const auto& [id, child] : Children) {
    if (child->GetProperty()->GetName() == name) return child;
  }
  Raise(kErrorOutOfRange);
}

CPROPERTYVALUE* ELEMENT::GetChildById(short id) { return RequireFound(FindById(Children, id)); }

const CPROPERTYVALUE* ELEMENT::GetChildById(short id) const {
  return RequireFound(FindById(Children, id));
}

template <class TEST>
bool CPROPERTYVALUECOMPOSITE::AnyChild(const TEST& test) const {
  for (const ELEMENT& element : Elements) {
    for (const auto& [id, child] : element.Children) {
      if (test(child.Get())) return true;
    }
  }
  return false;
}

template <class VISIT>
void CPROPERTYVALUECOMPOSITE::ForEachChild(const VISIT& visit) {
  for (const ELEMENT& element : Elements) {
    for (const auto& [id, child] : element.Children) visit(child.Get());
  }
}

CPROPERTYVALUECOMPOSITE::CPROPERTYVALUECOMPOSITE(CPROPERTY* property)
    : CPROPERTYVALUE(property), Elements(CreateElements()) {}

CPROPERTYVALUECOMPOSITE::~CPROPERTYVALUECOMPOSITE() { DetachFromChildren(); }

std::vector<ELEMENT> CPROPERTYVALUECOMPOSITE::CreateElements() {
  std::vector<ELEMENT> elements(GetCount());
  CPROPERTYCOMPOSITE* const description = GetProperty()->AsComposite();
  if (!description) return elements;

  for (ELEMENT& element : elements) {
    for (CPROPERTYCOMPOSITE::CINTERNALITERATOR it(description); !it.IsDone(); ++it) {
      CSHAREPTR<CPROPERTYVALUE> child = it->CreateValue();
      if (!child) continue;
      child->Attach(this);
      element.Children.emplace(static_cast<short>(it->GetId()), std::move(child));
    }
  }
  return elements;
}

void CPROPERTYVALUECOMPOSITE::DetachFromChildren() {
  ForEachChild([this](CPROPERTYVALUE* child) { child->Detach(this); });
}

void CPROPERTYVALUECOMPOSITE::AllocateElements() {
  std::vector<ELEMENT> fresh = CreateElements();
  DetachFromChildren();
  Elements = std::move(fresh);
}

std::string CPROPERTYVALUECOMPOSITE::GetElementText(long index) const {
  std::string text = "{";
  CSTRINGFORMATER::RunAsOneCall([&] {
    const char* separator = "";
    for (const auto& [id, child] : ElementAt(Elements, index).Children) {
      text += std::exchange(separator, ";");
      text += child->GetText();
    }
  });
  return text + '}';
}

bool CPROPERTYVALUECOMPOSITE::IsNull() const {
  return !AnyChild([](const CPROPERTYVALUE* child) { return !child->IsNull(); });
}

bool CPROPERTYVALUECOMPOSITE::IsChanged() const {
  return AnyChild([](const CPROPERTYVALUE* child) { return child->IsChanged(); });
}

void CPROPERTYVALUECOMPOSITE::SetChanged(bool changed) {
  ForEachChild([changed](CPROPERTYVALUE* child) { child->SetChanged(changed); });
}

void CPROPERTYVALUECOMPOSITE::OnNotify(COBSERVABLE* source, COBSERVABLEMSG* message) {
  if (CNOTIFICATION::IsValueChange(source, message)) CNOTIFICATION::Send(this);
}

ELEMENT& CPROPERTYVALUECOMPOSITE::GetElementChildren(long index) {
  return const_cast<ELEMENT&>(std::as_const(*this).GetElementChildren(index));
}

const ELEMENT& CPROPERTYVALUECOMPOSITE::GetElementChildren(long index) const {
  if (GetProperty()->GetType() != PROPERTYTYPECOMPOSITE) Raise(kErrorNotComposite);
  if (index > GetCount()) Raise(kErrorOutOfRange);
  return ElementAt(Elements, index);
}

CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::FindChild(const CPROPERTY* child, long index) {
  return const_cast<CPROPERTYVALUE*>(std::as_const(*this).FindChild(child, index));
}

const CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::FindChild(const CPROPERTY* child, long index) const {
  if (!child || index < 1 || index > std::ssize(Elements)) return nullptr;
  return FindById(Elements[index - 1].Children, child->GetId());
}

CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::GetChild(const CPROPERTY* child) {
  return RequireFound(FindChild(child));
}

const CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::GetChild(const CPROPERTY* child) const {
  return RequireFound(FindChild(child));
}

CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::GetChildByName(std::string_view name) {
  return GetElementChildren(1).GetChildByName(name);
}

const CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::GetChildByName(std::string_view name) const {
  return GetElementChildren(1).GetChildByName(name);
}

CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::GetChildById(short id) {
  return GetElementChildren(1).GetChildById(id);
}

const CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::GetChildById(short id) const {
  return GetElementChildren(1).GetChildById(id);
}

CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::FindChildByPath(const CPROPERTY* last, long index,
                                                         PROPERTYSTEPS path) {
  return const_cast<CPROPERTYVALUE*>(std::as_const(*this).FindChildByPath(last, index, path));
}

const CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::FindChildByPath(const CPROPERTY* last, long index,
                                                               PROPERTYSTEPS path) const {
  const CPROPERTYVALUECOMPOSITE* current = this;
  for (const PROPERTYSTEP& step : path) {
    current =
        dynamic_cast<const CPROPERTYVALUECOMPOSITE*>(current->FindChild(step.Property, index));
    if (!current) return nullptr;
    index = step.Index;
  }
  return current->FindChild(last, index);
}

CPROPERTYVALUE* CPROPERTYVALUECOMPOSITE::FindChildForRead(std::string_view name, long index) {
  const auto children = CCHILDNAMESSCOPE::Find(GetProperty()->AsComposite());
  CCHILDPICKER picker(children->Names);
  CPROPERTYVALUE* taker = nullptr;
  picker.Pick(name, [&](size_t position) {
    CPROPERTYVALUE* const child = FindChild(children->Children[position], index);
    if (child && child->IsNull()) taker = child;
    return taker != nullptr;
  });
  return taker;
}

}  // namespace QzWUtil
