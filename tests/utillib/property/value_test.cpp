#include <climits>
#include <functional>
#include <stdexcept>

#include "tests/support/descriptions.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

struct CWATCHER : COBSERVER {
  void OnNotify(COBSERVABLE* source, COBSERVABLEMSG* message) override {
    CHECK(message->GetCode() == 0);
    ++Calls;
    Source = source;
    if (Action) Action();
  }

  int Calls = 0;
  COBSERVABLE* Source = nullptr;
  std::function<void()> Action;
};

// The text of two elements: a fresh one and `element`.
template <class T>
std::string FreshAnd(PROPERTYTYPE type, T element) {
  const auto value = NewValue(Field("A", type, 2));
  value->SetElement(element, 2);
  return value->GetText();
}

FIELD Orders(long count) {
  return Record(
      "Orders", count,
      {Field("Ref", PROPERTYTYPESTRING), Record("Lines", 2, {Field("Qty", PROPERTYTYPESHORT, 2)})});
}

}  // namespace

TEST_CASE("each type has its fresh element and its text") {
  const CREGISTEREDMODULE sample(SampleModule());
  CHECK(FreshAnd<short>(PROPERTYTYPESHORT, SHRT_MIN) == "[0,-32768]");
  CHECK(FreshAnd(PROPERTYTYPELONG, LONG_MIN) == "[0,-2147483648]");
  CHECK(FreshAnd(PROPERTYTYPEDATE, CDATE(5, 3, 2024)) == "[,05032024]");
  CHECK(FreshAnd<std::string>(PROPERTYTYPESTRING, "a,b") == "[,a,b]");
  CHECK(FreshAnd(PROPERTYTYPEDOUBLE, 3.1415926) == "[0,3.14159]");
  CHECK(FreshAnd(PROPERTYTYPEBOOL, 2) == "[certainly not,yes]");
  CHECK_THROWS_AS(FreshAnd<short>(PROPERTYTYPEENUM, 0), std::out_of_range);
  CHECK(NewValue(Orders(1))->GetText() == "{;[{[0,0]},{[0,0]}]}");
  CHECK(NewValue(Orders(0))->GetText() == "[]");
}

TEST_CASE("a new count resets a variable value, and is refused by a fixed one") {
  const auto choice = MakeSharePtr<CPROPERTYENUM>(1, "Answer", 1);
  choice->AddItem("Yes");
  choice->SetVariable(true);
  const auto value = choice->CreateValue();
  value->SetElement<short>(0, 1);
  value->SetCount(1);
  CHECK(value->GetText() == "Yes");
  value->SetCount(3);
  CHECK(value->GetText() == "[,,]");
  CHECK_FALSE(value->IsNull());

  CHECK(RaisedCode([&] { value->SetCount(-1); }) == kErrorOutOfRange);
  CHECK_THROWS(value->SetCount(LONG_MAX));
  CHECK(value->GetText() == "[,,]");
  CHECK(RaisedCode([] { NewValue(Orders(2))->SetCount(2); }) == kErrorNotComposite);
}

TEST_CASE("only stored elements of the right type can be reached") {
  const auto value = NewValue(Field("A", PROPERTYTYPELONG, 2));
  const auto orders = NewValue(Orders(2));
  value->GetProperty()->SetCount(3);
  orders->GetProperty()->SetCount(3);
  for (const long index : {LONG_MIN, 0L, 3L}) {
    CAPTURE(index);
    CHECK(RaisedCode([&] { value->SetElement(1L, index); }) == kErrorOutOfRange);
    CHECK(RaisedCode([&] { value->GetElementText(index); }) == kErrorOutOfRange);
    CHECK(RaisedCode([&] { orders->GetElementText(index); }) == kErrorOutOfRange);
    CHECK(RaisedCode([&] { Child(orders, "Ref", index); }) == kErrorOutOfRange);
    CHECK(Composite(orders).FindChild(orders->GetProperty()->GetChild(1), index) == nullptr);
  }
  CHECK(RaisedCode([&] { value->SetElement(1.0, 1); }) == kErrorWrongValueType);
  CHECK(value->IsNull());
  value->AllocateElements();
  CHECK(value->GetText() == "[0,0,0]");
}

TEST_CASE("a child value is found by its exact name, or by any description of its id") {
  const auto value = NewValue(Orders(2));
  const CPROPERTYVALUECOMPOSITE& orders = Composite(value);
  const CPROPERTYVALUE* const lines = orders.GetChildByName("Lines");
  CHECK(orders.GetChildById(2) == lines);
  CHECK(orders.GetChild(Describe(Field("Other", PROPERTYTYPEDATE), 2)) == lines);
  CHECK(orders.FindChild(lines->GetProperty(), 2) != lines);
  CHECK(RaisedCode([&] { orders.GetChildByName("lines"); }) == kErrorOutOfRange);
  CHECK(RaisedCode([&] { orders.GetChildById(3); }) == kErrorOutOfRange);

  CPROPERTYVALUECOMPOSITE::CINTERNALCONSTITERATOR it(&orders, 1);
  CHECK((++it).GetCurrent() == lines);
  CHECK((++it).IsDone());
}

TEST_CASE("a deep change reaches the value set's observer once, and nothing outlives the set") {
  const auto properties = DescribeSet({Orders(2)});
  CPROPERTY* const description = properties->GetProperty("Orders");
  auto values = properties->CreateValueSet();
  CPROPERTYVALUE* const orders = values->GetValue(description);
  CSHAREPTR<CPROPERTYVALUE> quantity = Child(Child(orders, "Lines", 2), "Qty", 2);

  CWATCHER watcher;
  watcher.Action = [&] { CHECK(orders->IsChanged()); };
  values->Attach(&watcher);
  CHECK(orders->IsNull());
  quantity->SetElement<short>(0, 2);
  CHECK(watcher.Calls == 1);
  CHECK(watcher.Source == values.Get());
  CHECK_FALSE(orders->IsNull());
  CHECK_FALSE(orders->IsChanged());

  values.Reset();
  quantity->SetElement<short>(1, 2);
  CHECK(watcher.Calls == 1);
  quantity.Reset();
  // Every value holds its description.
  CHECK(properties->GetRefCount() == 1);
  CHECK(description->GetRefCount() == 1);
  CHECK(description->GetChild("Lines")->GetChild("Qty")->GetRefCount() == 1);
}

TEST_CASE("an observer that raises leaves the element stored and marked as changed") {
  const auto orders = NewValue(Orders(1));
  CWATCHER watcher;
  watcher.Action = [] { Raise(5); };
  orders->Attach(&watcher);
  CHECK(RaisedCode([&] { Child(orders, "Ref")->SetElement<std::string>("x", 1); }) == 5);
  CHECK(Child(orders, "Ref")->GetText() == "x");
  CHECK(orders->IsChanged());
  orders->ClearChanged();
  CHECK_FALSE(orders->IsChanged());
}

TEST_CASE("an observer may replace the children that are notifying it") {
  const auto orders = NewValue(Orders(kVariable));
  const CPROPERTY* const lines = orders->GetProperty()->GetChild("Lines");
  CWATCHER watcher;
  watcher.Action = [&] {
    orders->SetCount(0);
    CHECK(lines->GetRefCount() == 2);
  };
  orders->Attach(&watcher);
  Child(Child(orders, "Lines"), "Qty")->SetElement<short>(1, 1);
  CHECK(watcher.Calls == 1);
  CHECK(lines->GetRefCount() == 1);
}

TEST_CASE("a value set makes the values of later properties, unless it is const") {
  const auto properties = DescribeSet({Field("A", PROPERTYTYPELONG)});
  const auto values = properties->CreateValueSet();
  const CPROPERTYVALUESET& readOnly = *values.Get();
  const auto late = Describe(Orders(1), 40000);
  const PROPERTYPATH path = {{late, 1}};
  CHECK(values->FindValue(late) == nullptr);
  CHECK(RaisedCode([&] { values->GetValue(late); }) == kErrorOutOfRange);

  properties->AddProperty(late);
  CHECK(readOnly.FindValueByPath(late->GetChild("Ref"), path) == nullptr);
  const CPROPERTYVALUE* const reference = values->FindValueByPath(late->GetChild("Ref"), path);
  CHECK(reference == Child(values->GetValue(late), "Ref"));
  CHECK(CPROPERTYVALUESET::CINTERNALITERATOR(values).GetCurrent() == readOnly.GetValue(late));
  CHECK(values->FindValueByPath(late, PROPERTYPATH{{properties->GetProperty("A"), 1}}) == nullptr);
}

TEST_CASE("a description that makes no value is left out") {
  const auto barren = MakeSharePtr<CPROPERTYSIMPLE>(9, PROPERTYTYPEENUM, "Barren", 1);
  const auto properties = DescribeSet({Record("R", 1, {Field("A", PROPERTYTYPELONG)})});
  properties->AddProperty(barren);
  properties->GetProperty("R")->AsComposite()->AddChild(barren);

  const auto values = properties->CreateValueSet();
  CHECK(values->FindValue(barren) == nullptr);
  CHECK(values->GetValue(properties->GetProperty("R"))->GetText() == "{0}");
}
