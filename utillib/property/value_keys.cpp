#include "utillib/property/value_keys.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "utillib/property/child_names.h"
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

// The keys of one entry, as describing reads them before it gives them to children.
struct ELEMENTKEYS;
struct ENTRYKEYS {
  std::string Name;
  bool InList = false;
  std::vector<ELEMENTKEYS> Elements;  // those whose keyword names a type
};
struct ELEMENTKEYS {
  PROPERTYTYPE Type;
  std::vector<ENTRYKEYS> Entries;  // of a composite
};

void ReadElementKeys(CKEYREADER* reader, ENTRYKEYS& entry, int composites);

// Of the entries inside a composite element key.
std::vector<ENTRYKEYS> ReadEntryKeys(CKEYREADER* reader, int composites) {
  if (++composites > kMaxCompositeDepth) Raise(kErrorOutOfRange);
  std::vector<ENTRYKEYS> entries;
  reader->Rewind();
  while (!reader->IsAtEnd()) {
    ENTRYKEYS& entry = entries.emplace_back();
    entry.Name = ReadNameEntry(reader);
    SkipNameEntry(reader);
    ReadElementKeys(reader, entry, composites);
    SkipElements(reader);
  }
  return entries;
}

// Of the element key under the cursor.
void ReadElementKey(CKEYREADER* reader, ENTRYKEYS& entry, int composites) {
  const std::optional<PROPERTYTYPE> type = GetElementType(reader);
  if (!type) return;
  ELEMENTKEYS& element = entry.Elements.emplace_back();
  element.Type = *type;
  if (*type == PROPERTYTYPECOMPOSITE) {
    InsideKey(reader, [&] { element.Entries = ReadEntryKeys(reader, composites); });
  }
}

// Of one entry, whose name entry is behind the cursor, which stays on its element key or list.
void ReadElementKeys(CKEYREADER* reader, ENTRYKEYS& entry, int composites) {
  if (!IsAtKey(reader, CPROPERTYVALUE::KEYWORDLIST)) {
    if (IsAtElements(reader)) ReadElementKey(reader, entry, composites);
    return;
  }
  entry.InList = true;
  InsideKey(reader, [&] {
    for (; !reader->IsAtEnd(); reader->Next()) ReadElementKey(reader, entry, composites);
  });
}

// An entry that describing gave to a value, and whether it lies in a list at any depth.
struct GIVENENTRY {
  const ENTRYKEYS* Entry;
  bool InList;
};

// What the entries of one value, in every element that has them, tell of its description.
struct SHAPE {
  explicit SHAPE(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::optional<PROPERTYTYPE> Type;  // of the first element key that names one
  bool Variable = false;
  // Of a composite, in the order in which reading the finished description first fills them.
  std::vector<SHAPE> Children;
  CCHILDNAMES ChildNames;
};

// Of the entries given to `shape`, in order. A composite's children are settled in two passes over
// the entries of all its elements. The first decides which names the children have: in each
// element an entry goes to the child that reading a fresh value gives it, and to a new child of
// its name when none is left. The second gives the entries to children as reading the finished
// description will, where those names are known from the start: so an entry that the first pass
// gave to a case twin from an earlier element, before a child of its own name was made, goes to a
// child of its own name, and no later entry is left without one.
void Gather(SHAPE& shape, const std::vector<GIVENENTRY>& given) {
  // The composite elements, and whether each lies in a list.
  std::vector<std::pair<const ELEMENTKEYS*, bool>> elements;
  for (const auto& [entry, inList] : given) {
    const bool listed = inList || entry->InList;
    for (const ELEMENTKEYS& element : entry->Elements) {
      if (!shape.Type) shape.Type = element.Type;
      shape.Variable = shape.Variable || listed;
      if (element.Type == PROPERTYTYPECOMPOSITE && *shape.Type == PROPERTYTYPECOMPOSITE) {
        elements.emplace_back(&element, listed);
      }
    }
  }

  CCHILDNAMES settled;
  for (const auto& [element, listed] : elements) {
    CCHILDPICKER picker(settled);
    for (const ENTRYKEYS& entry : element->Entries) {
      if (!picker.Pick(entry.Name, [](size_t) { return true; })) {
        picker.AddTaken(settled, entry.Name);
      }
    }
  }

  std::vector<std::vector<GIVENENTRY>> toChildren;
  for (const auto& [element, listed] : elements) {
    CCHILDPICKER picker(shape.ChildNames);
    for (const ENTRYKEYS& entry : element->Entries) {
      const size_t position = picker.PickOrAdd(shape.ChildNames, settled, entry.Name);
      if (position == toChildren.size()) {
        toChildren.emplace_back();
        shape.Children.emplace_back(shape.ChildNames.GetName(position));
      }
      toChildren[position].push_back({&entry, listed});
    }
  }
  for (size_t position = 0; position < toChildren.size(); ++position) {
    Gather(shape.Children[position], toChildren[position]);
  }
}

// Counts what loading the keys into a fresh value of a description makes, as value_keys.h says,
// and raises kErrorOutOfRange as soon as that is too much. It walks the keys as reading does and
// gives each entry to the child that reading gives it, through the same CCHILDPICKER; of the
// values it keeps only their counts.
class CLOADCOUNT {
 public:
  explicit CLOADCOUNT(CKEYREADER* reader) : Reader(reader) {}

  // Of the value whose element key or list is under the cursor, which stays there.
  void CountValue(CPROPERTY& description) {
    long keys = 0;
    if (!IsAtKey(Reader, CPROPERTYVALUE::KEYWORDLIST)) {
      keys = IsAtElements(Reader) ? 1 : 0;
    } else {
      InsideKey(Reader, [&] { keys = CountKeys(Reader); });
    }
    Add(std::max(keys, 1L) * CountFreshElements(description));
    CountElements(description,
                  description.IsVariable() ? keys : static_cast<long>(description.GetCount()));
  }

 private:
  void Add(long long elements) {
    Total += elements;
    if (Total > kMaxDescribedElements) Raise(kErrorOutOfRange);
  }

  // Of a fresh element of the description.
  long long CountFreshElements(CPROPERTY& description) {
    const auto [known, added] = FreshElements.try_emplace(&description, 1);
    if (!added) return known->second;
    long long count = 1;
    // Held here: for a simple description, Find gives the only owner.
    const auto children = CCHILDNAMESSCOPE::Find(description.AsComposite());
    for (const CSHAREPTR<CPROPERTY>& child : children->Children)
      count += CountFreshElements(*child);
    return FreshElements[&description] = count;
  }

  // As CPROPERTYVALUE::ReadElements makes a variable value of `count` elements take `keys`.
  long TakeCount(CPROPERTY& description, long count, long keys) {
    if (!description.IsVariable()) return count;
    if (keys != count) Add(keys * CountFreshElements(description));
    return keys;
  }

  // Of the element key or list under the cursor, which stays there, as CPROPERTYVALUE::Read reads
  // them into a fresh value of `count` elements.
  void CountElements(CPROPERTY& description, long count) {
    bool hasElements = IsAtElements(Reader);
    if (hasElements && !IsAtKey(Reader, CPROPERTYVALUE::KEYWORDLIST)) {
      if (TakeCount(description, count, 1) >= 1) CountElement(description);
    } else if (hasElements) {
      hasElements = InsideKey(Reader, [&] {
        const long elements = TakeCount(description, count, CountKeys(Reader));
        for (long index = 1; !Reader->IsAtEnd(); ++index, Reader->Next()) {
          if (index <= elements) CountElement(description);
        }
      });
    }
    // A list that cannot be entered holds no element.
    if (!hasElements) TakeCount(description, count, 0);
  }

  // Of the element key under the cursor.
  void CountElement(CPROPERTY& description) {
    if (CPROPERTYCOMPOSITE* const composite = description.AsComposite()) {
      InsideKey(Reader, [&] { CountChildren(*composite); });
    }
  }

  // Of the entries inside a composite element key, as CPROPERTYVALUECOMPOSITE::ReadElement reads
  // them into a fresh element, each child of which takes one entry at most.
  void CountChildren(CPROPERTYCOMPOSITE& description) {
    const auto children = CCHILDNAMESSCOPE::Find(&description);
    CCHILDPICKER picker(children->Names);
    Reader->Rewind();
    while (!Reader->IsAtEnd()) {
      const std::optional<size_t> position =
          picker.Pick(ReadNameEntry(Reader), [](size_t) { return true; });
      if (!position) {
        SkipEntries(Reader);
        continue;
      }
      CPROPERTY& child = *children->Children[*position];
      SkipNameEntry(Reader);
      CountElements(child, static_cast<long>(child.GetCount()));
      SkipElements(Reader);
    }
  }

  CKEYREADER* Reader;
  long long Total = 0;
  std::map<const CPROPERTY*, long long> FreshElements;
};

// Of the entered name entry. A reader fills the room it is given; a text that fills it may go on.
std::string ReadWholeName(CKEYREADER* reader) {
  char shortName[kShortKeyStringSize] = {};
  reader->ReadShortString(0, shortName);
  shortName[kShortKeyStringSize - 1] = '\0';
  std::string name(shortName);
  // Past this, the room itself could not be held.
  constexpr size_t kMaxRoom = size_t{1} << 30;
  for (size_t room = 2 * kShortKeyStringSize; name.size() + 1 >= room / 2; room *= 2) {
    if (room > kMaxRoom) Raise(kErrorOutOfMemory);
    name.assign(room, '\0');
    reader->ReadString(0, name.data(), static_cast<DWORD>(room));
    name.resize(std::strlen(name.c_str()));
  }
  return name;
}

// `twinned`: whether a sibling has its name in some case, which would take its entries.
CSHAREPTR<CPROPERTY> Describe(const SHAPE& shape, WORD id, bool twinned = false) {
  if (!shape.Type && !twinned) return {};
  CSHAREPTR<CPROPERTY> property =
      CreatePropertyOfType(id, shape.Type.value_or(PROPERTYTYPELONG), shape.Name.c_str(), 1);
  property->SetVariable(shape.Variable || !shape.Type);
  if (CPROPERTYCOMPOSITE* const composite = property->AsComposite()) {
    // Children are told apart by 16-bit ids.
    constexpr size_t kMaxChildren = 65536;
    if (shape.Children.size() > kMaxChildren) Raise(kErrorOutOfRange);
    for (size_t position = 0; position < shape.Children.size(); ++position) {
      const SHAPE& child = shape.Children[position];
      composite->AddChild(Describe(child, static_cast<WORD>(position),
                                   !child.Type && shape.ChildNames.HasTwin(position)));
    }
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
    ENTRYKEYS entry;
    entry.Name = ReadNameEntry(reader);
    SkipNameEntry(reader);
    ReadElementKeys(reader, entry, 0);
    SHAPE shape(entry.Name);
    Gather(shape, {{&entry, false}});
    CSHAREPTR<CPROPERTY> property = Describe(shape, id);
    if (property) CCHILDNAMESSCOPE::Run([&] { CLOADCOUNT(reader).CountValue(*property); });
    return property;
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
    std::string name;
    if (IsAtKey(reader, CPROPERTYVALUE::KEYWORDNAME)) {
      InsideKey(reader, [&] { name = ReadWholeName(reader); });
    }
    return name;
  });
}

bool SeekNameEntry(CKEYREADER* reader, std::string_view name) {
  for (; !reader->IsAtEnd(); SkipEntries(reader)) {
    if (ReadNameEntry(reader) == name) return true;
  }
  return false;
}

}  // namespace QzWUtil
