/*
 * Checks how property values are written as a text of keys, read back into a value that already
 * has a description, and rebuilt together with their description from the keys alone. Descriptions
 * are put together with Field and Record, values go through SaveValue into an in-memory key store,
 * and LoadValue or CreateValueFromKeys reads that store again, mostly to compare the result of
 * GetText. Further cases feed hand-written, random, oversized or faulty keys to the same readers.
 * The keywords, the thread's locale and the string formater are shared between cases, so a case
 * that changes the locale puts it back at its end. The fixture must be alive while keys are read
 * or written, because the keywords come from the module it registers.
 */
#include "utillib/property/value_keys.h"

#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "corelib/failure/guard.h"
#include "tests/support/descriptions.h"
#include "tests/support/faults.h"
#include "tests/support/memory_key_store.h"
#include "tests/support/registered_module.h"
#include "tests/support/scarce_memory.h"
#include "tests/support/testing.h"
#include "utillib/macro/string_formater.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

// The member keeps a module registered for as long as the test case runs. The key texts below
// spell out keywords such as value, name and integer, and without a module these are empty, as the
// last test case shows.
struct CWITHKEYWORDS {
  CREGISTEREDMODULE Sample{SampleModule()};
};

// A default-constructed option stands for a writer that does not ask for skipping. With TRUE,
// values marked by SetSkipOnSave are left out; with FALSE they are written like the rest.
std::string Saved(CPROPERTYVALUE* value, const CVALUE& skipOption = {}) {
  CMEMORYKEYSTORE store;
  store.SkipOption = skipOption;
  SaveValue(store.Writer(), value);
  return store.GetText();
}

// With kVariable as count, the number of elements is set later through SetCount; with a fixed
// count, such as the default of 1, the elements exist from the start with the value 0.
FIELD Number(const char* name, long count = 1) { return Field(name, PROPERTYTYPELONG, count); }

// Well past the lengths around 255 at which the random descriptions further down probe the reader.
const std::string kLongName(300, 'n');

// `count` copies of `key`, each followed by a blank.
std::string Repeated(long count, std::string_view key) {
  std::string keys;
  // Appends in place, as some callers ask for 250,001 copies. The blank after the last copy stays,
  // so Repeated(2, "integer") gives "integer integer " and the store has to accept a blank before
  // a closing brace.
  for (long i = 0; i < count; ++i) (keys += key) += ' ';
  return keys;
}

}  // namespace

TEST_CASE_FIXTURE(CWITHKEYWORDS, "a tree of values of every type survives saving and loading") {
  const auto description = Describe(
      Record("All", 1,
             {Field("S", PROPERTYTYPESHORT), Number("L", kVariable), Field("D", PROPERTYTYPEDATE),
              Field("", PROPERTYTYPESTRING), Field("E", PROPERTYTYPEENUM),
              Field("R", PROPERTYTYPEDOUBLE), Record("C", 2, {Field("B", PROPERTYTYPEBOOL)})}));
  const auto value = description->CreateValue();
  // SetElement takes an index that starts at 1, here and in the rest of the cases.
  Child(value, "S")->SetElement<short>(-5, 1);
  Child(value, "L")->SetCount(2);
  Child(value, "L")->SetElement(70000L, 2);
  Child(value, "D")->SetElement(CDATE(5, 3, 2024), 1);
  // The literal holds two backslashes, and so does the expected key, so saving must neither double
  // nor merge them.
  Child(value, "")->SetElement<std::string>("a\\\\b", 1);
  Child(value, "E")->SetElement<short>(3, 1);
  Child(value, "R")->SetElement(0.1234567, 1);
  // Sets B in the second element of C. An int other than 0 counts as true for a bool, so the 2 is
  // saved as the key true, while the untouched first element is saved as false.
  Child(Child(value, "C"), "B", 2)->SetElement(2, 1);

  const std::string keys =
      "value{name=All composite{name=S integer=-5 name=L list{integer=0 integer=70000} "
      "name=D date=2024-03-05 string=a\\\\b name=E integer=3 name=R double=0.1234567 "
      "name=C list{composite{name=B false} composite{name=B true}}}}";
  CHECK(Saved(value) == keys);

  CMEMORYKEYSTORE store(keys);
  const auto loaded = description->CreateValue();
  // Loading leaves the store on its value key, so the same store can be read again below.
  CHECK(Saved(LoadValue(loaded, store.Reader())) == keys);

  CSHAREPTR<CPROPERTYVALUE> rebuilt;
  REQUIRE_FALSE(CreateValueFromKeys(rebuilt, store.Reader()).IsNull());
  CHECK(Saved(rebuilt) == keys);
  // S was described as a short, but its key is integer, which does not tell a short from a long.
  // The rebuilt description therefore has a long.
  CHECK(rebuilt->GetProperty()->GetChild(0)->GetType() == PROPERTYTYPELONG);
  CHECK_FALSE(rebuilt->GetProperty()->GetChild("S")->IsVariable());
  // A list in the keys becomes a child of variable count and a single element one of fixed count;
  // S above and L here show the two.
  CHECK(rebuilt->GetProperty()->GetChild("L")->IsVariable());

  const CSHAREPTR<CPROPERTY> leaf = rebuilt->GetProperty()->GetChild("C")->GetChild("B");
  rebuilt.Reset();
  // With the value gone, this pointer must be the last holder of the leaf. A higher count would
  // mean that something still keeps part of the rebuilt description alive.
  CHECK(leaf->GetRefCount() == 1);
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "what is saved comes back, also where elements differ") {
  const FIELD rows =
      Record("Rows", kVariable, {Number("Qty", kVariable), Field("Ref", PROPERTYTYPESTRING)});
  const FIELD parts =
      Record("Rows", kVariable,
             {Record("Part", 1, {Number("Qty", kVariable), Field("Ref", PROPERTYTYPESTRING)})});
  const auto fillRows = [](CPROPERTYVALUE* value) {
    value->SetCount(2);
    // Without elements, Qty leaves just its name in the first row's keys, with no type. The
    // rebuild has to learn the type from the list of integers in the second row and still show the
    // first row's Qty as [].
    Child(value, "Qty")->SetCount(0);
    Child(value, "Ref")->SetElement<std::string>("r1", 1);
    Child(value, "Qty", 2)->SetCount(2);
    Child(value, "Qty", 2)->SetElement(5L, 1);
    Child(value, "Qty", 2)->SetElement(6L, 2);
    Child(value, "Ref", 2)->SetElement<std::string>("r2", 1);
  };
  const auto fillUnnamed = [](CPROPERTYVALUE* value) {
    // SetCount is for a child of variable count; one with the fixed count 0 is empty already.
    // Either way A has no element anywhere, so the rebuilt value drops it and shows {9}, while
    // loading into the known description gives {[];9}.
    if (Child(value, "A")->GetProperty()->IsVariable()) Child(value, "A")->SetCount(0);
    Child(value, "")->SetElement(9L, 1);
  };
  // Each case is filled, saved once and read back in two ways. In the texts, braces hold the
  // children of a composite, separated by semicolons, and brackets hold the elements where there
  // is not exactly one: [5,6] is two, [] is none and a bare 7 is a single element.
  const struct {
    FIELD field;
    std::function<void(CPROPERTYVALUE*)> fill;
    bool skipFirstQty;
    std::string loaded;  // into the same description
    std::string rebuilt;
  } cases[] = {
      {rows, fillRows, false, "[{[];r1},{[5,6];r2}]", "[{[];r1},{[5,6];r2}]"},
      // The rebuilt description has the children in the order in which they first appear.
      {rows, fillRows, true, "[{0;r1},{[5,6];r2}]", "[{r1;0},{r2;[5,6]}]"},
      {parts,
       [](CPROPERTYVALUE* value) {
         value->SetCount(2);
         Child(Child(value, "Part"), "Qty")->SetCount(0);
         Child(Child(value, "Part", 2), "Ref")->SetElement<std::string>("r2", 1);
       },
       false, "[{{[];}},{{0;r2}}]", "[{{[];}},{{0;r2}}]"},
      {Record("Rec", 1, {Number("A", kVariable), Number("")}), fillUnnamed, false, "{[];9}", "{9}"},
      {Record("Rec", 1, {Number("A", 0), Number("")}), fillUnnamed, false, "{[];9}", "{9}"},
      {Record("Rec", 1, {Number("A", kVariable), Number("", 2)}),
       [](CPROPERTYVALUE* value) {
         Child(value, "A")->SetCount(0);
         // Element 1 keeps its default, which is why the expected text is [0,9].
         Child(value, "")->SetElement(9L, 2);
       },
       false, "{[];[0,9]}", "{[0,9]}"},
      {Record("Rec", 1, {Number("", kVariable), Number("B")}),
       [](CPROPERTYVALUE* value) {
         Child(value, "")->SetCount(0);
         Child(value, "B")->SetElement(5L, 1);
       },
       false, "{[];5}", "{5}"},
      // A child that reads back as null, before one of its name, takes an entry of its own.
      {Record("Rec", 1, {Number("A", kVariable), Number("A", kVariable)}),
       [](CPROPERTYVALUE* value) {
         // Both children are named A, so a name cannot tell them apart. They are reached by id,
         // which starts at 1 for the first child.
         auto& children = Composite(value).GetElementChildren(1);
         CPROPERTYVALUE* const second = children.GetChildById(2);
         children.GetChildById(1)->SetCount(0);
         second->SetCount(2);
         second->SetElement(5L, 1);
         second->SetElement(6L, 2);
       },
       false, "{[];[5,6]}", "{[];[5,6]}"},
      {Record("Rec", 1, {Number("", kVariable), Number("")}),
       [](CPROPERTYVALUE* value) {
         Composite(value).GetChildById(1)->SetCount(0);
         Composite(value).GetChildById(2)->SetElement(7L, 1);
       },
       false, "{[];7}", "{[];7}"},
      {Record("Rec", 1, {Number("", 0), Number("")}),
       [](CPROPERTYVALUE* value) { Composite(value).GetChildById(2)->SetElement(7L, 1); }, false,
       "{[];7}", "{[];7}"},
      {Record("R", 1,
              {Record("Sub", 1, {Number("Qty", kVariable)}),
               Record("Sub", 1, {Number("Qty", kVariable)})}),
       [](CPROPERTYVALUE* value) {
         // The two Subs are separate children, so the integer in the second does not give a type
         // to the Qty of the first. That is why the rebuilt text shows the first Sub without any
         // child, as {}.
         Child(Composite(value).GetChildById(1), "Qty")->SetCount(0);
         Child(Composite(value).GetChildById(2), "Qty")->SetElement(3L, 1);
       },
       false, "{{[]};{3}}", "{{};{3}}"},
      // Names are read whole.
      {Record("Rec", 1, {Number(kLongName.c_str()), Number("B")}),
       [](CPROPERTYVALUE* value) {
         Child(value, kLongName.c_str())->SetElement(77L, 1);
         Child(value, "B")->SetElement(5L, 1);
       },
       false, "{77;5}", "{77;5}"},
  };
  for (const auto& c : cases) {
    const auto value = NewValue(c.field);
    c.fill(value);
    // Child finds the Qty of the first row, so that row's entry is missing altogether from the
    // keys. Loading then leaves the fresh Qty with its one default element, shown as 0, where an
    // entry without elements would have made it [].
    if (c.skipFirstQty) Child(value, "Qty")->SetSkipOnSave(true);
    const std::string keys = Saved(value, CVALUE(c.skipFirstQty ? TRUE : FALSE));
    CAPTURE(keys);

    CMEMORYKEYSTORE store(keys);
    // The value is new, so what it shows beyond the defaults comes from the keys and not from the
    // value that was saved.
    CHECK(LoadValue(NewValue(c.field), store.Reader())->GetText() == c.loaded);
    CSHAREPTR<CPROPERTYVALUE> rebuilt;
    REQUIRE_FALSE(CreateValueFromKeys(rebuilt, store.Reader()).IsNull());
    CHECK(rebuilt->GetText() == c.rebuilt);
  }
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "reading takes what fits and ends after the value's entries") {
  // The two children named A take entries in turn. With A=1, a=2, A=3 the first A gets 1, the
  // second gets 2 although its case differs, and the 3 finds no child left, which gives {1;0;2;0}.
  const FIELD record = Record("R", 1, {Number("A"), Number("B"), Number("A"), Number("")});
  const FIELD unnamedAfterEmpty = Record("R", 1, {Number("A", kVariable), Number("")});
  const FIELD caseTwins = Record("R", 1, {Number("b"), Number("B")});
  // The entries ab=1, AB=2, ab=3 give {1;2;0}: the first ab goes to Ab, the first match in another
  // case, AB goes to its exact match, and by the last entry both are taken, so the 3 is dropped.
  const FIELD caseBlind = Record("R", 1, {Number("Ab"), Number("AB"), Number("\xC9t\xE9")});
  // Surplus elements are dropped and absent ones keep their default: into two elements, the list
  // 1, 2, 3 gives [1,2] and a lone 1 gives [1,0]. A short keeps the low 16 bits, so 65535 reads as
  // -1, and a text of 1100 characters is cut to 1023.
  const struct {
    FIELD field;
    std::string keys;
    std::string expected;
  } cases[] = {
      {Number("A", 2), "name=Other list{integer=1 integer=2 integer=3}", "[1,2]"},
      {Number("A", 2), "integer=1", "[1,0]"},
      {Number("A", 0), "integer=1", "[]"},
      {Number("A", 2), "list{integer integer=2}", "[0,2]"},
      {Number("A", kVariable), "name=A", "[]"},
      {Number("A", kVariable), "name list", "[]"},
      {Field("A", PROPERTYTYPESHORT), "integer=65535", "-1"},
      {Field("A", PROPERTYTYPEBOOL, 2), "list{integer=1 true}", "[certainly not,yes]"},
      {Field("A", PROPERTYTYPESTRING), "string=" + std::string(1100, 'x'), std::string(1023, 'x')},
      {record, "composite{name=b integer=1 name=A integer=2}", "{2;1;0;0}"},
      {record, "composite{name=A integer=1 name=a integer=2 name=A integer=3}", "{1;0;2;0}"},
      {record, "composite{name=X integer=1 name=Y name=B integer=2 integer=3}", "{0;2;0;3}"},
      {record, "composite{name integer=1 integer=2}", "{0;0;0;1}"},
      {record, "composite", "{0;0;0;0}"},
      // A name that a child has exactly goes to that child only, and one that none has to the
      // first that matches it in any case, as the locale compares letters.
      {caseTwins, "composite{name=B integer=1 name=b integer=2}", "{2;1}"},
      {caseTwins, "composite{name=B integer=1 name=B integer=2}", "{0;1}"},
      {caseBlind, "composite{name=ab integer=1 name=AB integer=2 name=ab integer=3}", "{1;2;0}"},
      {caseBlind, "composite{name=\xE9T\xC9 integer=1 name=a integer=2}", "{0;0;1}"},
      // Without the empty name entry, the element is taken for the named value's.
      {unnamedAfterEmpty, "composite{name=A integer=9}", "{9;0}"},
      {unnamedAfterEmpty, "composite{name=A name= integer=9}", "{[];9}"},
      // An entry that leaves its child null still took it.
      {record, "composite{name=A list name=A integer=3}", "{0;0;3;0}"},
      // Keys of a child that wrote none cannot tell which child the entries were for, and are read
      // as they always were.
      {Record("R", 1, {Number("", 0), Number("")}), "composite{integer=7}", "{[];0}"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.keys);
    // There is no value key around these entries, so reading has to move past them and stop
    // exactly at the name that follows, however much of them was of use. Where a value key
    // encloses the entries, the store stays on that key instead.
    CMEMORYKEYSTORE store(c.keys + " name=Next");
    CHECK(LoadValue(NewValue(c.field), store.Reader())->GetText() == c.expected);
    CHECK(ReadNameEntry(&store) == "Next");
  }
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "names are read whole, however long") {
  // The lengths lie on both sides of 255, 256 and 512, where a name read in blocks of such a size
  // could lose its end or gain a character.
  for (const size_t length : {1, 254, 255, 256, 257, 511, 512, 513, 5000}) {
    CAPTURE(length);
    const std::string name(length, 'n');
    // The entry x comes first so that the search has to step over a whole name and value before it
    // meets the long name.
    CMEMORYKEYSTORE store("name=x integer=1 name=" + name + " integer=2");
    REQUIRE(SeekNameEntry(&store, name));
    // Reading the name must not move past it, because the description below is made from the same
    // position and takes its name from that entry.
    CHECK(ReadNameEntry(&store) == name);
    const CSHAREPTR<CPROPERTY> property = CreatePropertyFromKeys(&store, 0);
    REQUIRE_FALSE(property.IsNull());
    CHECK(property->GetName() == name);
  }
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "names match in any case as the thread's locale compares them") {
  // The locale belongs to the thread and outlives the test case, so it is kept here and set again
  // on the last line.
  const LCID original = GetThreadLocale();
  // The user's locale is French; the others have code pages of their own.
  constexpr LCID kDanish = 0x0406;
  SetThreadLocale(kDanish);
  // The Danish locale does not treat the single letter \xC6 as equal to the pair AE. The entry AE
  // must therefore pass over the first child and reach ae, which gives {0;5}.
  const FIELD twins = Record("R", 1, {Number("\xC6"), Number("ae")});
  CHECK(Describe(twins)->AsComposite()->FindChild("AE")->GetName() == std::string("ae"));
  CMEMORYKEYSTORE twinKeys("composite{name=AE integer=5}");
  CHECK(LoadValue(NewValue(twins), twinKeys.Reader())->GetText() == "{0;5}");
  // Where the code page of the thread's locale differs from the system's, lstrcmpiA may match
  // names that their sort keys tell apart.
  const struct {
    LCID locale;
    const char* child;
    const char* entry;
  } cases[] = {
      {0x0411, "\xC5", "\xE5"}, {0x0411, "ae", "\xC6"}, {0x0419, "ae", "\xC6"},
      {0x0405, "oe", "\x9C"},   {0x040E, "AE", "\xE6"}, {0x0415, "\xC6", "ae"},
      {0x041F, "th", "\xFE"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.locale);
    CAPTURE(std::string(c.entry));
    SetThreadLocale(c.locale);
    const FIELD field = Record("R", 1, {Number(c.child)});
    // The description's own lookup has to accept the pair first. The load below is then held to
    // the same answer, so that finding a child by name and reading its entry agree on which names
    // match.
    REQUIRE(Describe(field)->AsComposite()->FindChild(c.entry));
    CMEMORYKEYSTORE store("value{composite{name=" + std::string(c.entry) + " integer=5}}");
    CHECK(LoadValue(NewValue(field), store.Reader())->GetText() == "{5}");
  }
  // A child without elements is kept for a sibling that would take its entries.
  for (const LCID locale : {kDanish, LCID{0x0411}}) {
    SetThreadLocale(locale);
    CMEMORYKEYSTORE store("value{composite{name=\xC6 integer=1 name=\xE6}}");
    CSHAREPTR<CPROPERTYVALUE> value;
    CreateValueFromKeys(&store, value);
    // The expected text depends on the locale set above. Where the two letters match, the second
    // entry is a twin of the first and gets a child without elements; where they do not, a child
    // without a type is left out.
    CHECK(value->GetText() == (lstrcmpiA("\xC6", "\xE6") == 0 ? "{1;[]}" : "{1}"));
  }
  SetThreadLocale(original);
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "loading leaves the children that are not null") {
  const auto value = NewValue(Record("R", 1, {Number("A"), Number("B")}));
  // A is no longer null, so the 1 in the keys must not replace its 7, while B is still null and
  // takes the 2.
  Child(value, "A")->SetElement(7L, 1);
  CMEMORYKEYSTORE store("value{composite{name=A integer=1 name=B integer=2}}");
  CHECK(LoadValue(value, store.Reader())->GetText() == "{7;2}");
  // Once A is null again, the same keys fill it. B now holds the 2 of the first load.
  Child(value, "A")->SetNull(true);
  CHECK(LoadValue(value, store.Reader())->GetText() == "{1;2}");
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "a text has its macros expanded as it is read") {
  // The formater is one shared instance. Dropping it first keeps the expansion of the macro, here
  // to 0, independent of what earlier cases did with it.
  CSTRINGFORMATER::DestroyInstance();
  CMEMORYKEYSTORE store("string=<$(Addr.Zip)>");
  CHECK(CreateValueFromEntries(&store)->GetText() == "<0>");
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "a value is skipped only when the writer asks for it") {
  const auto value = NewValue(Record("", 1, {Number("A"), Number("B")}));
  Child(value, "A")->SetSkipOnSave(true);
  const std::string whole = "value{composite{name=A integer=0 name=B integer=0}}";
  CHECK(Saved(value) == whole);
  CHECK(Saved(value, CVALUE(FALSE)) == whole);
  CHECK(Saved(value, CVALUE(TRUE)) == "value{composite{name=B integer=0}}");
  // A skipped value at the top still leaves its value key, but with nothing in it.
  CHECK(Saved(Child(value, "A"), CVALUE(TRUE)) == "value");
  // The option has to be of the type that CVALUE(TRUE) has. A long of 1 is refused with an error
  // and not taken for TRUE.
  CHECK(RaisedCode([&] { Saved(value, CVALUE(1L)); }) == kErrorWrongValueType);
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "the empty key of a skipped value is not read as an element") {
  const auto value = NewValue(Field("A", PROPERTYTYPEBOOL, kVariable));
  value->SetCount(2);
  value->SetElement(TRUE, 1);
  // An empty value key stands for no entry at all. If it were taken for an element, the two
  // elements or the position in the store would change, so both are checked.
  CMEMORYKEYSTORE store("value name=Next");
  CHECK(LoadValue(value, store.Reader())->GetText() == "[yes,certainly not]");
  CHECK(store.GetCurrentKey() == "value");
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "a value is built from whatever keys describe one") {
  // The text none stands for a null result. It comes from entries that give no type: a name alone,
  // an empty list, or a list directly inside a list. A composite has a type even without children,
  // so it gives {}. In the entry with A to D, just D has a usable element, and the unknown key
  // other is passed over, which leaves {4}.
  const struct {
    const char* keys;
    std::string expected;
  } cases[] = {
      {"", "none"},
      {"name=A", "none"},
      {"name=A list", "none"},
      {"list=1", "none"},
      {"list{list{integer=1}}", "none"},
      {"name composite", "{}"},
      {"composite{name=A name=B other=1 name=C list name=D integer=4}", "{4}"},
      {"list{composite{integer=1} composite{list{integer=2 integer=3}}}", "[{1},{[2,3]}]"},
      {"list{composite{composite{double=1}} composite{composite{list{double=2 double=3}}}}",
       "[{{1}},{{[2,3]}}]"},
  };
  for (const auto& c : cases) {
    CAPTURE(std::string(c.keys));
    CMEMORYKEYSTORE store(c.keys);
    const auto value = CreateValueFromEntries(&store);
    CHECK((value ? value->GetText() : "none") == c.expected);
    // Depth 0 means that each key that was entered has been left again, also where no value came
    // out.
    CHECK(store.GetDepth() == 0);
  }
}

// The children of a simple value, which its count of elements walks, are held by the lookup's
// result alone. Freed blocks are filled in the test programs, so reading them after that holder is
// gone faults here.
TEST_CASE_FIXTURE(CWITHKEYWORDS, "values of simple elements are built again from their keys") {
  const struct {
    const char* entries;
    const char* name;
    PROPERTYTYPE type;
    std::string expected;
  } cases[] = {
      {"name=A integer=1", "A", PROPERTYTYPELONG, "1"},
      {"name=A list{string=x string=y}", "A", PROPERTYTYPESTRING, "[x,y]"},
      {"name=R composite{name=A integer=1}", "R", PROPERTYTYPECOMPOSITE, "{1}"},
      {"name=R list{composite{name=A integer=1 name=B string=x} composite{name=A integer=2 "
       "name=B string=y}}",
       "R", PROPERTYTYPECOMPOSITE, "[{1;x},{2;y}]"},
  };
  for (const auto& c : cases) {
    CAPTURE(std::string(c.entries));
    // The same entries are read once inside a value key and, further down, bare. Both readers must
    // give the same text.
    const std::string keys = "value{" + std::string(c.entries) + "}";
    CMEMORYKEYSTORE store(keys);
    CSHAREPTR<CPROPERTYVALUE> value;
    REQUIRE_FALSE(CreateValueFromKeys(value, store.Reader()).IsNull());
    CHECK(value->GetText() == c.expected);
    CHECK(value->GetProperty()->GetName() == std::string(c.name));
    CHECK(Saved(value) == keys);

    CMEMORYKEYSTORE entries(c.entries);
    const auto fromEntries = CreateValueFromEntries(&entries);
    REQUIRE(fromEntries);
    CHECK(fromEntries->GetText() == c.expected);
    // A store of its own, so that the description is read from the first entry whatever the reader
    // before it did with its position.
    CMEMORYKEYSTORE described(c.entries);
    const auto description = CreatePropertyFromKeys(&described, 0);
    REQUIRE(description);
    CHECK(description->GetType() == c.type);
  }
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "composites nested too deeply are refused") {
  std::string keys = "true";
  // Wraps the element in exactly kMaxCompositeDepth composites, the deepest nesting that is
  // accepted. One more around it must fail.
  for (int i = 0; i < kMaxCompositeDepth; ++i) keys = "composite{" + keys + "}";
  CMEMORYKEYSTORE deepest(keys);
  CHECK_FALSE(CreateValueFromEntries(&deepest)->IsNull());
  CMEMORYKEYSTORE tooDeep("composite{" + keys + "}");
  CHECK(RaisedCode([&] { CreateValueFromEntries(&tooDeep); }) == kErrorOutOfRange);
  // The error is raised from the innermost level, yet the keys entered on the way down must all
  // have been left by the time it arrives here.
  CHECK(tooDeep.GetDepth() == 0);

  // Adds one composite to the deepest accepted keys, this time below a value key and a list, to
  // reach the limit through the other reader as well.
  CMEMORYKEYSTORE tooDeepValue("value{list{composite{" + keys + "}}} name=Next");
  CSHAREPTR<CPROPERTYVALUE> value;
  CHECK(RaisedCode([&] { CreateValueFromKeys(&tooDeepValue, value); }) == kErrorOutOfRange);
  CHECK(tooDeepValue.GetDepth() == 0);
  // The caller's pointer stays null after a failure, so no partly built value gets out.
  CHECK(value.IsNull());
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "a composite has as many children as its ids can tell apart") {
  const auto composite = [](long children) {
    std::string keys = "value{composite{";
    // The key integer without a number still gives the child a type. Without it the child would be
    // dropped and the count of children would fall short.
    for (long i = 0; i < children; ++i) keys += "name=n" + std::to_string(i) + " integer ";
    return keys + "}}";
  };
  // GetChild takes a WORD, whose values run from 0 to 65535. That makes 65536 children the largest
  // number that can be told apart, with n65535 as the last, and 65537 must be refused.
  CMEMORYKEYSTORE most(composite(65536));
  CSHAREPTR<CPROPERTYVALUE> value;
  CreateValueFromKeys(&most, value);
  REQUIRE(!value.IsNull());
  CHECK(std::string(value->GetProperty()->AsComposite()->GetChild(WORD{65535})->GetName()) ==
        "n65535");
  CMEMORYKEYSTORE tooMany(composite(65537));
  CHECK(RaisedCode([&] { CreateValueFromKeys(&tooMany, value); }) == kErrorOutOfRange);
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "keys that would make too many elements are refused") {
  constexpr long kMost = 250'000;
  std::string row = "composite{";
  // The names run from a to j, ten in number, so one row counts as 11: itself and an element for
  // each child.
  for (char name = 'a'; name < 'k'; ++name) row += std::string("name=") + name + " integer=1 ";
  row += '}';
  // With 11 per row, 250,000 / 11 gives 22,727 rows or 249,997 elements, which pass. One full row
  // and 22,727 empty composites make 22,728 * 11 = 250,008 and are refused, although the empty
  // ones hold no numbers. Where one child reads both the 1000 integers of a composite and a list
  // of 1000 in the next element, the result would be 1000 * 1001 = 1,001,000.
  const struct {
    std::string keys;
    short code;
  } cases[] = {
      {"list{" + Repeated(kMost, "integer") + "}", 0},
      {"list{" + Repeated(kMost + 1, "integer") + "}", kErrorOutOfRange},
      // Each element of a composite counts for itself and for a fresh element of each child.
      {"list{" + Repeated(kMost / 11, row) + "}", 0},
      {"list{" + row + Repeated(kMost / 11, "composite") + "}", kErrorOutOfRange},
      // The second entry has a child of its own, although the first stays null.
      {"list{composite{name=A composite{" + Repeated(1000, "integer") + "} name=A list{" +
           Repeated(1000, "integer") + "}}}",
       0},
      // In the next element, the same child reads it.
      {"list{composite{name=A composite{" + Repeated(1000, "integer") +
           "}} composite{name=A list{" + Repeated(1000, "integer") + "}}}",
       kErrorOutOfRange},
      // A name in another case has a child of its own.
      {"list{composite{name=A composite{" + Repeated(1000, "integer") + "} name=a list{" +
           Repeated(1000, "integer") + "}}}",
       0},
  };
  for (const auto& c : cases) {
    CAPTURE(c.keys.size());
    CMEMORYKEYSTORE store("value{" + c.keys + "}");
    CSHAREPTR<CPROPERTYVALUE> value;
    // RaisedCode gives 0 when nothing was raised, so one comparison covers the accepted and the
    // refused keys.
    CHECK(RaisedCode([&] { CreateValueFromKeys(&store, value); }) == c.code);
    CHECK(store.GetDepth() == 0);
    CHECK(value.IsNull() == (c.code != 0));
  }
}

// Two entries of one name. The first describes a composite of `width` children, but its keys hold
// no content. Each has a child of its own, so that the `count` composites of the second are
// composites of no child.
std::string SameNamePair(long width, long count) {
  // With a width and a count of 1000, counting both entries in one child would give 1000 * 1001
  // elements, far above the limit of 250,000 tested before. Counted apart, the first has two
  // composites of 1000 children and the second 1000 composites of none.
  std::string wide;
  for (long i = 0; i < width; ++i) wide += "name=c" + std::to_string(i) + " integer ";
  return "name=A composite{name=X list{composite{" + wide +
         "} composite}} name=A composite{name=X " + "list{" + Repeated(count, "composite") + "}}";
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "entries of one name are counted in the child that reads them") {
  // Puts the pair at different places: directly in a composite, one composite deeper, in a list
  // beside an empty composite, and in a list within a list's element. The counting must not depend
  // on the level.
  const struct {
    const char* before;
    const char* after;
  } levels[] = {
      {"composite{", "}"},
      {"composite{name=R composite{", "}}"},
      {"list{composite{", "} composite}"},
      {"list{composite{name=R list{composite{", "} composite}} composite}"},
  };
  const struct {
    long width;
    long count;
    short code;
  } sizes[] = {{1000, 1000, 0}, {100, 1000, 0}, {1000, 100, 0}};
  for (const auto& level : levels) {
    for (const auto& size : sizes) {
      const std::string keys = level.before + SameNamePair(size.width, size.count) + level.after;
      CAPTURE(std::string(level.before));
      CAPTURE(size.width);
      CMEMORYKEYSTORE store("value{" + keys + "}");
      CSHAREPTR<CPROPERTYVALUE> value;
      CHECK(RaisedCode([&] { CreateValueFromKeys(&store, value); }) == size.code);
      CHECK(store.GetDepth() == 0);
    }
  }
  // Where the first child is not null, the second entry has a child of its own.
  CMEMORYKEYSTORE filled("value{composite{name=A composite{name=X list{composite{" +
                         Repeated(1000, "name=c integer=1") + "} composite}} name=A composite{" +
                         "name=X list{" + Repeated(1000, "composite") + "}}}}");
  CSHAREPTR<CPROPERTYVALUE> value;
  CHECK(RaisedCode([&] { CreateValueFromKeys(&filled, value); }) == 0);
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "children whose names differ in case keep their own data") {
  const auto pair = NewValue(Record("R", 1, {Number("b"), Number("B")}));
  Child(pair, "b")->SetElement(101L, 1);
  Child(pair, "B")->SetElement(111L, 1);
  // The twins also differ in their counts, one fixed and one variable, so mixing them up would
  // change the form of the text as well as the numbers.
  const auto rows =
      NewValue(Record("Rows", kVariable, {Number("Total"), Number("total", kVariable)}));
  rows->SetCount(2);
  for (long row = 1; row <= 2; ++row) {
    // The numbers are made from the row and the child, as 101, 111 and 112 in row 1 and 201, 211
    // and 212 in row 2. No two are equal, so a number read into the wrong child or row shows up in
    // the text.
    Child(rows, "Total", row)->SetElement(row * 100 + 1, 1);
    Child(rows, "total", row)->SetCount(2);
    Child(rows, "total", row)->SetElement(row * 100 + 11, 1);
    Child(rows, "total", row)->SetElement(row * 100 + 12, 2);
  }
  const struct {
    CPROPERTYVALUE* value;
    std::string text;
    std::string secondName;
  } cases[] = {{pair, "{101;111}", "B"}, {rows, "[{101;[111,112]},{201;[211,212]}]", "total"}};
  for (const auto& c : cases) {
    // Makes sure first that filling by name kept the twins apart; otherwise the comparisons after
    // saving would prove nothing about the keys.
    REQUIRE(c.value->GetText() == c.text);
    CMEMORYKEYSTORE store(Saved(c.value));
    CHECK(LoadValue(c.value->GetProperty()->CreateValue(), store.Reader())->GetText() == c.text);
    CSHAREPTR<CPROPERTYVALUE> rebuilt;
    REQUIRE_FALSE(CreateValueFromKeys(rebuilt, store.Reader()).IsNull());
    CHECK(rebuilt->GetText() == c.text);
    // GetChild counts from 0, so this is the second child, which must have kept the case of its
    // own name.
    CHECK(rebuilt->GetProperty()->GetChild(1)->GetName() == c.secondName);
  }
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "an entry goes to its own name's child in every element") {
  // The first element has Qty once and the second has qty twice, so the description needs three
  // children: one Qty and two qty. The first element fills the first child and the second the
  // other two, hence {1;0;0} and {0;2;3}.
  const std::string rows =
      "composite{name=Qty integer=1} composite{name=qty integer=2 name=qty integer=3}";
  const struct {
    std::string entries;
    const char* text;
  } cases[] = {
      {"list{" + rows + "}", "[{1;0;0},{0;2;3}]"},
      {"list{composite{name=AE integer=1} composite{name=ae integer=2 name=ae integer=3}}",
       "[{1;0;0},{0;2;3}]"},
      {"composite{name=Rows list{" + rows + "}}", "{[{1;0;0},{0;2;3}]}"},
      {"list{" + rows + " composite{name=qty integer=4}}", "[{1;0;0},{0;2;3},{0;4;0}]"},
      // A name that no child has exactly still goes to the first that has it in another case.
      {"list{composite{name=Qty integer=1} composite{name=QTY integer=2 name=qty integer=3}}",
       "[{1;0},{2;3}]"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.entries);
    CMEMORYKEYSTORE store("value{" + c.entries + "}");
    CSHAREPTR<CPROPERTYVALUE> value;
    CreateValueFromKeys(&store, value);
    REQUIRE_FALSE(value.IsNull());
    CHECK(value->GetText() == c.text);
    CMEMORYKEYSTORE entries(c.entries);
    CHECK(CreateValueFromEntries(&entries)->GetText() == c.text);
  }
}

namespace {

// Hand-written keys of composites whose children have case twins, in lists and alone, with every
// number written once, from 1 up.
class CTWINNEDKEYS {
 public:
  // The seed is fixed by the caller, so a run repeats the same sequence of keys and a failing
  // round can be found again.
  explicit CTWINNEDKEYS(unsigned seed) : Random(seed) {}

  std::string Next() {
    // The numbering starts anew with each text, so GetNumbers tells how many numbers the latest
    // text holds, and these are 1 up to that count.
    Numbers = 0;
    return "value{" + Composite(0) + "}";
  }
  long GetNumbers() const { return Numbers; }

 private:
  std::string Composite(int depth) {
    std::string keys = "composite{";
    // The loop includes 0, so a composite gets one to five entries and never stays empty. The list
    // below works the same way, with one to three elements.
    for (int entry = Below(5); entry >= 0; --entry) {
      // Nested composites start at depths 0 and 1 only, which ends the recursion at depth 2.
      if (depth < 2 && Below(3) == 0) {
        keys += "name=" + Pick({"Row", "row", "ROW"});
        if (Below(3) == 0) {
          keys += ' ' + Composite(depth + 1) + ' ';
        } else {
          keys += " list{";
          for (int element = Below(3); element >= 0; --element) keys += Composite(depth + 1) + ' ';
          keys += "} ";
        }
      } else {
        const std::string name = Pick({"Qty", "qty", "QTY", "q", ""});
        // An empty name writes no name entry at all, so the element that follows belongs to an
        // unnamed child.
        if (!name.empty()) keys += "name=" + name + ' ';
        if (Below(4) == 0) {
          // The two numbers are taken in statements of their own because the order in which the
          // operands of + are evaluated is not fixed.
          const long first = ++Numbers;
          const long second = ++Numbers;
          keys +=
              "list{integer=" + std::to_string(first) + " integer=" + std::to_string(second) + "} ";
        } else {
          keys += "integer=" + std::to_string(++Numbers) + ' ';
        }
      }
    }
    return keys + '}';
  }

  // Gives 0 to bound - 1, so the bound has to be at least 1.
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(Random); }
  std::string Pick(std::initializer_list<const char*> names) {
    return names.begin()[Below(static_cast<int>(names.size()))];
  }

  std::mt19937 Random;
  long Numbers = 0;
};

// How often each number other than 0 appears in the text.
std::map<long, int> CountNumbers(const std::string& text) {
  std::map<long, int> counts;
  for (size_t at = 0; at < text.size();) {
    // The cast is needed because isdigit is not defined for negative values other than EOF, which
    // a char may hold.
    if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    size_t end = at;
    // The end is counted from the start of the substring, not of the text, and is therefore added
    // to the position. In "{12;3}" the number at 1 gives an end of 2, and the scan goes on at 3.
    const long number = std::stol(text.substr(at), &end);
    // Zeros come from elements that no entry filled, and how many there are depends on the
    // description, so they are left out.
    if (number != 0) ++counts[number];
    at += end;
  }
  return counts;
}

}  // namespace

TEST_CASE_FIXTURE(CWITHKEYWORDS, "every number of random keys with case twins is read once") {
  const LCID original = GetThreadLocale();
  CTWINNEDKEYS random(20261230);
  for (int round = 0; round < 1500; ++round) {
    // Takes turns between three locales, as the matching of names that differ in case depends on
    // the thread's locale.
    SetThreadLocale(round % 3 == 0 ? original : round % 3 == 1 ? LCID{0x0406} : LCID{0x0411});
    const std::string keys = random.Next();
    CAPTURE(keys);
    // A missing number means that an entry was dropped, and a count above 1 that it was read into
    // two children. Comparing the whole maps finds both.
    std::map<long, int> expected;
    for (long number = 1; number <= random.GetNumbers(); ++number) expected[number] = 1;

    CMEMORYKEYSTORE store(keys);
    CSHAREPTR<CPROPERTYVALUE> value;
    CreateValueFromKeys(&store, value);
    REQUIRE_FALSE(value.IsNull());
    CHECK(CountNumbers(value->GetText()) == expected);

    // Goes round a second time with keys written by SaveValue, which must lose or repeat nothing
    // either, although the hand-written keys may have had another form.
    CMEMORYKEYSTORE saved(Saved(value));
    CSHAREPTR<CPROPERTYVALUE> again;
    CreateValueFromKeys(&saved, again);
    REQUIRE_FALSE(again.IsNull());
    CHECK(CountNumbers(again->GetText()) == expected);
  }
  SetThreadLocale(original);
}

// Faults at its first number, as a key store of the host's may.
class CFAULTINGSTORE : public CMEMORYKEYSTORE {
 public:
  using CMEMORYKEYSTORE::CMEMORYKEYSTORE;
  void ReadLong(DWORD selector, long* number) override {
    if (Faults) FaultInOwnCode();
    CMEMORYKEYSTORE::ReadLong(selector, number);
  }
  bool Faults = true;
};

TEST_CASE_FIXTURE(CWITHKEYWORDS, "reading goes on as before after a fault cut one short") {
  const auto value = NewValue(Record("R", 1, {Number("a"), Number("b")}));
  Child(value, "a")->SetElement(1L, 1);
  Child(value, "b")->SetElement(2L, 1);
  const std::string keys = Saved(value);
  for (int round = 0; round < 3; ++round) {
    CFAULTINGSTORE faulting(keys);
    // The guard turns the fault into a failed result, so that the test can go on in the same
    // thread and see what state the reader was left in.
    CHECK(
        Guard([&] { LoadValue(value->GetProperty()->CreateValue(), faulting.Reader()); }).Failed());
    // Another description at each round, which an index left behind by the fault would not know.
    const auto other = NewValue(Record("S", 1, {Number("c"), Number("a")}));
    CMEMORYKEYSTORE store("value{composite{name=a integer=7 name=c integer=8}}");
    // The entries come as a, c while the children are c, a. The text {8;7} shows that they were
    // matched by name in the new description and not by position.
    CHECK(LoadValue(other->GetProperty()->CreateValue(), store.Reader())->GetText() == "{8;7}");
  }
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "a composite of many children is read in good time") {
  constexpr long kChildren = 20'000;
  std::string keys = "value{composite{";
  for (long i = 0; i < kChildren; ++i) {
    // Blanks go between the entries only, because the text saved at the end is compared with these
    // keys character by character.
    if (i > 0) keys += ' ';
    keys += "name=n" + std::to_string(i) + " integer=" + std::to_string(i);
  }
  keys += "}}";
  CMEMORYKEYSTORE store(keys);
  // One time limit covers both the rebuild and the load, since both have to find a child for each
  // of the 20,000 entries.
  const auto start = std::chrono::steady_clock::now();
  CSHAREPTR<CPROPERTYVALUE> value;
  REQUIRE_FALSE(CreateValueFromKeys(value, store.Reader()).IsNull());
  const auto loaded = value->GetProperty()->CreateValue();
  LoadValue(&store, loaded);
  // A scan of the children for every entry takes minutes here.
  CHECK(std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
  CHECK(Child(loaded, "n19999")->GetText() == "19999");
  CHECK(Saved(loaded) == keys);
}

TEST_CASE_FIXTURE(CWITHKEYWORDS,
                  "entries after a child that stays null are passed over in good time") {
  constexpr long kEntries = 50'000;
  // The first entry gives X many elements that hold nothing; X has no child that the others name.
  const std::string keys =
      "value{composite{name=X composite{name=Y list{" + Repeated(kEntries, "composite") + "}} " +
      Repeated(kEntries, "name=X composite{name=Z integer=1}") + "}} name=Next";
  // X has a child Y but none named Z, so the later entries for X hold nothing that this
  // description could take.
  const auto value =
      NewValue(Record("R", 1, {Record("X", 1, {Record("Y", kVariable, {Number("Z")})})}));
  CMEMORYKEYSTORE store(keys);
  const auto start = std::chrono::steady_clock::now();
  LoadValue(&store, value);
  // A walk of X for every entry takes minutes here.
  CHECK(std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
  CHECK(Child(Child(value, "X"), "Y")->GetCount() == kEntries);
  // Y has its 50,000 elements, but none of their numbers was read, so the value as a whole still
  // counts as null.
  CHECK(value->IsNull());
  // Loading left the store on the value key, so one step is needed to reach the name after it.
  store.Next();
  CHECK(ReadNameEntry(&store) == "Next");
}

TEST_CASE_FIXTURE(CWITHKEYWORDS,
                  "running out of memory raises its failure and leaves no key entered") {
  const std::string keys =
      "value{name=Rows list{composite{name=Qty name=Ref string=r1} "
      "composite{name=Qty list{integer=5 integer=6} name=Ref string=r2}}}";
  const auto description = Describe(
      Record("Rows", kVariable, {Number("Qty", kVariable), Field("Ref", PROPERTYTYPESTRING)}));
  // Creates the shared formater before memory is made scarce, so that its own allocations do not
  // count in the rounds below.
  CSTRINGFORMATER::GetInstance();
  // The allowance grows by one per round until all three steps succeed, so that the failure moves
  // through the allocations one after another. The loop ends by the break at the bottom.
  for (int allocations = 0;; ++allocations) {
    CAPTURE(allocations);
    CMEMORYKEYSTORE store(keys);
    const auto value = description->CreateValue();
    CSHAREPTR<CPROPERTYVALUE> rebuilt;
    CMEMORYKEYSTORE saved;
    short codes[3] = {};
    bool otherException = false;
    {
      // The inner block ends the scarcity before the checks, which may allocate memory themselves.
      const CSCARCEMEMORY memory(allocations);
      try {
        codes[0] = RaisedCode([&] { CreateValueFromKeys(&store, rebuilt); });
        codes[1] = RaisedCode([&] { LoadValue(&store, value); });
        codes[2] = RaisedCode([&] { SaveValue(saved.Writer(), value); });
      } catch (...) {
        // Only noted here and checked after the block, where memory is available again. An
        // exception that RaisedCode lets through is not the failure the callers expect.
        otherException = true;
      }
    }
    REQUIRE_FALSE(otherException);
    CHECK(store.GetDepth() == 0);
    // A step may succeed in a round in which another fails, so both results are allowed for each
    // of them, but no other error is.
    for (const short code : codes) CHECK((code == 0 || code == kErrorOutOfMemory));
    if (codes[0] == 0 && codes[1] == 0 && codes[2] == 0) {
      CHECK(rebuilt->GetText() == "[{[];r1},{[5,6];r2}]");
      CHECK(value->GetText() == "[{[];r1},{[5,6];r2}]");
      CHECK(saved.GetText() == keys);
      break;
    }
  }
}

namespace {

// Random descriptions and values, from few names, so that children share names or differ in case
// only.
class CRANDOMVALUES {
 public:
  explicit CRANDOMVALUES(unsigned seed) : Random(seed) {}

  FIELD Describe(int depth) {
    // Long names about the length of the reader's short texts, and letters that the locales of
    // the thread and the user compare otherwise.
    static const std::string kLong[] = {std::string(254, 'n'), std::string(255, 'n'),
                                        std::string(255, 'N'), std::string(256, 'n'),
                                        std::string(300, 'n')};
    // The last names point into kLong, which is static and constant, so the pointers stay valid.
    static const char* const kNames[] = {"a",
                                         "A",
                                         "b",
                                         "",
                                         "Qty",
                                         "qty",
                                         "\xC6",
                                         "ae",
                                         "AE",
                                         kLong[0].c_str(),
                                         kLong[1].c_str(),
                                         kLong[2].c_str(),
                                         kLong[3].c_str(),
                                         kLong[4].c_str()};
    // The repeated items make a single element and a variable count twice as likely as the other
    // counts.
    static constexpr long kCounts[] = {0, 1, 1, 2, 3, kVariable, kVariable};
    static constexpr PROPERTYTYPE kTypes[] = {PROPERTYTYPESHORT,  PROPERTYTYPELONG,
                                              PROPERTYTYPEDATE,   PROPERTYTYPESTRING,
                                              PROPERTYTYPEDOUBLE, PROPERTYTYPEBOOL};
    const char* const name = Pick(kNames);
    const long count = Pick(kCounts);
    // The top is always a composite; at depths 1 and 2 about one in three is. From depth 3 on
    // there are only simple fields, which ends the recursion.
    if (depth < 3 && (depth == 0 || Below(3) == 0)) {
      std::vector<FIELD> children(1 + Below(4));
      for (FIELD& child : children) child = Describe(depth + 1);
      return Record(name, count, std::move(children));
    }
    return Field(name, Pick(kTypes), count);
  }

  void Fill(CPROPERTYVALUE* value) {
    // Gives none to three elements, so that empty values, which leave no type in the keys, are
    // common.
    if (value->GetProperty()->IsVariable()) value->SetCount(Below(4));
    for (long index = 1; index <= value->GetCount(); ++index) {
      // The cast comes before the subtraction because Below gives an unsigned number, which would
      // wrap for results under 1000. The range is -1000 to 999.
      const long number = static_cast<long>(Below(2000)) - 1000;
      switch (value->GetProperty()->GetType()) {
        case PROPERTYTYPESHORT: value->SetElement(static_cast<short>(number), index); break;
        // Reaches a million in either direction, which is beyond what a short can hold.
        case PROPERTYTYPELONG: value->SetElement(number * 1000, index); break;
        case PROPERTYTYPEDATE:
          // Days stop at 28, so the date exists in every month.
          value->SetElement(CDATE(1 + Below(28), 1 + Below(12), 1990 + Below(40)), index);
          break;
        // The leading letter keeps the text from being empty. RebuiltText relies on that when it
        // decides from the length whether a separator is due.
        case PROPERTYTYPESTRING: value->SetElement("t" + std::to_string(number), index); break;
        // Eighths have an exact binary form and at most three decimals, so the number can come
        // back from its text unchanged.
        case PROPERTYTYPEDOUBLE: value->SetElement(number / 8.0, index); break;
        case PROPERTYTYPEBOOL: value->SetElement<int>(number & 1, index); break;
        default:
          for (CPROPERTYVALUECOMPOSITE::CINTERNALITERATOR it(&Composite(value), index);
               !it.IsDone(); ++it) {
            Fill(it.GetCurrent());
          }
      }
    }
  }

 private:
  // The limit has to be at least 1, since 0 - 1 would wrap to the largest unsigned number.
  unsigned Below(unsigned limit) {
    return std::uniform_int_distribution<unsigned>(0, limit - 1)(Random);
  }
  template <class T, size_t N>
  T Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

  std::mt19937 Random;
};

template <class VISIT>
void ForEachElementChildren(const CPROPERTYVALUE* value, const VISIT& visit) {
  // For a simple value the cast gives null and nothing is visited, so callers may recurse into any
  // child without testing its type.
  const auto* const composite = dynamic_cast<const CPROPERTYVALUECOMPOSITE*>(value);
  if (!composite) return;
  for (long index = 1; index <= value->GetCount(); ++index) {
    std::vector<const CPROPERTYVALUE*> children;
    for (CPROPERTYVALUECOMPOSITE::CINTERNALCONSTITERATOR it(composite, index); !it.IsDone(); ++it) {
      children.push_back(it.GetCurrent());
    }
    // Called once per element, with the children of that element together, because twins are
    // looked for among siblings.
    visit(children);
  }
}

// The descriptions that have an element somewhere: the others leave no type in the keys.
void CollectTyped(const CPROPERTYVALUE* value, std::set<const CPROPERTY*>& typed) {
  // The elements of a composite share the descriptions of their children, so one filled element is
  // enough. A Qty that is empty in row 1 and has numbers in row 2 counts as typed in both.
  if (value->GetCount() > 0) typed.insert(value->GetProperty());
  ForEachElementChildren(value, [&](const auto& children) {
    for (const CPROPERTYVALUE* child : children) CollectTyped(child, typed);
  });
}

// Whether another child has its name in some case, as the thread's locale compares them.
bool HasTwin(const std::vector<const CPROPERTYVALUE*>& children, const CPROPERTYVALUE* child) {
  const char* const name = child->GetProperty()->GetName();
  return std::any_of(children.begin(), children.end(), [&](const CPROPERTYVALUE* other) {
    const char* const otherName = other->GetProperty()->GetName();
    // Unnamed children are twins of each other only and are told apart before the comparison by
    // locale. The result depends on the thread's locale at the time of the call, so it must still
    // be the one under which the keys were read.
    return other != child && (*name == '\0' ? *otherName == '\0' : lstrcmpiA(otherName, name) == 0);
  });
}

// The text of a value built again from the keys: children without a type are left out, but for
// those with a twin, which come back without elements.
std::string RebuiltText(const CPROPERTYVALUE* value, const std::set<const CPROPERTY*>& typed) {
  if (value->GetProperty()->GetType() != PROPERTYTYPECOMPOSITE) return value->GetText();
  std::vector<std::string> elements;
  ForEachElementChildren(value, [&](const auto& children) {
    std::string text = "{";
    for (const CPROPERTYVALUE* child : children) {
      const bool hasType = typed.contains(child->GetProperty());
      if (!hasType && !HasTwin(children, child)) continue;
      // The text starts with a brace, so a length above 1 means that a child has been written
      // before this one. The position in the list would not do, as children may have been left
      // out.
      if (text.size() > 1) text += ';';
      text += hasType ? RebuiltText(child, typed) : "[]";
    }
    elements.push_back(text + '}');
  });
  // A single element stands without brackets, as in GetText, while no element at all gives [].
  if (elements.size() == 1) return elements[0];
  std::string text = "[";
  for (const std::string& element : elements) text += (text.size() > 1 ? "," : "") + element;
  return text + ']';
}

}  // namespace

TEST_CASE_FIXTURE(CWITHKEYWORDS, "random values come back as they were saved") {
  const LCID original = GetThreadLocale();
  // The user's locale is French; the thread's is in every other round Danish.
  constexpr LCID kDanish = 0x0406;
  CRANDOMVALUES random(20240601);
  for (int round = 0; round < 600; ++round) {
    SetThreadLocale(round % 2 ? kDanish : original);
    const FIELD field = random.Describe(0);
    const auto value = NewValue(field);
    random.Fill(value);
    const std::string keys = Saved(value);
    CAPTURE(round);
    CAPTURE(keys);

    CMEMORYKEYSTORE store(keys);
    const auto loaded = NewValue(field);
    // Loads into the same description first, where nothing may be lost: the text and the keys
    // saved again must both be equal.
    LoadValue(&store, loaded);
    CHECK(loaded->GetText() == value->GetText());
    CHECK(Saved(loaded) == keys);

    CSHAREPTR<CPROPERTYVALUE> rebuilt;
    CreateValueFromKeys(&store, rebuilt);
    std::set<const CPROPERTY*> typed;
    CollectTyped(value, typed);
    // A value without elements leaves no type in its keys, so nothing can be built from them.
    // Otherwise the expected text is worked out from the original value, since the rebuilt
    // description lacks the children without a type.
    if (value->GetCount() == 0) {
      CHECK(rebuilt.IsNull());
    } else {
      REQUIRE_FALSE(rebuilt.IsNull());
      CHECK(rebuilt->GetText() == RebuiltText(value, typed));
    }
  }
  SetThreadLocale(original);
}

TEST_CASE_FIXTURE(CWITHKEYWORDS, "seeking steps over whole values, also those without elements") {
  CMEMORYKEYSTORE store("name=A true name=Empty name=B false date composite{name=C}");
  // The way to B leads over Empty, a name that is followed directly by the next name and has no
  // value to step over.
  CHECK(SeekNameEntry(&store, "B"));
  // An empty name looks for the next entry without a name. The false after B belongs to B, so the
  // search has to end at date.
  CHECK(SeekNameEntry(&store, ""));
  CHECK(store.GetCurrentKey() == "date");
  // The store stands on date, so there is no value key to enter and the result is 0.
  CHECK(EnterValueKey(&store) == 0);
  // Steps over date and goes into the composite, as the next line reads a name inside it.
  CHECK(SkipToCompositeKey(&store) != 0);
  CHECK(ReadNameEntry(&store) == "C");
  // Seeking compares the case of the letters too, unlike the matching of entries with children.
  CHECK_FALSE(SeekNameEntry(&store, "c"));
  CHECK(SkipToCompositeKey(&store) == 0);
}

TEST_CASE("the keywords are empty until a module supplies them") {
  // This case goes without the fixture and clears the shared keyword, so that no module registered
  // by an earlier case has a say in the text below.
  CPROPERTYVALUE::KEYWORDVALUE.clear();
  const auto value = NewValue(Number("A"));
  CHECK(Saved(value) == "{=A =0}");
  CMEMORYKEYSTORE store("=A =0");
  // With empty keywords the reader cannot tell a name from an element, so even the keys it has
  // just seen written give no value.
  CHECK(CreateValueFromEntries(&store).IsNull());

  // Registering the module fills the keywords in, and the value made before it is then saved with
  // them, so they are looked up at the time of saving.
  const CREGISTEREDMODULE sample(SampleModule());
  CHECK(Saved(value) == "value{name=A integer=0}");
}
