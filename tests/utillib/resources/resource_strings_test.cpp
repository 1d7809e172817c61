#include "utillib/resources/resource_strings.h"

#include "tests/support/fenced_buffer.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzWUtil;

TEST_CASE("a string comes from the last module that has it, or else from the program") {
  const CFENCEDBUFFER buffer(256);
  const auto text = [&](WORD id) { return std::string(GetResStringById(id, buffer.Get())); };
  CHECK(text(100) == "from the program");
  CHECK(text(102) == "");

  const CREGISTEREDMODULE program(ProgramModule());
  const CREGISTEREDMODULE sample(SampleModule());
  CHECK(text(100) == "from the sample module");
  CHECK(text(101) == "not empty in the program");
  CHECK(GetResString(ProgramModule(), 100, buffer.Get()) == std::string("from the program"));
}

TEST_CASE("a long string is cut to the buffer, and comes whole in a text object") {
  const CFENCEDBUFFER buffer(256);
  CHECK(std::string(GetResStringById(40000, buffer.Get())).size() == 254);

  const CFENCEDBUFFER small(6);
  CHECK(LoadResString(nullptr, 100, small.Get(), 5) == 4);
  CHECK(small.Text() == "from");
  CHECK(LoadResString(nullptr, 100, small.Get() + 5, 0) == 0);

  std::string text;
  CHECK(GetResStringStd(text, static_cast<short>(40000)).size() == 300);
  CHECK(GetResStringStd(text, 102) == "");
}

TEST_CASE("list items are numbered from 1 and end with the resource") {
  const CREGISTEREDMODULE sample(SampleModule());
  const struct {
    WORD list;
    short item;
    std::string expected;
  } cases[] = {{100, 1, "ab"}, {100, 2, ""},  {100, 3, "de"},   {100, 4, ""},
               {100, 0, ""},   {100, -1, ""}, {100, 32767, ""}, {999, 1, ""}};
  for (const auto& c : cases) {
    CAPTURE(c.item);
    const CFENCEDBUFFER buffer(256);
    std::string raw = "old";
    CHECK(GetStrListItem(nullptr, c.list, c.item, buffer.Get()) == c.expected);
    CHECK(GetStrListItemRaw(raw, c.list, c.item) == c.expected);
  }
}

TEST_CASE("a long list item is cut at 255 characters") {
  const CFENCEDBUFFER buffer(256);
  CHECK(std::string(GetStrListItem(ProgramModule(), 101, 1, buffer.Get())).size() == 255);
}
