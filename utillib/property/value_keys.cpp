#include "utillib/property/value_keys.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "utillib/property/key_cursor.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// Of the element key under the cursor.
std::optional<PROPERTYTYPE> GetElementType(CKEYREADER* reader) {
  static constexpr struct {
    const std::string* Keyword;
    PROPERTYTYPE Type;
  } kTypes[] = {
      {&CPROPERTYVALUE::KEYWORDSTRING, PROPERTYTYPESTRING},
      {&CPROPERTYVALUE::KEYWORDDOUBLE, PROPERTYTYPEDOUBLE},
      {&CPROPERTYVALUE::KEYWORDINTEGER, PROPERTYTYPELONG},
      {&CPROPERTYVALUE::KEYWORDDATE, PROPERTYTYPEDATE},
      {&CPROPERTYVALUE::KEYWORDTRUE, PROPERTYTYPEBOOL},
      {&CPROPERTYVALUE::KEYWORDFALSE, PROPERTYTYPEBOOL},
      {&CPROPERTYVALUE::KEYWORDCOMPOSITE, PROPERTYTYPECOMPOSITE},
  };
  for (const auto& [keyword, type] : kTypes) {
    if (!keyword->empty() && IsAtKey(reader, *keyword)) return type;
  }
  return std::nullopt;
}

// What the entries of one value, in every element that has them, tell of its description.
struct SHAPE {
  explicit SHAPE(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::optional<PROPERTYTYPE> Type;  // of the first element key that names one
  bool Variable = false;
  // The element keys of all its entries: of the lists of two or more, and of every entry, where
  // each counts for at least 1.
  long long ListElements = 0;
  long long AllElements = 0;
  // Of a composite, in the order in which they first appear: an entry of one element is taken by
  // the child that reading gives it (see CPROPERTYVALUECOMPOSITE::FindChildForRead), as far as the
  // names tell, and one is added for an entry that none is left for.
  std::vector<SHAPE> Children;
};

// What lies around the entries that are being described.
struct NESTING {
  int Composites = 0;
  bool InList = false;
};

// The child that reading gives an entry of this name, where `taken` marks those that the entries
// before it in the same element took; a new one when none is left.
SHAPE& TakeChild(std::vector<SHAPE>& children, std::vector<bool>& taken, const std::string& name) {
  const auto first = std::ranges::find_if(children, [&](const SHAPE& child) {
    return lstrcmpiA(child.Name.c_str(), name.c_str()) == 0;
  });
  // Those that reading could take for the entry share the first one's name exactly.
  const std::string exactName = first == children.end() ? name : first->Name;
  for (auto it = first; it != children.end(); ++it) {
    const size_t index = it - children.begin();
    if (!taken[index] && it->Name == exactName) {
      taken[index] = true;
      return *it;
    }
  }
  taken.push_back(true);
  return children.emplace_back(exactName);
}

void GatherElements(CKEYREADER* reader, SHAPE& shape, NESTING nesting);

void GatherChildren(CKEYREADER* reader, SHAPE& composite, NESTING nesting) {
  if (++nesting.Composites > kMaxCompositeDepth) Raise(kErrorOutOfRange);
  std::vector<bool> taken(composite.Children.size());
  reader->Rewind();
  while (!reader->IsAtEnd()) {
    const std::string name = ReadNameEntry(reader);
    SkipNameEntry(reader);
    GatherElements(reader, TakeChild(composite.Children, taken, name), nesting);
    SkipElements(reader);
  }
}

// Of the element key under the cursor.
void GatherElement(CKEYREADER* reader, SHAPE& shape, NESTING nesting) {
  const std::optional<PROPERTYTYPE> type = GetElementType(reader);
  if (!type) return;
  if (!shape.Type) shape.Type = type;
  shape.Variable = shape.Variable || nesting.InList;
  if (*type == PROPERTYTYPECOMPOSITE && *shape.Type == PROPERTYTYPECOMPOSITE) {
    InsideKey(reader, [&] { GatherChildren(reader, shape, nesting); });
  }
}

// Of one entry, whose name entry is behind the cursor.
void GatherElements(CKEYREADER* reader, SHAPE& shape, NESTING nesting) {
  if (!IsAtKey(reader, CPROPERTYVALUE::KEYWORDLIST)) {
    ++shape.AllElements;
    if (IsAtElements(reader)) GatherElement(reader, shape, nesting);
    return;
  }

  nesting.InList = true;
  long long count = 0;
  InsideKey(reader, [&] {
    for (; !reader->IsAtEnd(); reader->Next(), ++count) GatherElement(reader, shape, nesting);
  });
  if (count > 1) shape.ListElements += count;
  shape.AllElements += std::max(count, 1LL);
}

// The elements of a fresh element of the description.
long long CountFreshElements(const SHAPE& shape) {
  if (!shape.Type) return 0;
  long long count = 1;
  for (const SHAPE& child : shape.Children) count += CountFreshElements(child);
  return count;
}

// Adds the elements that loading may make for the children of `composite`: a fresh element of a
// child for each key of its lists of two or more, with which loading makes the child again. An
// entry that reading might give to another child of the same name counts the largest fresh element
// of theirs, for each of its keys and at least once.
void CountLoadedElements(const SHAPE& composite, long long& total) {
  std::map<std::string_view, std::pair<int, long long>> byName;  // how many, and the largest
  for (const SHAPE& child : composite.Children) {
    auto& [sharing, largest] = byName[child.Name];
    ++sharing;
    largest = std::max(largest, CountFreshElements(child));
  }
  for (const SHAPE& child : composite.Children) {
    const auto& [sharing, largest] = byName[child.Name];
    total += (sharing == 1 ? child.ListElements : child.AllElements) * largest;
    if (total > kMaxDescribedElements) Raise(kErrorOutOfRange);
    CountLoadedElements(child, total);
  }
}

CSHAREPTR<CPROPERTY> Describe(const SHAPE& shape, WORD id) {
  if (!shape.Type) return {};
  CSHAREPTR<CPROPERTY> property = CreatePropertyOfType(id, *shape.Type, shape.Name.c_str(), 1);
  property->SetVariable(shape.Variable);
  if (CPROPERTYCOMPOSITE* const composite = property->AsComposite()) {
    WORD childId = 0;
    for (const SHAPE& child : shape.Children) composite->AddChild(Describe(child, childId++));
  }
  return property;
}

}  // namespace

CKEYWRITER* SaveValue(CKEYWRITER* writer, CPROPERTYVALUE* value) {
  RaisingOutOfMemory([&] {
    BeginValueKey(writer);
    value->Save(writer);
    EndKey(writer);
  });
  return writer;
}

CPROPERTYVALUE* SaveValue(CPROPERTYVALUE* value, CKEYWRITER* writer) {
  SaveValue(writer, value);
  return value;
}

CKEYREADER* LoadValue(CKEYREADER* reader, CPROPERTYVALUE* value) {
  RaisingOutOfMemory([&] {
    CPROPERTYVALUE::LoadKeywords();
    if (IsAtKey(reader, CPROPERTYVALUE::KEYWORDVALUE)) {
      InsideKey(reader, [&] { value->Load(reader); });
    } else {
      value->Load(reader);
    }
  });
  return reader;
}

CPROPERTYVALUE* LoadValue(CPROPERTYVALUE* value, CKEYREADER* reader) {
  LoadValue(reader, value);
  return value;
}

CKEYREADER* CreateValueFromKeys(CKEYREADER* reader, CSHAREPTR<CPROPERTYVALUE>& value) {
  RaisingOutOfMemory([&] {
    CPROPERTYVALUE::LoadKeywords();
    if (!IsAtKey(reader, CPROPERTYVALUE::KEYWORDVALUE)) return;
    CSHAREPTR<CPROPERTY> property;
    InsideKey(reader, [&] { property = CreatePropertyFromKeys(reader, 0); });
    if (!property) return;

    value = property->CreateValue();
    LoadValue(reader, value);
  });
  return reader;
}

CSHAREPTR<CPROPERTYVALUE>& CreateValueFromKeys(CSHAREPTR<CPROPERTYVALUE>& value,
                                               CKEYREADER* reader) {
  CreateValueFromKeys(reader, value);
  return value;
}

CSHAREPTR<CPROPERTY> CreatePropertyFromKeys(CKEYREADER* reader, WORD id) {
  return RaisingOutOfMemory([&] {
    CPROPERTYVALUE::LoadKeywords();
    SHAPE shape(ReadNameEntry(reader));
    SkipNameEntry(reader);
    GatherElements(reader, shape, {});

    long long elements = shape.AllElements * CountFreshElements(shape);
    if (elements > kMaxDescribedElements) Raise(kErrorOutOfRange);
    CountLoadedElements(shape, elements);
    return Describe(shape, id);
  });
}

CSHAREPTR<CPROPERTYVALUE> CreateValueFromEntries(CKEYREADER* reader) {
  return RaisingOutOfMemory([&] {
    const CSHAREPTR<CPROPERTY> property = CreatePropertyFromKeys(reader, 0);
    if (!property) return CSHAREPTR<CPROPERTYVALUE>();
    CSHAREPTR<CPROPERTYVALUE> value = property->CreateValue();
    value->Load(reader);
    return value;
  });
}

void BeginValueKey(CKEYWRITER* writer) {
  CPROPERTYVALUE::LoadKeywords();
  writer->BeginKey(CPROPERTYVALUE::KEYWORDVALUE.c_str());
}

void BeginCompositeKey(CKEYWRITER* writer) {
  CPROPERTYVALUE::LoadKeywords();
  writer->BeginKey(CPROPERTYVALUE::KEYWORDCOMPOSITE.c_str());
}

long EnterValueKey(CKEYREADER* reader) {
  CPROPERTYVALUE::LoadKeywords();
  return IsAtKey(reader, CPROPERTYVALUE::KEYWORDVALUE) ? reader->Enter() : 0;
}

long SkipToCompositeKey(CKEYREADER* reader) {
  CPROPERTYVALUE::LoadKeywords();
  for (; !reader->IsAtEnd(); reader->Next()) {
    if (reader->GetCurrentKey() == CPROPERTYVALUE::KEYWORDCOMPOSITE) return reader->Enter();
  }
  return 0;
}

std::string ReadNameEntry(CKEYREADER* reader) {
  return RaisingOutOfMemory([&] {
    CPROPERTYVALUE::LoadKeywords();
    char name[kShortKeyStringSize] = {};
    if (IsAtKey(reader, CPROPERTYVALUE::KEYWORDNAME)) {
      InsideKey(reader, [&] { reader->ReadShortString(0, name); });
    }
    return std::string(name);
  });
}

bool SeekNameEntry(CKEYREADER* reader, std::string_view name) {
  for (; !reader->IsAtEnd(); SkipEntries(reader)) {
    if (ReadNameEntry(reader) == name) return true;
  }
  return false;
}

}  // namespace QzWUtil
