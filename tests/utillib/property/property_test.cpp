#include "utillib/property/property.h"

#include <stdexcept>

#include "tests/support/descriptions.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

CSHAREPTR<CPROPERTY> Text(WORD id, const char* name) {
  return CreatePropertyOfType(id, PROPERTYTYPESTRING, name, 1);
}

template <class ITERATOR>
std::string Names(ITERATOR it) {
  std::string names;
  for (; !it.IsDone(); ++it) names += it->GetName();
  return names;
}

}  // namespace

TEST_CASE("a composite keeps one child for each id, in signed order, and finds names in any case") {
  const auto composite = MakeSharePtr<CPROPERTYCOMPOSITE>(1, "Addr", 1);
  composite->AddChild(Text(2, "Été"));
  composite->AddChild(Text(1, "B"));
  composite->AddChild(Text(40000, "A"));
  CHECK(RaisedCode([&] { composite->AddChild(Text(1, "Again")); }) == kErrorDuplicatePropertyId);
  CHECK(Names(CPROPERTYCOMPOSITE::CINTERNALITERATOR(composite)) == "ABÉté");

  const CPROPERTY* const base = composite;
  CHECK(base->GetChild("éTÉ")->GetId() == 2);
  CHECK(base->GetChild(40000) == composite->FindChild("a"));
  CHECK(composite->FindChild("Ete") == nullptr);
  CHECK(RaisedCode([&] { base->GetChild("Street"); }) == kErrorOutOfRange);
  CHECK(RaisedCode([&] { base->GetChild(3); }) == kErrorOutOfRange);

  composite->RemoveChild(Text(1, "any description of that id"));
  CHECK(Names(CPROPERTYCOMPOSITE::CINTERNALCONSTITERATOR(composite)) == "AÉté");
}

TEST_CASE("a type that does not suit the class gives no children and no value") {
  CHECK(CreatePropertyOfType(1, PROPERTYTYPE{8}, "A", 1).IsNull());
  CHECK(RaisedCode([] { Text(1, "A")->GetChild(1); }) == kErrorNotComposite);

  const auto impostor = MakeSharePtr<CPROPERTYSIMPLE>(1, PROPERTYTYPECOMPOSITE, "A", 1);
  CHECK(RaisedCode([&] { impostor->GetChild("B"); }) == kErrorNotComposite);
  CHECK(impostor->CreateValue().IsNull());
}

TEST_CASE("enumeration items are found in any case and removed in their own") {
  const auto choice = MakeSharePtr<CPROPERTYENUM>(1, "Answer", 1);
  for (const char* item : {"Yes", "No", "yes", "Maybe", "No"}) choice->AddItem(item);
  CHECK(choice->FindItem("YES") == 0);
  CHECK(choice->FindItem("Never") == -1);

  choice->RemoveItem("yes");
  choice->RemoveItem(choice->GetItem(1));
  std::string items;
  for (CPROPERTYENUM::CINTERNALITERATOR it(choice); !it.IsDone(); ++it) items += *it;
  CHECK(items == "YesMaybe");
  CHECK_THROWS_AS(choice->GetItem(2), std::out_of_range);
  CHECK_THROWS_AS(choice->GetItem(-1), std::out_of_range);
}

TEST_CASE("a description that becomes variable has the count 1, and keeps it") {
  const auto property = Describe(Field("A", PROPERTYTYPELONG, 5));
  property->SetVariable(true);
  property->SetVariable(false);
  CHECK(property->GetCount() == 1);
  CHECK_FALSE(property->IsVariable());
}

TEST_CASE("merging shares the descriptions whose ids are free") {
  const auto other = DescribeSet({Field("A", PROPERTYTYPELONG), Field("B", PROPERTYTYPELONG)});
  const auto set = MakeSharePtr<CPROPERTYSET>(7, "Set");
  set->AddProperty(Text(2, "Y"));
  set->AddProperty(Text(3, "Z"));
  set->Merge(other);
  CHECK(Names(CPROPERTYSET::CINTERNALCONSTITERATOR(set)) == "AYZ");
  CHECK(set->GetProperty("a") == other->GetProperty(1));
}
