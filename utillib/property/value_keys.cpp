#include "utillib/property/value_keys.h"

#include <optional>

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

// What lies around the entries that are being described.
struct NESTING {
  int Composites = 0;
  // Only the first element of a list is looked at, and the others may hold more.
  bool InList = false;
};

CSHAREPTR<CPROPERTY> DescribeEntries(CKEYREADER* reader, WORD id, NESTING nesting);

void DescribeChildren(CKEYREADER* reader, CPROPERTYCOMPOSITE* composite, NESTING nesting) {
  if (++nesting.Composites > kMaxCompositeDepth) Raise(kErrorOutOfRange);
  reader->Rewind();
  for (WORD id = 0; !reader->IsAtEnd(); ++id) {
    composite->AddChild(DescribeEntries(reader, id, nesting));
    SkipElements(reader);
  }
}

CSHAREPTR<CPROPERTY> DescribeElement(CKEYREADER* reader, WORD id, const std::string& name,
                                     NESTING nesting) {
  const std::optional<PROPERTYTYPE> type = GetElementType(reader);
  if (!type) return {};

  CSHAREPTR<CPROPERTY> property = CreatePropertyOfType(id, *type, name.c_str(), 1);
  property->SetVariable(nesting.InList);
  if (CPROPERTYCOMPOSITE* const composite = property->AsComposite()) {
    InsideKey(reader, [&] { DescribeChildren(reader, composite, nesting); });
  }
  return property;
}

CSHAREPTR<CPROPERTY> DescribeEntries(CKEYREADER* reader, WORD id, NESTING nesting) {
  const std::string name = ReadNameEntry(reader);
  SkipNameEntry(reader);
  if (!IsAtKey(reader, CPROPERTYVALUE::KEYWORDLIST)) {
    return DescribeElement(reader, id, name, nesting);
  }

  nesting.InList = true;
  CSHAREPTR<CPROPERTY> property;
  InsideKey(reader, [&] { property = DescribeElement(reader, id, name, nesting); });
  return property;
}

}  // namespace

CKEYWRITER* SaveValue(CKEYWRITER* writer, CPROPERTYVALUE* value) {
  BeginValueKey(writer);
  value->Save(writer);
  EndKey(writer);
  return writer;
}

CPROPERTYVALUE* SaveValue(CPROPERTYVALUE* value, CKEYWRITER* writer) {
  SaveValue(writer, value);
  return value;
}

CKEYREADER* LoadValue(CKEYREADER* reader, CPROPERTYVALUE* value) {
  CPROPERTYVALUE::LoadKeywords();
  if (IsAtKey(reader, CPROPERTYVALUE::KEYWORDVALUE)) {
    InsideKey(reader, [&] { value->Load(reader); });
  } else {
    value->Load(reader);
  }
  return reader;
}

CPROPERTYVALUE* LoadValue(CPROPERTYVALUE* value, CKEYREADER* reader) {
  LoadValue(reader, value);
  return value;
}

CKEYREADER* CreateValueFromKeys(CKEYREADER* reader, CSHAREPTR<CPROPERTYVALUE>& value) {
  if (!EnterValueKey(reader)) return reader;
  const CSHAREPTR<CPROPERTY> property = CreatePropertyFromKeys(reader, 0);
  LeaveKey(reader);
  if (!property) return reader;

  value = property->CreateValue();
  return LoadValue(reader, value);
}

CSHAREPTR<CPROPERTYVALUE>& CreateValueFromKeys(CSHAREPTR<CPROPERTYVALUE>& value,
                                               CKEYREADER* reader) {
  CreateValueFromKeys(reader, value);
  return value;
}

CSHAREPTR<CPROPERTY> CreatePropertyFromKeys(CKEYREADER* reader, WORD id) {
  CPROPERTYVALUE::LoadKeywords();
  return DescribeEntries(reader, id, {});
}

CSHAREPTR<CPROPERTYVALUE> CreateValueFromEntries(CKEYREADER* reader) {
  const CSHAREPTR<CPROPERTY> property = CreatePropertyFromKeys(reader, 0);
  if (!property) return {};
  CSHAREPTR<CPROPERTYVALUE> value = property->CreateValue();
  value->Load(reader);
  return value;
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
  CPROPERTYVALUE::LoadKeywords();
  char name[kShortKeyStringSize] = {};
  if (IsAtKey(reader, CPROPERTYVALUE::KEYWORDNAME)) {
    InsideKey(reader, [&] { reader->ReadShortString(0, name); });
  }
  return name;
}

bool SeekNameEntry(CKEYREADER* reader, std::string_view name) {
  for (; !reader->IsAtEnd(); SkipEntries(reader)) {
    if (ReadNameEntry(reader) == name) return true;
  }
  return false;
}

}  // namespace QzWUtil
