// The values of the simple types. A fresh element is 0, the null date or the empty text; that of an
// enumeration is no item.
#pragma once

#include <string>

#include "utillib/property/property_value.h"

namespace QzWUtil {

class CPROPERTYVALUESHORT : public CPROPERTYVALUESIMPLE<short> {
 public:
  explicit CPROPERTYVALUESHORT(CPROPERTY* property) : CPROPERTYVALUESIMPLE(property) {}

  std::string GetElementText(long index) const override;
  void AllocateElements() override { ResetElements(); }
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;
};

class CPROPERTYVALUELONG : public CPROPERTYVALUESIMPLE<long> {
 public:
  explicit CPROPERTYVALUELONG(CPROPERTY* property) : CPROPERTYVALUESIMPLE(property) {}

  std::string GetElementText(long index) const override;
  void AllocateElements() override { ResetElements(); }
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;
};

// Eight digits: day, month and year.
class CPROPERTYVALUEDATE : public CPROPERTYVALUESIMPLE<QzCore::CDATE> {
 public:
  explicit CPROPERTYVALUEDATE(CPROPERTY* property) : CPROPERTYVALUESIMPLE(property) {}

  std::string GetElementText(long index) const override;
  void AllocateElements() override { ResetElements(); }
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;
};

// A text read from keys is cut at 1023 characters, and then has its macros expanded, with no limit
// on the expanded text: the cost follows its length.
class CPROPERTYVALUESTRING : public CPROPERTYVALUESIMPLE<std::string> {
 public:
  explicit CPROPERTYVALUESTRING(CPROPERTY* property) : CPROPERTYVALUESIMPLE(property) {}

  std::string GetElementText(long index) const override;
  void AllocateElements() override { ResetElements(); }
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;
};

// An element is the index of an item of the CPROPERTYENUM, and has that item's text. A negative one
// is no item, with the empty text; one beyond the items makes GetElementText throw
// std::out_of_range.
class CPROPERTYVALUEENUM : public CPROPERTYVALUESIMPLE<short> {
 public:
  static constexpr short kNoItem = -1;

  explicit CPROPERTYVALUEENUM(CPROPERTY* property) : CPROPERTYVALUESIMPLE(property, kNoItem) {}

  std::string GetElementText(long index) const override;
  void AllocateElements() override { ResetElements(kNoItem); }
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;
};

// Its text has at most five decimals, after a point.
class CPROPERTYVALUEDOUBLE : public CPROPERTYVALUESIMPLE<double> {
 public:
  explicit CPROPERTYVALUEDOUBLE(CPROPERTY* property) : CPROPERTYVALUESIMPLE(property) {}

  std::string GetElementText(long index) const override;
  void AllocateElements() override { ResetElements(); }
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;
};

// Any element but 0 is true. The texts of true and false are items 1 and 2 of the "STR#" list 261.
class CPROPERTYVALUEBOOL : public CPROPERTYVALUESIMPLE<int> {
 public:
  explicit CPROPERTYVALUEBOOL(CPROPERTY* property) : CPROPERTYVALUESIMPLE(property) {}

  std::string GetElementText(long index) const override;
  void AllocateElements() override { ResetElements(); }
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;
};

}  // namespace QzWUtil
