/*
 * Exercises property descriptions, the composites, enumerations and sets that hold them, and above
 * all the lookups by name. FirstNamed, a plain walk in id order, states the rule, and several
 * tests compare a set's answer with it after additions, removals, renames and locale changes.
 * Other tests count the calls of lstrcmpiA to bound the cost of a lookup, or limit the allocations
 * to see that answers stay right. The thread's locale is shared with the tests that run later, so
 * a test that changes it puts it back.
 */
#include "utillib/property/property.h"

#include <functional>
#include <iterator>
#include <new>
#include <random>
#include <stdexcept>

#include "tests/support/counted_calls.h"
#include "tests/support/descriptions.h"
#include "tests/support/registered_module.h"
#include "tests/support/scarce_memory.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

CSHAREPTR<CPROPERTY> Text(WORD id, const char* name) {
  return CreatePropertyOfType(id, PROPERTYTYPESTRING, name, 1);
}

// Joins the names in the iterator's order, so one comparison of strings checks both which
// descriptions are held and their order.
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
  // Read as a signed 16-bit number, 40000 is -25536, so this child comes before 1 and 2.
  composite->AddChild(Text(40000, "A"));
  CHECK(RaisedCode([&] { composite->AddChild(Text(1, "Again")); }) == kErrorDuplicatePropertyId);
  CHECK(Names(CPROPERTYCOMPOSITE::CINTERNALITERATOR(composite)) == "ABÉté");

  const CPROPERTY* const base = composite;
  CHECK(base->GetChild("éTÉ")->GetId() == 2);
  CHECK(base->GetChild(40000) == composite->FindChild("a"));
  // Case is ignored but accents are not. FindChild answers null for an unknown name, where
  // GetChild raises an error.
  CHECK(composite->FindChild("Ete") == nullptr);
  CHECK(RaisedCode([&] { base->GetChild("Street"); }) == kErrorOutOfRange);
  CHECK(RaisedCode([&] { base->GetChild(3); }) == kErrorOutOfRange);

  composite->RemoveChild(Text(1, "any description of that id"));
  CHECK(Names(CPROPERTYCOMPOSITE::CINTERNALCONSTITERATOR(composite)) == "AÉté");
}

TEST_CASE("a type that does not suit the class gives no children and no value") {
  CHECK(CreatePropertyOfType(1, PROPERTYTYPE{8}, "A", 1).IsNull());
  CHECK(RaisedCode([] { Text(1, "A")->GetChild(1); }) == kErrorNotComposite);

  // The type says composite but the object is a CPROPERTYSIMPLE, so the type alone cannot decide
  // whether there are children to look at.
  const auto impostor = MakeSharePtr<CPROPERTYSIMPLE>(1, PROPERTYTYPECOMPOSITE, "A", 1);
  CHECK(RaisedCode([&] { impostor->GetChild("B"); }) == kErrorNotComposite);
  CHECK(impostor->CreateValue().IsNull());
}

TEST_CASE("enumeration items are found in any case and removed in their own") {
  const auto choice = MakeSharePtr<CPROPERTYENUM>(1, "Answer", 1);
  for (const char* item : {"Yes", "No", "yes", "Maybe", "No"}) choice->AddItem(item);
  CHECK(choice->FindItem("YES") == 0);
  CHECK(choice->FindItem("Never") == -1);

  // Removal compares the case: only the item at 2 goes, and Yes stays.
  choice->RemoveItem("yes");
  // Item 1 is now No. Both copies of it go, the one at 1 and the last, which leaves Yes and Maybe.
  choice->RemoveItem(choice->GetItem(1));
  std::string items;
  for (CPROPERTYENUM::CINTERNALITERATOR it(choice); !it.IsDone(); ++it) items += *it;
  CHECK(items == "YesMaybe");
  CHECK_THROWS_AS(choice->GetItem(2), std::out_of_range);
  CHECK_THROWS_AS(choice->GetItem(-1), std::out_of_range);
}

TEST_CASE("a description that becomes variable has the count 1, and keeps it") {
  const auto property = Describe(Field("A", PROPERTYTYPELONG, 5));
  // This replaces the count 5 by 1, and clearing the flag afterwards does not bring the 5 back.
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
  // Id 1 is free, so A comes in; id 2 is taken by Y, so B stays out.
  set->Merge(other);
  CHECK(Names(CPROPERTYSET::CINTERNALCONSTITERATOR(set)) == "AYZ");
  // The very same object is in both sets, so a change to it through one is seen through the other.
  CHECK(set->GetProperty("a") == other->GetProperty(1));
}

namespace {

// The rule that the lookups by name follow: the first description in the order of the ids whose
// name lstrcmpiA finds equal.
const CPROPERTY* FirstNamed(const CPROPERTYSET* set, const std::string& name) {
  for (CPROPERTYSET::CINTERNALCONSTITERATOR it(set); !it.IsDone(); ++it) {
    if (lstrcmpiA(it->GetName(), name.c_str()) == 0) return it.GetCurrent();
  }
  return nullptr;
}

}  // namespace

TEST_CASE("a lookup by name finds the first of that name in the order of the ids") {
  const auto set = MakeSharePtr<CPROPERTYSET>();
  const struct {
    WORD id;
    const char* name;
  } properties[] = {{5, "town"}, {40000, "TOWN"}, {3, "Town"}, {7, "Été"}, {2, "ÉTÉ"},
                    {9, "été"},  {4, "Ete"},      {8, "Zip"},  {6, ""},    {10, "zIP"}};
  for (const auto& p : properties) set->AddProperty(Text(p.id, p.name));

  // The id is widened to long so that -1 for none cannot be mistaken for a WORD such as 65535.
  const auto idOf = [&](const char* name) {
    const CPROPERTY* const found = set->FindProperty(name);
    return found ? static_cast<long>(found->GetId()) : -1L;
  };
  const struct {
    const char* name;
    long id;  // -1 for none
  } cases[] = {{"tOwN", 40000}, {"éTé", 2}, {"ETE", 4},  {"Eté", -1},
               {"ZIP", 8},      {"", 6},    {"Tow", -1}, {"Towns", -1}};
  for (const auto& c : cases) {
    CAPTURE(std::string(c.name));
    CHECK(idOf(c.name) == c.id);
  }

  SUBCASE("and follows the set as it changes") {
    // Of the towns, 3 and 5 remain, and the lower id answers although 5 was added first.
    set->RemoveProperty(Text(40000, "any description of that id"));
    CHECK(idOf("TOWN") == 3);
    set->AddProperty(Text(1, "tOWN"));
    CHECK(idOf("town") == 1);
    // The name changes through the description, without a call on the set, yet the next lookup
    // must not use the old name.
    set->GetProperty(1)->SetName("Street");
    CHECK(idOf("town") == 3);
    CHECK(idOf("STREET") == 1);
    set->GetProperty(8)->SetName("Road");
    CHECK(idOf("zip") == 10);
    CHECK(RaisedCode([&] { set->GetProperty("Avenue"); }) == kErrorOutOfRange);
  }
  SUBCASE("and so does a composite") {
    const auto composite = MakeSharePtr<CPROPERTYCOMPOSITE>(1, "Addr", 1);
    for (const auto& p : properties) composite->AddChild(Text(p.id, p.name));
    CHECK(composite->GetChild("tOwN")->GetId() == 40000);
    composite->RemoveChild(composite->GetChild(40000));
    CHECK(composite->FindChild("TOWN")->GetId() == 3);
    CHECK(composite->FindChild("Eté") == nullptr);
  }
}

TEST_CASE("lookups by name agree with a walk of the set, in any locale and through any change") {
  // Letters that case, accents and locales treat in their own ways, and a soft hyphen.
  constexpr std::string_view kLetters = "aAeEéÉèßsSæÆyYüÜiIø-' \xAD";
  constexpr LCID kLocales[] = {0x040C, 0x041D, 0x041F, 0x0406, 0x0427, 0x0409};
  const LCID original = GetThreadLocale();
  // The fixed seed makes each run take the same steps, so a failing round can be repeated.
  std::minstd_rand random(16);
  const auto randomName = [&] {
    std::string name;
    // Names of zero to three letters collide often, which puts the choice among equal names to the
    // test.
    for (size_t length = random() % 4; length > 0; --length) {
      name += kLetters[random() % kLetters.size()];
    }
    return name;
  };

  const auto set = MakeSharePtr<CPROPERTYSET>();
  for (int round = 0; round < 3000; ++round) {
    // The ids run from -100 to 99 as signed numbers: a draw of 5 gives 65441, which is -95. Both
    // signs are needed to test the order.
    const auto id = static_cast<WORD>(random() % 200 - 100);
    switch (random() % 6) {
      case 0: set->RemoveProperty(Text(id, "")); break;
      case 1:
        if (CPROPERTY* const property = set->FindProperty(id))
          property->SetName(randomName().c_str());
        break;
      case 2: SetThreadLocale(kLocales[random() % std::size(kLocales)]); break;
      // Half of the draws land here, against one in six for removal, so the set fills up.
      default:
        if (!set->FindProperty(id)) set->AddProperty(Text(id, randomName().c_str()));
    }
    const std::string name = randomName();
    CAPTURE(round);
    CAPTURE(name);
    CHECK(set->FindProperty(name) == FirstNamed(set, name));
  }
  SetThreadLocale(original);
}

namespace {

// Counts the names that the program compares.
class CCOUNTEDCOMPARISONS : public CCOUNTEDCALLS<decltype(lstrcmpiA)> {
 public:
  // FirstNamed calls lstrcmpiA too, so it cannot serve as the reference while one of these is
  // counting.
  CCOUNTEDCOMPARISONS() : CCOUNTEDCALLS(ProgramModule(), "lstrcmpiA") {}
};

}  // namespace

TEST_CASE("a lookup by name compares a few names, not the whole set") {
  constexpr int kProperties = 4096;
  constexpr int kLookups = 1000;
  const auto set = MakeSharePtr<CPROPERTYSET>();
  for (int id = 1; id <= kProperties; ++id) {
    set->AddProperty(Text(id, ("Field " + std::to_string(id)).c_str()));
  }
  for (int i = 0; i < 20; ++i) CHECK(set->FindProperty("FIELD 1")->GetId() == 1);

  const CCOUNTEDCOMPARISONS comparisons;
  for (int i = 0; i < kLookups; ++i) {
    // 97 and 4096 share no factor, so the 1000 ids are all different: 1, 98, 195 and so on.
    const int id = i * 97 % kProperties + 1;
    REQUIRE(set->FindProperty("field " + std::to_string(id))->GetId() == id);
  }
  // The first lookups may walk the set, until they have compared 4096 times 13 names, about what
  // building its index then takes (a walk of them all costs 4096). A balanced tree of 4096 names
  // is at most 24 deep, and the name found is compared once more.
  CHECK(comparisons.Get() >= kLookups);  // each finds its name
  // The limit is 159,744 + 25,000 = 184,744 comparisons, where a walk for each lookup would need
  // about two million.
  CHECK(comparisons.Get() <= 3 * kProperties * 13 + kLookups * 25);
}

TEST_CASE("where names or the locale change between lookups, a lookup costs no more than a walk") {
  constexpr int kProperties = 4096;
  constexpr int kLookups = 300;
  const auto set = MakeSharePtr<CPROPERTYSET>();
  for (int id = 1; id <= kProperties; ++id) {
    set->AddProperty(Text(static_cast<WORD>(id), ("Field " + std::to_string(id)).c_str()));
  }
  const auto loose = Text(1, "in no set");
  const LCID original = GetThreadLocale();
  // The first two changes leave the set's own names alone, the third renames its last description,
  // and the fourth can change how names compare.
  const std::function<void(int)> changes[] = {
      [&](int i) { loose->SetName(i % 2 ? "a" : "b"); },
      [&](int) { loose->SetName("in no set"); },
      [&](int i) { set->GetProperty(kProperties)->SetName(i % 2 ? "x" : "y"); },
      [&](int i) { SetThreadLocale(i % 2 ? 0x040C : 0x0409); },
  };
  for (const auto& change : changes) {
    CAPTURE(&change - changes);
    for (int i = 0; i < 20; ++i) set->FindProperty("FIELD 1");
    long walked = 0;  // by a walk in id order, which compares the names up to the one it finds
    const CCOUNTEDCOMPARISONS comparisons;
    for (int i = 0; i < kLookups; ++i) {
      change(i);
      // Ids stop at 4095, because the name of 4096 is changed by one of the cases.
      const int id = i * 97 % (kProperties - 1) + 1;
      walked += id;
      REQUIRE(set->FindProperty("field " + std::to_string(id))->GetId() == id);
    }
    CHECK(comparisons.Get() >= kLookups);
    // Building the index anew for each lookup would take about 300 times 53,000 comparisons, some
    // 16 million, far above this limit of under two million.
    CHECK(comparisons.Get() <= 3 * walked + kLookups * 25);
  }
  SetThreadLocale(original);
}

TEST_CASE("lookups by name stay right when memory runs out") {
  for (int allocations = 0; allocations < 4; ++allocations) {
    CAPTURE(allocations);
    const auto set = DescribeSet({Field("a", PROPERTYTYPELONG), Field("B", PROPERTYTYPELONG)});
    // The set's index is built at one of these lookups.
    const auto lookUp = [&] {
      const CPROPERTY* found = nullptr;
      // Four lookups give the set the occasion to build its index while allocations fail.
      for (int i = 0; i < 4; ++i) found = set->FindProperty("b");
      return found;
    };
    const CPROPERTY* found = nullptr;
    {
      const CSCARCEMEMORY scarce(allocations);
      // Nothing is caught here: a lookup must answer without throwing, even if it gets no memory.
      found = lookUp();
    }
    CHECK(found == set->GetProperty(2));
    CHECK(lookUp() == found);

    bool added = false;
    {
      const CSCARCEMEMORY scarce(allocations);
      try {
        // Id 0 comes before 2, so if this succeeds the new description becomes the first one named
        // b. Creating it allocates as well, so the exception may come before the set is touched.
        set->AddProperty(Text(0, "b"));
        added = true;
      } catch (const std::bad_alloc&) {
      }
    }
    // The addition happens wholly or not at all: the id is found exactly when nothing was thrown.
    CHECK((set->FindProperty(0) != nullptr) == added);
    CHECK(set->FindProperty("B") == FirstNamed(set, "B"));
    CHECK(set->FindProperty("A") == set->GetProperty(1));
  }
}
