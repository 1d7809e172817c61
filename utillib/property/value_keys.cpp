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

// What the entries of one value, in every element that has them, tell of its description.
struct SHAPE {
  explicit SHAPE(std::string name) : Name(std::move(name)) {}

  std::string Name;
  std::optional<PROPERTYTYPE> Type;  // of the first element key that names one
  bool Variable = false;
  // Of a composite, in the order in which they first appear. In each element, an entry goes to the
  // child that reading a fresh value gives it, and to a new child of its name when none is left.
  std::vector<SHAPE> Children;
  CCHILDNAMES ChildNames;
};

// What lies around the entries that are being described.
struct NESTING {
  int Composites = 0;
  bool InList = false;
};

SHAPE& TakeChild(SHAPE& composite, CCHILDPICKER& picker, const std::string& name) {
  if (const auto position = picker.Pick(name, [](size_t) { return true; })) {
    return composite.Children[*position];
  }
  picker.AddTaken(composite.ChildNames, name);
  return composite.Children.emplace_back(name);
}

void GatherElements(CKEYREADER* reader, SHAPE& shape, NESTING nesting);

void GatherChildren(CKEYREADER* reader, SHAPE& composite, NESTING nesting) {
  if (++nesting.Composites > kMaxCompositeDepth) Raise(kErrorOutOfRange);
  CCHILDPICKER picker(composite.ChildNames);
  reader->Rewind();
  while (!reader->IsAtEnd()) {
    const std::string name = ReadNameEntry(reader);
    SkipNameEntry(reader);
    GatherElements(reader, TakeChild(composite, picker, name), nesting);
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
    if (IsAtElements(reader)) GatherElement(reader, shape, nesting);
    return;
  }
  nesting.InList = true;
  InsideKey(reader, [&] {
    for (; !reader->IsAtEnd(); reader->Next()) GatherElement(reader, shape, nesting);
  });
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
    SHAPE shape(ReadNameEntry(reader));
    SkipNameEntry(reader);
    GatherElements(reader, shape, {});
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
