// How each class of value writes and reads its keys. value_keys.h shows the layout.
#include <optional>
#include <vector>

#include "utillib/macro/string_formater.h"
#include "utillib/property/child_names.h"
#include "utillib/property/composite_value.h"
#include "utillib/property/key_cursor.h"
#include "utillib/property/typed_values.h"
#include "utillib/property/value_keys.h"
#include "utillib/resources/resource_strings.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

template <class WRITE>
void WriteKey(CKEYWRITER* writer, const std::string& keyword, const WRITE& writeContent) {
  writer->BeginKey(keyword.c_str());
  writeContent();
  writer->EndKey();
}

void WriteInteger(CKEYWRITER* writer, long number) {
  WriteKey(writer, CPROPERTYVALUE::KEYWORDINTEGER, [&] { writer->WriteLong(0, number); });
}

// A short keeps the low 16 bits.
template <class INTEGER>
void ReadInteger(CKEYREADER* reader, CPROPERTYVALUE* value, long index) {
  InsideKey(reader, [&] {
    long number = 0;
    reader->ReadLong(0, &number);
    value->SetElement(static_cast<INTEGER>(number), index);
  });
}

}  // namespace

std::string CPROPERTYVALUE::KEYWORDVALUE;
std::string CPROPERTYVALUE::KEYWORDNAME;
std::string CPROPERTYVALUE::KEYWORDSTRING;
std::string CPROPERTYVALUE::KEYWORDDOUBLE;
std::string CPROPERTYVALUE::KEYWORDINTEGER;
std::string CPROPERTYVALUE::KEYWORDDATE;
std::string CPROPERTYVALUE::KEYWORDLIST;
std::string CPROPERTYVALUE::KEYWORDTRUE;
std::string CPROPERTYVALUE::KEYWORDFALSE;
std::string CPROPERTYVALUE::KEYWORDCOMPOSITE;

void CPROPERTYVALUE::LoadKeywords() {
  if (!KEYWORDVALUE.empty()) return;
  WORD item = 0;
  for (std::string* const keyword :
       {&KEYWORDVALUE, &KEYWORDNAME, &KEYWORDSTRING, &KEYWORDDOUBLE, &KEYWORDINTEGER, &KEYWORDDATE,
        &KEYWORDLIST, &KEYWORDTRUE, &KEYWORDFALSE, &KEYWORDCOMPOSITE}) {
    *keyword = LoadKeyword(++item);
  }
}

std::string CPROPERTYVALUE::LoadKeyword(WORD item) {
  constexpr WORD kKeywordList = 960;
  return GetStrListItemStd(kKeywordList, item);
}

void CPROPERTYVALUE::Write(CKEYWRITER* writer) {
  RaisingOutOfMemory([&] { WriteEntries(writer, false); });
}

bool CPROPERTYVALUE::WriteEntries(CKEYWRITER* writer, bool afterNameEntry) {
  const CVALUE skipFlagged = writer->GetOption(kKeyOptionSkipFlagged);
  if (!skipFlagged.IsNull() && skipFlagged.GetBool() && IsSkipOnSave()) return afterNameEntry;

  const long count = GetCount();
  const char* const name = Property->GetName();
  // Element keys right after a lone name entry would be read as that value's, and a value that
  // writes no key at all would take the entry of the next value of its name when it is read.
  if (*name != '\0' || count == 0 || afterNameEntry) {
    WriteKey(writer, KEYWORDNAME, [&] { writer->WriteString(0, name); });
  }

  if (count == 1) {
    WriteElement(writer, 1);
  } else if (count > 1) {
    WriteKey(writer, KEYWORDLIST, [&] {
      for (long index = 1; index <= count; ++index) WriteElement(writer, index);
    });
  }
  return count == 0;
}

void CPROPERTYVALUE::Read(CKEYREADER* reader) {
  RaisingOutOfMemory([&] {
    CCHILDNAMESSCOPE::Run([&] {
      SkipNameEntry(reader);
      if (!IsAtElements(reader)) {
        ReadElements(reader, 0);
      } else if (!IsAtKey(reader, KEYWORDLIST)) {
        ReadElements(reader, 1);
      } else {
        // A list that cannot be entered holds no element.
        if (!InsideKey(reader, [&] { ReadElements(reader, CountKeys(reader)); })) {
          ReadElements(reader, 0);
        }
        reader->Next();
      }
    });
  });
}

void CPROPERTYVALUE::ReadElements(CKEYREADER* reader, long keyCount) {
  if (Property->IsVariable()) SetCount(keyCount);
  for (long index = 1; index <= keyCount; ++index) {
    if (index <= GetCount()) ReadElement(reader, index);
    reader->Next();
  }
}

void CPROPERTYVALUESHORT::WriteElement(CKEYWRITER* writer, long index) {
  WriteInteger(writer, GetElement<short>(index));
}

void CPROPERTYVALUESHORT::ReadElement(CKEYREADER* reader, long index) {
  ReadInteger<short>(reader, this, index);
}

void CPROPERTYVALUELONG::WriteElement(CKEYWRITER* writer, long index) {
  WriteInteger(writer, GetElement<long>(index));
}

void CPROPERTYVALUELONG::ReadElement(CKEYREADER* reader, long index) {
  ReadInteger<long>(reader, this, index);
}

void CPROPERTYVALUEENUM::WriteElement(CKEYWRITER* writer, long index) {
  WriteInteger(writer, GetElement<short>(index));
}

void CPROPERTYVALUEENUM::ReadElement(CKEYREADER* reader, long index) {
  ReadInteger<short>(reader, this, index);
}

void CPROPERTYVALUEDATE::WriteElement(CKEYWRITER* writer, long index) {
  const CDATE& date = GetElement<CDATE>(index);
  WriteKey(writer, KEYWORDDATE, [&] { writer->WriteDate(0, &date); });
}

void CPROPERTYVALUEDATE::ReadElement(CKEYREADER* reader, long index) {
  InsideKey(reader, [&] {
    CDATE date;
    reader->ReadDate(0, &date);
    SetElement(date, index);
  });
}

void CPROPERTYVALUESTRING::WriteElement(CKEYWRITER* writer, long index) {
  const std::string& text = GetElement<std::string>(index);
  WriteKey(writer, KEYWORDSTRING, [&] { writer->WriteString(0, text.c_str()); });
}

void CPROPERTYVALUESTRING::ReadElement(CKEYREADER* reader, long index) {
  InsideKey(reader, [&] {
    char text[1024] = {};
    reader->ReadString(0, text, sizeof text);
    SetElement(CSTRINGFORMATER::GetInstance()->Format(text), index);
  });
}

void CPROPERTYVALUEDOUBLE::WriteElement(CKEYWRITER* writer, long index) {
  const double number = GetElement<double>(index);
  WriteKey(writer, KEYWORDDOUBLE, [&] { writer->WriteDouble(0, number); });
}

void CPROPERTYVALUEDOUBLE::ReadElement(CKEYREADER* reader, long index) {
  InsideKey(reader, [&] {
    double number = 0;
    reader->ReadDouble(0, &number);
    SetElement(number, index);
  });
}

void CPROPERTYVALUEBOOL::WriteElement(CKEYWRITER* writer, long index) {
  WriteKey(writer, GetElement<int>(index) != 0 ? KEYWORDTRUE : KEYWORDFALSE, [] {});
}

void CPROPERTYVALUEBOOL::ReadElement(CKEYREADER* reader, long index) {
  SetElement<int>(IsAtKey(reader, KEYWORDTRUE), index);
}

void CPROPERTYVALUECOMPOSITE::WriteElement(CKEYWRITER* writer, long index) {
  const VALUEMAP& children = ElementAt(Elements, index).Children;
  WriteKey(writer, KEYWORDCOMPOSITE, [&] {
    bool afterNameEntry = false;
    for (const auto& [id, child] : children) {
      afterNameEntry = child->WriteEntries(writer, afterNameEntry);
    }
  });
}

void CPROPERTYVALUECOMPOSITE::ReadElement(CKEYREADER* reader, long index) {
  InsideKey(reader, [&] {
    const auto children = CCHILDNAMESSCOPE::Find(GetProperty()->AsComposite());
    std::vector<bool> free(children->Children.size());
    for (size_t position = 0; position < free.size(); ++position) {
      const CPROPERTYVALUE* const child = FindChild(children->Children[position], index);
      free[position] = child && child->IsNull();
    }
    CCHILDPICKER picker(children->Names);
    reader->Rewind();
    while (!reader->IsAtEnd()) {
      const std::optional<size_t> position =
          picker.Pick(ReadNameEntry(reader), [&](size_t child) { return free[child]; });
      // Held, because an observer may have the children replaced while one is being read.
      const CSHAREPTR<CPROPERTYVALUE> child =
          position ? FindChild(children->Children[*position], index) : nullptr;
      if (child) {
        child->Load(reader);
      } else {
        SkipEntries(reader);
      }
    }
  });
}

}  // namespace QzWUtil
