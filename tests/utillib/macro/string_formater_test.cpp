#include "utillib/macro/string_formater.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "corelib/failure/guard.h"
#include "corelib/platform/find_export.h"
#include "tests/support/counted_calls.h"
#include "tests/support/descriptions.h"
#include "tests/support/faults.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/import_hook.h"
#include "tests/support/memory_key_store.h"
#include "tests/support/registered_module.h"
#include "tests/support/scarce_memory.h"
#include "tests/support/testing.h"
#include "utillib/macro/macro_parser.h"
#include "utillib/property/value_keys.h"
#include "utillib/resources/resource_strings.h"

using namespace QzWUtil;

namespace {

// The formatter reads its resources once, so each test needs one of its own.
struct CNEWFORMATER {
  CNEWFORMATER() { CSTRINGFORMATER::DestroyInstance(); }
};

std::string Format(std::string_view text) { return CSTRINGFORMATER::GetInstance()->Format(text); }

// A copy of the sample module with other records in its "Vemo" resource, and other "STR#" lists
// if given: names (201), texts of true and false (261), or any other.
class CPATCHEDMODULE {
 public:
  struct LIST {
    WORD id;
    std::string items;
  };

  CPATCHEDMODULE(std::vector<short> numbers, size_t bytesCut, const std::vector<LIST>& lists = {}) {
    char sample[MAX_PATH];
    char folder[MAX_PATH];
    REQUIRE(GetModuleFileNameA(SampleModule(), sample, MAX_PATH));
    REQUIRE(GetTempPathA(MAX_PATH, folder));
    REQUIRE(GetTempFileNameA(folder, "vem", 0, Path));
    REQUIRE(CopyFileA(sample, Path, FALSE));

    const HANDLE update = BeginUpdateResourceA(Path, TRUE);
    REQUIRE(UpdateResourceA(update, "VEMO", MAKEINTRESOURCEA(201), 0, numbers.data(),
                            numbers.size() * sizeof(short) - bytesCut));
    for (const LIST& list : lists) {
      REQUIRE(UpdateResourceA(update, "STR#", MAKEINTRESOURCEA(list.id), 0,
                              const_cast<char*>(list.items.data()), list.items.size()));
    }
    REQUIRE(EndUpdateResourceA(update, FALSE));
    Module = LoadLibraryExA(Path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    REQUIRE(Module);
  }
  CPATCHEDMODULE(const CPATCHEDMODULE&) = delete;
  CPATCHEDMODULE& operator=(const CPATCHEDMODULE&) = delete;
  ~CPATCHEDMODULE() {
    FreeLibrary(Module);
    DeleteFileA(Path);
  }

  HMODULE Get() const { return Module; }

 private:
  char Path[MAX_PATH];
  HMODULE Module;
};

// A long, then `depth` composites one inside another.
std::vector<short> Nested(int depth) {
  std::vector<short> numbers = {1, 1, 1};
  for (int i = 0; i < depth; ++i) numbers.insert(numbers.end(), {2, 4, 1});
  return numbers;
}

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER, "the loaders expand the macros of their texts") {
  const CREGISTEREDMODULE program(ProgramModule());
  const CREGISTEREDMODULE sample(SampleModule());
  const CFENCEDBUFFER buffer(256);
  std::string text;
  CHECK(GetResStringById(1, buffer.Get()) == std::string("<> 0 0 certainly not"));
  CHECK(GetResStringStd(text, 1) == "<> 0 0 certainly not");
  CHECK(GetStrListItemStd(1, 1) == "zip 0");
  CHECK(GetStrListItemRaw(text, 1, 1) == "zip $(Addr.Zip)");

  SUBCASE("and cut what grows beyond their buffer") {
    CHECK(GetResStringStd(text, 2).size() == 25 * 13);
    text.resize(255);
    CHECK(LoadResString(nullptr, 2, buffer.Get(), 255) == 255);
    CHECK(buffer.Text() == text);
    CHECK(GetStrListItem(nullptr, 1, 2, buffer.Get()) == text);
  }
}

TEST_CASE_FIXTURE(CNEWFORMATER, "without descriptions the texts stay as they are") {
  const CFENCEDBUFFER buffer(256);
  CHECK(GetResStringById(1, buffer.Get()) ==
        std::string("<$(Name)> $(addr[2].Zip[3]) $(Rate) $(Active)"));
}

TEST_CASE_FIXTURE(CNEWFORMATER, "no text is lost when the formatter cannot be built") {
  const CREGISTEREDMODULE program(ProgramModule());
  const CREGISTEREDMODULE sample(SampleModule());
  char string[256];
  char item[256];
  {
    const CSCARCEMEMORY none(0);
    GetResStringById(3, string);
    GetStrListItem(nullptr, 1, 1, item);
  }
  CHECK(string == std::string("A text without any macro"));
  CHECK(item == std::string("zip $(Addr.Zip)"));

  std::string text;
  {
    const CSCARCEMEMORY forTheBufferAndTheText(2);
    GetResStringStd(text, 3);
  }
  CHECK(text == string);
  CHECK(GetStrListItemStd(1, 1) == "zip 0");
}

TEST_CASE_FIXTURE(CNEWFORMATER, "escapes count only in a text whose macros all expand") {
  const CREGISTEREDMODULE sample(SampleModule());
  for (const std::string text : {R"(a\\b $ (Rate) 5$\)", R"(a\\b $(Rate) $(Missing))",
                                 "$(Rate) $(Rate.)", "$(Rate) $(Nothing)"}) {
    CHECK(Format(text) == text);
  }
  CHECK(Format(R"(a\\b $(Rate))") == R"(a\b 0)");
  CHECK(Format(R"(\$(Rate))") == "$(Rate)");
}

TEST_CASE_FIXTURE(CNEWFORMATER, "a boolean's text that names itself comes to an end") {
  const CREGISTEREDMODULE sample(SampleModule());
  const CREGISTEREDMODULE program(ProgramModule());
  CHECK(Format("$(Active), $(Active)") == "no no $(Active), no no $(Active)");
  CHECK(Format("$(Rate)") == "0");
}

TEST_CASE("malformed records end the loading and keep the properties that were complete") {
  // The sample module names the records Name, Addr, Town, Zip... in turn.
  const struct {
    const char* what;
    std::vector<short> numbers;
    size_t bytesCut;
    std::string expected;  // of Name, Addr and Zip, with "-" for one that is unknown
  } cases[] = {
      {"sound", {1, 1, 1, 2, 4, 1, 1, 1, 2, 0, 3, 1, 1}, 0, "0 {[0,0]} 0"},
      {"children up to the end", {1, 1, 1, 2, 4, 1, 1, 1, 1}, 0, "0 {0} -"},
      {"closed at once", {0, 1, 1, 1}, 0, "- - -"},
      {"repeated id", {1, 1, 1, 1, 1, 1, 2, 1, 1, 3, 1, 1}, 0, "0 - -"},
      {"repeated child id", {1, 1, 1, 2, 4, 1, 1, 1, 1, 1, 1, 1, 0}, 0, "0 - -"},
      {"negative count", {1, 1, 1, 2, 1, -1, 3, 1, 1, 4, 1, 1}, 0, "0 - -"},
      {"negative count of a child", {1, 1, 1, 2, 4, 1, 1, 1, -1, 0, 3, 1, 1}, 0, "0 - -"},
      {"unknown type", {1, 1, 1, 2, -1, 1, 3, 1, 1, 4, 1, 1}, 0, "0 - -"},
      {"unknown type of a child", {1, 1, 1, 2, 4, 1, 1, 8, 1, 0, 3, 1, 1}, 0, "0 - -"},
      {"cut record", {1, 1, 1, 2, 1, 1}, 1, "0 - -"},
      {"cut child", {1, 1, 1, 2, 4, 1, 1, 1, 1}, 5, "0 - -"},
      {"deepest", Nested(64), 0, "0 " + std::string(64, '{') + std::string(64, '}') + " -"},
      {"too deep", Nested(65), 0, "0 - -"},
      {"too many elements", {1, 1, 1, 2, 4, 32767, 1, 4, 32767, 1, 1, 32767}, 0, "0 - -"},
      {"too many empty values", {1, 1, 1, 2, 4, 400, 1, 4, 400, 1, 1, 0}, 0, "0 - -"},
      {"the most in all", {1, 1, 1, 2, 4, 8, 1, 1, 31248, 0, 3, 1, 7}, 0, "0 {[0,0,... 0"},
      {"one more in all", {1, 1, 1, 2, 4, 8, 1, 1, 31248, 0, 3, 1, 8}, 0, "0 {[0,0,... -"},
  };
  const auto probe = [](const std::string& macro) {
    const std::string text = Format(macro);
    if (text == macro) return std::string("-");
    return text.size() > 200 ? text.substr(0, 6) + "..." : text;
  };
  const CREGISTEREDMODULE sample(SampleModule());
  for (const auto& c : cases) {
    CAPTURE(std::string(c.what));
    const CPATCHEDMODULE patched(c.numbers, c.bytesCut);
    const CREGISTEREDMODULE registered(patched.Get());
    CSTRINGFORMATER::DestroyInstance();
    CHECK(probe("$(Name)") + " " + probe("$(Addr)") + " " + probe("$(Zip)") == c.expected);
  }
}

namespace {

// Counts the searches for a "STR#" list.
constexpr auto kListSearch = [](HMODULE, LPCSTR, LPCSTR type) {
  return !IS_INTRESOURCE(type) && std::string_view(type) == "STR#";
};
using CCOUNTEDLISTSEARCHES = CCOUNTEDCALLS<decltype(FindResourceA), decltype(kListSearch)>;

// `count` longs with the ids 1, 2, 3..., named N1, N2, N3... up to `named`.
CPATCHEDMODULE Longs(int count, int named) {
  std::vector<short> numbers;
  std::string names;
  for (int id = 1; id <= count; ++id) {
    numbers.insert(numbers.end(), {static_cast<short>(id), PROPERTYTYPELONG, 1});
    if (id <= named) names += "N" + std::to_string(id) + '\0';
  }
  return {numbers, 0, {{201, names + "Late;read by no record"}}};
}

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER, "the loader reads the names of the records in one walk") {
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE patched = Longs(2000, 2000);
  const CREGISTEREDMODULE registered(patched.Get());
  {
    const CCOUNTEDLISTSEARCHES searches(ProgramModule(), "FindResourceA");
    CSTRINGFORMATER::GetInstance();
    // Once to know that there is a list, once to load it.
    CHECK(searches.Get() >= 1);
    CHECK(searches.Get() <= 2);
  }
  CHECK(Format("$(n1) $(N2000) $(n1999)") == "0 0 0");
  CHECK(Format("$(Late)") == "$(Late)");
}

TEST_CASE_FIXTURE(CNEWFORMATER, "records beyond the 32767th have no names") {
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE patched = Longs(32768, 32767);
  const CREGISTEREDMODULE registered(patched.Get());
  CHECK(Format("$(N1) $(N32767)") == "0 0");
  CHECK(Format("$(Late)") == "$(Late)");
}

namespace {

// Flags, a composite holding Flag, a boolean of `count` elements; and Alone, a boolean of one. The
// text of false is given.
CPATCHEDMODULE Booleans(short count, const std::string& falseText) {
  return {{1, PROPERTYTYPECOMPOSITE, 1, 1, PROPERTYTYPEBOOL, count, 0, 2, PROPERTYTYPEBOOL, 1},
          0,
          {{201, std::string("Flags\0Flag\0Alone\0", 17)},
           {261, "yes" + std::string(1, '\0') + falseText + '\0'}}};
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::string Cut(const std::string& text) { return text.substr(0, kMaxResourceText); }

// What Flags gives when each of its `count` elements reads `element`.
std::string Flags(const std::string& element, int count = 3) {
  std::string text = "{[" + element;
  for (int i = 1; i < count; ++i) text += ',' + element;
  return text + "]}";
}

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER, "the texts of true and false expand to the same depth each time") {
  // A text of false is expanded where it is named, and the texts it names in turn are not.
  const struct {
    const char* what;
    std::string falseText;
  } cases[] = {
      {"short", "n$(Flags)"},
      {"cut", Repeated("$(Flags)", 20)},
      {"with a macro that fails beyond the cut", Repeated("$(Flags)", 20) + "$(Missing)"},
  };
  const CREGISTEREDMODULE sample(SampleModule());
  const CREGISTEREDMODULE program(ProgramModule());
  for (const auto& c : cases) {
    CAPTURE(std::string(c.what));
    const CPATCHEDMODULE patched = Booleans(3, c.falseText);
    const CREGISTEREDMODULE registered(patched.Get());
    CSTRINGFORMATER::DestroyInstance();

    const bool fails = c.falseText.ends_with("$(Missing)");
    const auto expand = [&](const std::string& inner) {
      if (fails) return Cut(c.falseText);
      std::string text = c.falseText;
      const std::string flags = Flags(inner);
      for (size_t at = 0; (at = text.find("$(Flags)", at)) != text.npos; at += flags.size()) {
        text.replace(at, 8, flags);
      }
      return Cut(text);
    };
    const std::string once = expand(Cut(c.falseText));
    CHECK(Format("$(Flags)") == Flags(once));
    CHECK(Format("$(Flags) $(Flags)") == Flags(once) + ' ' + Flags(once));
    CHECK(GetStrListItemStd(261, 2) == expand(once));
    CHECK(Format("$(Alone)") == once);
    // Flags fills the buffer, but a macro after it still fails the text.
    char buffer[kMaxResourceText + 1];
    CHECK(GetResStringById(6, buffer) == std::string("$(Flags)$(Missing)"));
  }
}

namespace {

// Counts the searches for the texts of true and false.
constexpr auto kBooleanSearch = [](HMODULE, LPCSTR name, LPCSTR type) {
  return name == MAKEINTRESOURCEA(261) && !IS_INTRESOURCE(type) && std::string_view(type) == "STR#";
};
using CCOUNTEDSEARCHES = CCOUNTEDCALLS<decltype(FindResourceA), decltype(kBooleanSearch)>;

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER,
                  "a boolean's text costs as much as its resources, not their product") {
  // Each text of false is read once for each element that names it, but expanded once at each
  // depth in a call.
  constexpr short kElements = 20;
  const CREGISTEREDMODULE sample(SampleModule());
  const CREGISTEREDMODULE program(ProgramModule());
  const struct {
    const char* what;
    std::string falseText;
  } texts[] = {
      {"naming the composite", Repeated("$(Flags)", 8)},
      {"naming itself", Repeated("$(Alone)", 100)},
  };
  for (const auto& t : texts) {
    CAPTURE(std::string(t.what));
    const CPATCHEDMODULE patched = Booleans(kElements, t.falseText);
    const CREGISTEREDMODULE registered(patched.Get());
    CSTRINGFORMATER::DestroyInstance();
    CSTRINGFORMATER::GetInstance();

    char buffer[kMaxResourceText + 1];
    std::string text;
    const auto read = NewValue(Field("Read", PROPERTYTYPESTRING));
    CMEMORYKEYSTORE keys("value{string=" + Repeated("$(Alone)", 31) + "}");
    // Strings 4 and list 1's item 3 name Alone 31 times, string 5 names Flags.
    const struct {
      const char* entry;
      std::function<void()> call;
    } entries[] = {
        {"GetResString", [&] { GetResString(nullptr, 4, buffer); }},
        {"GetResStringById", [&] { GetResStringById(5, buffer); }},
        {"GetResStringStd", [&] { GetResStringStd(text, 4); }},
        {"GetResStringStd of the composite", [&] { GetResStringStd(text, 5); }},
        {"GetStrListItem", [&] { GetStrListItem(nullptr, 1, 3, buffer); }},
        {"GetStrListItem of false", [&] { GetStrListItem(nullptr, 261, 2, buffer); }},
        {"a text read from keys", [&] { LoadValue(read, keys.Reader()); }},
    };
    for (const auto& e : entries) {
      CAPTURE(std::string(e.entry));
      const CCOUNTEDSEARCHES searches(ProgramModule(), "FindResourceA");
      e.call();
      CHECK(searches.Get() > 0);
      // A few for each macro of the outer text and each element it names, none for each macro of
      // the texts below.
      CHECK(searches.Get() <= 2 * (31 + kElements));
    }
  }
}

TEST_CASE_FIXTURE(CNEWFORMATER, "large texts of false take no time") {
  // Each took from 18 to 30 seconds when every element expanded its text again.
  const CREGISTEREDMODULE sample(SampleModule());
  const CREGISTEREDMODULE program(ProgramModule());
  const std::string naming = Repeated("$(Alone)", 16000);
  const struct {
    const char* what;
    short elements;
    std::string falseText;
    std::function<std::string()> call;
    std::string expected;
  } cases[] = {
      {"a list item over 4,000 elements", 4000, Repeated("$(Flags)", 8),
       [] { return GetStrListItemStd(261, 2); },
       Cut(Flags(Cut(Flags(Repeated("$(Flags)", 8), 4000)), 4000))},
      {"a text of 255 characters whose false text names itself 16,000 times", 1, naming,
       [] {
         char buffer[kMaxResourceText + 1];
         return std::string(GetResString(nullptr, 4, buffer));
       },
       Cut(naming)},
  };
  for (const auto& c : cases) {
    CAPTURE(std::string(c.what));
    const CPATCHEDMODULE patched = Booleans(c.elements, c.falseText);
    const CREGISTEREDMODULE registered(patched.Get());
    CSTRINGFORMATER::DestroyInstance();
    CSTRINGFORMATER::GetInstance();

    const auto start = std::chrono::steady_clock::now();
    const std::string text = c.call();
    CHECK(std::chrono::steady_clock::now() - start < std::chrono::seconds(2));
    CHECK(text == c.expected);
  }
}

namespace {

// The texts of a "STR#" list, each with its NUL.
std::string Items(std::initializer_list<std::string> items) {
  std::string list;
  for (const std::string& item : items) list += item + '\0';
  return list;
}

// Z, a long of no element; N, a long; Flag, a boolean; B, a boolean of no element; K, a composite
// of no element whose child is X. List 300 holds the one item given.
CPATCHEDMODULE Empties(const std::string& falseText, const std::string& item) {
  return {{1, PROPERTYTYPELONG, 0, 2, PROPERTYTYPELONG, 1, 3, PROPERTYTYPEBOOL, 1, 4,
           PROPERTYTYPEBOOL, 0, 5, PROPERTYTYPECOMPOSITE, 0, 1, PROPERTYTYPELONG, 1, 0},
          0,
          {{201, Items({"Z", "N", "Flag", "B", "K", "X"})},
           {261, Items({"yes", falseText})},
           {300, Items({item})}}};
}

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER, "a macro beyond the room fails the text as it would within it") {
  // A value of no element has no element 1 to read. Strings 7 to 9 are Flag and then the macro.
  const struct {
    const char* macro;
    WORD string;
  } cases[] = {{"$(Z)", 7}, {"$(B)", 8}, {"$(K)", 9}};
  const CREGISTEREDMODULE sample(SampleModule());
  const CREGISTEREDMODULE program(ProgramModule());
  for (const auto& c : cases) {
    CAPTURE(std::string(c.macro));
    const std::string item = "$(N)" + std::string(254, 'a') + c.macro;
    {
      const CPATCHEDMODULE patched = Empties(std::string(255, 'f'), item);
      const CREGISTEREDMODULE registered(patched.Get());
      CSTRINGFORMATER::DestroyInstance();

      const std::string string = std::string("$(Flag)") + c.macro;
      const CFENCEDBUFFER buffer(256);
      CHECK(GetResStringById(c.string, buffer.Get()) == string);
      CHECK(LoadResString(nullptr, c.string, buffer.Get(), 255) == string.size());
      CHECK(buffer.Text() == string);
      CHECK(GetStrListItem(nullptr, 300, 1, buffer.Get()) == Cut(item));
      CHECK(CSTRINGFORMATER::GetInstance()->Format(item, 255) == Cut(item));
      CHECK(Format(item) == item);
    }
    const CPATCHEDMODULE patched = Empties(item, item);
    const CREGISTEREDMODULE registered(patched.Get());
    CSTRINGFORMATER::DestroyInstance();
    CHECK(Format("$(Flag)") == Cut(item));
  }
}

TEST_CASE_FIXTURE(CNEWFORMATER, "a call with a room gives the start of the call without one") {
  // Flags is a composite of two elements, each holding Flag, a boolean of three; Num, a long; and
  // Inner, a composite holding Empty, a long of no element. Alone is a boolean, Z a long of none.
  const std::vector<short> numbers = {1, 4, 2, 1, 7, 3, 2, 1, 1, 3, 4, 1,
                                      1, 1, 0, 0, 0, 2, 7, 1, 3, 1, 0};
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE patched(
      numbers, 0,
      {{201, Items({"Flags", "Flag", "Num", "Inner", "Empty", "Alone", "Z"})},
       {261, Items({"yes", "n,$(Flags.Flag)$(Flags[2])"})}});
  const CREGISTEREDMODULE registered(patched.Get());
  const char* const pieces[] = {"$(Flags)",
                                "$(Flags[2])",
                                "$(Flags.Flag[3])",
                                "$(Flags.Inner)",
                                "$(Alone)",
                                "$(Flags[2].Num)",
                                "ab;c",
                                "\\$(Alone)",
                                "$(Z)",
                                "$(Flags.Inner.Empty)"};
  CHECK(Format("$(Flags[2].Inner)") == "{[]}");
  std::mt19937 random(21);
  for (int i = 0; i < 400; ++i) {
    std::string text;
    for (int count = std::uniform_int_distribution(1, 12)(random); count > 0; --count) {
      // The last two fail the text, so they come seldom.
      const int piece = std::uniform_int_distribution(0, 99)(random);
      text += pieces[piece < 96 ? piece % 8 : 8 + piece % 2];
    }
    const size_t room = std::uniform_int_distribution(0, 300)(random);
    CAPTURE(text);
    CAPTURE(room);
    CHECK(CSTRINGFORMATER::GetInstance()->Format(text, room) == Format(text).substr(0, room));
  }
}

namespace {

// C, a composite of one element holding a boolean of `elements`; and Alone, a boolean. List 300
// holds $(C).
CPATCHEDMODULE LongBoolean(short elements, const std::string& booleans) {
  return {{1, PROPERTYTYPECOMPOSITE, 1, 1, PROPERTYTYPEBOOL, elements, 0, 2, PROPERTYTYPEBOOL, 1},
          0,
          {{201, Items({"C", "Flag", "Alone"})}, {261, booleans}, {300, Items({"$(C)"})}}};
}

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER, "each text of true and false is found once in a call") {
  // Finding one walked the list up to it for each element: 12 to 15 seconds each here.
  constexpr short kElements = 32767;
  const struct {
    const char* what;
    std::string booleans;
    std::string element;
  } cases[] = {
      {"a long false", Items({"yes", std::string(1'000'000, 'f')}), std::string(255, 'f')},
      {"a long true before false", Items({std::string(1'000'000, 'y'), "no"}), "no"},
  };
  const CREGISTEREDMODULE sample(SampleModule());
  const CREGISTEREDMODULE program(ProgramModule());
  for (const auto& c : cases) {
    CAPTURE(std::string(c.what));
    const CPATCHEDMODULE patched = LongBoolean(kElements, c.booleans);
    const CREGISTEREDMODULE registered(patched.Get());
    CSTRINGFORMATER::DestroyInstance();
    CSTRINGFORMATER::GetInstance();

    const std::string whole = Flags(c.element, kElements);
    char buffer[kMaxResourceText + 1];
    std::string text;
    const auto read = NewValue(Field("Read", PROPERTYTYPESTRING));
    CMEMORYKEYSTORE keys("value{string=$(C)}");
    // String 10 is $(C).
    const struct {
      const char* entry;
      std::function<std::string()> call;
      std::string expected;
    } entries[] = {
        {"GetStrListItem", [&] { return std::string(GetStrListItem(nullptr, 300, 1, buffer)); },
         Cut(whole)},
        {"GetResStringById", [&] { return std::string(GetResStringById(10, buffer)); }, Cut(whole)},
        {"GetResStringStd", [&] { return GetResStringStd(text, 10); }, whole},
        {"a text read from keys",
         [&] {
           LoadValue(read, keys.Reader());
           return read->GetElement<std::string>(1);
         },
         whole},
    };
    for (const auto& e : entries) {
      CAPTURE(std::string(e.entry));
      const CCOUNTEDSEARCHES searches(ProgramModule(), "FindResourceA");
      const auto start = std::chrono::steady_clock::now();
      CHECK(e.call() == e.expected);
      CHECK(std::chrono::steady_clock::now() - start < std::chrono::seconds(3));
      CHECK(searches.Get() > 0);
      CHECK(searches.Get() <= 4);
    }
  }
}

TEST_CASE_FIXTURE(CNEWFORMATER,
                  "a host's reading of a value finds each text of true and false once") {
  // Each element found and expanded its text again: 3 searches of the list per element.
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE patched = Booleans(1, "n$(Alone)");
  const CREGISTEREDMODULE registered(patched.Get());
  // Alone's own text is expanded once more, and names itself raw.
  const std::string no = "nnn$(Alone)";
  const auto joined = [](const std::string& element, int count) {
    std::string text = element;
    for (int i = 1; i < count; ++i) text += ',' + element;
    return text;
  };

  const QzCore::CSHAREPTR<CPROPERTYSET> set = DescribeSet(
      {Field("B", PROPERTYTYPEBOOL, 1000),
       Record("R", 2, {Field("B", PROPERTYTYPEBOOL, 500), Field("N", PROPERTYTYPELONG)})});
  const QzCore::CSHAREPTR<CPROPERTYVALUESET> values = set->CreateValueSet();
  CPROPERTYVALUE* const booleans = values->GetValue(set->GetProperty("B"));
  CPROPERTYVALUE* const record = values->GetValue(set->GetProperty("R"));
  booleans->SetElement(1, 1000);
  CPROPERTYSOLVERSET solver(set);
  CPROPERTYEVALUATORSET evaluator(values);
  const std::string element = "{[" + joined(no, 500) + "];0}";
  const struct {
    const char* what;
    std::function<std::string()> call;
    std::string expected;
  } cases[] = {
      {"a boolean's text", [&] { return booleans->GetText(); }, "[" + joined(no, 999) + ",yes]"},
      {"a composite's text", [&] { return record->GetText(); },
       "[" + element + ',' + element + "]"},
      {"a composite's element text", [&] { return record->GetElementText(2); }, element},
      {"a text evaluated",
       [&] {
         CMACROPROPERTYEVAL macros(Repeated("$(B[1000])$(B[1])", 100), &solver, &evaluator);
         macros.Evaluate();
         return macros.GetResult();
       },
       Repeated("yes" + no, 100)},
  };
  for (const auto& c : cases) {
    CAPTURE(std::string(c.what));
    CSTRINGFORMATER::DestroyInstance();
    const CCOUNTEDSEARCHES searches(ProgramModule(), "FindResourceA");
    CHECK(c.call() == c.expected);
    // One for true, and one for false at each depth.
    CHECK(searches.Get() > 0);
    CHECK(searches.Get() <= 4);
  }
}

namespace {

// Runs `body` on a thread of its own, which the destructor waits for.
class CTHREAD {
 public:
  explicit CTHREAD(std::function<void()> body) : Body(std::move(body)) {
    Handle = CreateThread(nullptr, 0, &Run, this, 0, nullptr);
    REQUIRE(Handle);
  }
  CTHREAD(const CTHREAD&) = delete;
  CTHREAD& operator=(const CTHREAD&) = delete;
  ~CTHREAD() {
    WaitForSingleObject(Handle, INFINITE);
    CloseHandle(Handle);
  }

 private:
  static DWORD WINAPI Run(void* thread) {
    static_cast<CTHREAD*>(thread)->Body();
    return 0;
  }

  std::function<void()> Body;
  HANDLE Handle = nullptr;
};

// A manual-reset event.
struct CEVENT {
  CEVENT() : Handle(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
  CEVENT(const CEVENT&) = delete;
  CEVENT& operator=(const CEVENT&) = delete;
  ~CEVENT() { CloseHandle(Handle); }
  void Set() const { SetEvent(Handle); }
  void Wait() const { WaitForSingleObject(Handle, INFINITE); }
  HANDLE Handle;
};

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER, "what a call has found is its own thread's") {
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE first = Booleans(1, "F1");
  const CREGISTEREDMODULE registeredFirst(first.Get());
  REQUIRE(Format("$(Alone)") == "F1");

  // Another thread holds a call open, in which it has found the first texts ...
  std::string seen;
  std::string seenAgain;
  const CEVENT found;
  const CEVENT release;
  {
    const CTHREAD other([&] {
      CSTRINGFORMATER::RunAsOneCall([&] {
        seen = Format("$(Alone)");
        found.Set();
        release.Wait();
        seenAgain = Format("$(Alone)");
      });
    });
    found.Wait();

    // ... while this thread has others registered, which it reads at once, and reads a long
    // boolean with each text found once in its own call.
    const CPATCHEDMODULE second = Booleans(1, "F2");
    const CREGISTEREDMODULE registeredSecond(second.Get());
    CHECK(Format("$(Alone)") == "F2");
    const QzCore::CSHAREPTR<CPROPERTYVALUE> booleans = NewValue(Field("B", PROPERTYTYPEBOOL, 1000));
    const CCOUNTEDSEARCHES searches(ProgramModule(), "FindResourceA");
    std::string expected = "[F2";
    for (int i = 1; i < 1000; ++i) expected += ",F2";
    CHECK(booleans->GetText() == expected + ']');
    CHECK(searches.Get() > 0);
    CHECK(searches.Get() <= 4);
    release.Set();
  }
  // Its own call still gives what it found: nothing changes during a call.
  CHECK(seen == "F1");
  CHECK(seenAgain == "F1");
}

TEST_CASE_FIXTURE(CNEWFORMATER, "a call that ends in a fault gives back what it found") {
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE first = Booleans(1, "F1");
  const CREGISTEREDMODULE registeredFirst(first.Get());
  std::string seen;
  const QzCore::FAILINFO failure = QzCore::Guard([&] {
    CSTRINGFORMATER::RunAsOneCall([&] {
      seen = Format("$(Alone)");
      FaultInOwnCode();
    });
  });
  CHECK(failure.Failed());
  CHECK(seen == "F1");

  // A later call finds the texts anew.
  const CPATCHEDMODULE second = Booleans(1, "F2");
  const CREGISTEREDMODULE registeredSecond(second.Get());
  CHECK(Format("$(Alone)") == "F2");
  CSTRINGFORMATER::RunAsOneCall([&] { CHECK(Format("$(Alone)") == "F2"); });
}

TEST_CASE_FIXTURE(CNEWFORMATER, "values are read as text on one thread while another formats") {
  // Texts without a macro may come from any thread.
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE patched = Booleans(3, "no");
  const CREGISTEREDMODULE registered(patched.Get());
  REQUIRE(Format("$(Alone)$(Flags)") == "no{[no,no,no]}");

  const QzCore::CSHAREPTR<CPROPERTYVALUE> booleans = NewValue(Field("B", PROPERTYTYPEBOOL, 2));
  const QzCore::CSHAREPTR<CPROPERTYVALUE> number = NewValue(Field("N", PROPERTYTYPELONG));
  int formatted = 0;
  int wrong = 0;
  {
    const CTHREAD other([&] {
      for (; formatted < 3000; ++formatted) {
        if (Format("$(Alone)$(Flags)") != "no{[no,no,no]}") ++wrong;
      }
    });
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
      read += booleans->GetText() == "[no,no]";
      read += number->GetText() == "0";
    }
    CHECK(read == 6000);
  }
  CHECK(formatted == 3000);
  CHECK(wrong == 0);
}

namespace {

// Counts the bytes that the test program asks of the C runtime's heap in a scope. The libraries,
// the C++ runtime and the test framework all count, so check nothing before the reading.
class CALLOCATEDBYTES {
 public:
  CALLOCATEDBYTES() { Bytes = 0; }

  long long Get() const { return Bytes; }

 private:
  static void* Allocate(size_t size) {
    Bytes += size;
    return RealMalloc(size);
  }

  static inline long long Bytes;
  static inline auto* const RealMalloc =
      QzCore::FindExport<void*(size_t)>(GetModuleHandleA("msvcrt.dll"), "malloc");

  CIMPORTHOOK Hook{ProgramModule(), "malloc", Allocate};
};

}  // namespace

TEST_CASE_FIXTURE(CNEWFORMATER, "a call with a room builds no more of a value than the room") {
  // C holds seven booleans of 32,767 elements, whose false text names C 63 times: the whole value
  // reads 58 MB.
  std::vector<short> numbers = {1, PROPERTYTYPECOMPOSITE, 1};
  std::string names = Items({"C"});
  for (short id = 1; id <= 7; ++id) {
    numbers.insert(numbers.end(), {id, PROPERTYTYPEBOOL, 32767});
    names += Items({"F" + std::to_string(id)});
  }
  numbers.push_back(0);
  const std::string falseText = Repeated("$(C)", 63);
  const CREGISTEREDMODULE sample(SampleModule());
  const CPATCHEDMODULE patched(
      numbers, 0, {{201, names}, {261, Items({"yes", falseText})}, {300, Items({"$(C)"})}});
  const CREGISTEREDMODULE registered(patched.Get());
  CSTRINGFORMATER::GetInstance();

  char buffer[kMaxResourceText + 1];
  long long bytes = 0;
  {
    const CALLOCATEDBYTES allocated;
    GetStrListItem(nullptr, 300, 1, buffer);
    bytes = allocated.Get();
  }
  // The false text within a false text stands as it is.
  CHECK(buffer == Cut(Flags(Cut(Flags(falseText, 2)), 2)));
  CHECK(bytes < 1'000'000);
}
