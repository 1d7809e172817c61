#include "utillib/resources/error_texts.h"

#include "tests/support/fenced_buffer.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

struct LOOKUP {
  short Result;
  std::string Text;
  DWORD Value;
};

LOOKUP LookUp(short code, int tableId, ...) {
  const CFENCEDBUFFER text(1024);
  DWORD value = 0;
  va_list arguments;
  va_start(arguments, tableId);
  const short result = GetErrorText(SampleModule(), code, tableId, arguments, text.Get(), &value);
  va_end(arguments);
  return {result, text.Get(), value};
}

template <class ACTION>
FAILINFO Caught(const ACTION& action) {
  try {
    action();
    return {};
  } catch (const FAILINFO& failure) {
    return failure;
  }
}

}  // namespace

TEST_CASE("the first record of the chain that has a text for the code gives it") {
  const struct {
    short code;
    WORD table;
    const char* text;
    DWORD value;
  } cases[] = {
      {-100, 700, "Erreur -100, pas ^C", 2}, {-200, 700, "Erreur -200, pas ^C", 2},
      {-201, 700, "^x^C à 100%", 11},        {12, 700, "", 6},
      {5, 710, "Erreur 5, pas ^C", 12},      {-9999, 700, "Erreur système -9999", 10},
  };
  for (const auto& c : cases) {
    CAPTURE(c.code);
    const LOOKUP found = LookUp(c.code, c.table);
    CHECK(found.Result == 0);
    CHECK(found.Text == c.text);
    CHECK(found.Value == c.value);
  }
  CHECK(LookUp(10, 700, "a.txt", 7).Text == "a.txt : ligne 7^");
  CHECK(LookUp(-3005, 700).Text == FAILINFO(DWORD{ERROR_ACCESS_DENIED}).GetMessageText());
}

TEST_CASE("a code without a record, and a chain that is broken or endless, give no text") {
  const struct {
    short code;
    WORD table;
  } cases[] = {{0, 700}, {1, 700}, {13, 700}, {14, 700}, {5, 799},
               {6, 710}, {5, 720}, {5, 730},  {5, 740}};
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    const LOOKUP found = LookUp(c.code, c.table);
    CHECK(found.Result == -1);
    CHECK(found.Text == "");
  }
}

TEST_CASE("a long text or argument is cut at 1023 characters") {
  const std::string text = LookUp(11, 700).Text;
  CHECK(text.size() == 1023);
  CHECK(text.starts_with("110123"));
  CHECK(LookUp(10, 700, std::string(2000, 'x').c_str(), 7).Text == std::string(1023, 'x'));
}

TEST_CASE("a number with a prefix that meets the end of the text is cut like any other") {
  // "Fichier %s, code %#x, ligne %#lX : %s"
  const std::string x1000(1000, 'x'), x993(993, 'x'), y(3000, 'y');
  const struct {
    const char* file;
    DWORD code;
    DWORD line;
    const char* rest;
    std::string expected;
  } cases[] = {
      {"a.txt", 0x1F, 0x2A, "b", "Fichier a.txt, code 0x1f, ligne 0X2A : b"},
      {"a", 0x1F, 0x12345678, y.c_str(),
       "Fichier a, code 0x1f, ligne 0X12345678 : " + y.substr(0, 982)},
      {x1000.c_str(), 0x12345678, 1, "b", "Fichier " + x1000 + ", code 0x123456"},
      {x993.c_str(), 0x1F, 0x12345678, y.c_str(), "Fichier " + x993 + ", code 0x1f, ligne 0X1"},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    const LOOKUP found = LookUp(15, 700, c.file, c.code, c.line, c.rest);
    CHECK(found.Result == 0);
    CHECK(found.Text == c.expected);
  }
  const CREGISTEREDMODULE sample(SampleModule());
  std::string text;
  CHECK(FormatErrorText(text, 15, 700, x993.c_str(), 0x1F, 0x12345678, y.c_str()) ==
        cases[3].expected);
}

TEST_CASE("a number with a prefix never takes the text beyond 1023 characters") {
  // The platform's formatter may write the last two characters of a cut number in its own way,
  // and may end the text with a NUL of its own after the digits of "%#d".
  const std::string tail(3000, 'y');
  for (size_t length = 980; length <= 1030; ++length) {
    CAPTURE(length);
    const std::string name(length, 'x');
    const LOOKUP cut = LookUp(15, 700, name.c_str(), 0x12345678, 0x12345678, tail.c_str());
    CHECK(cut.Text.size() == 1023);
    CHECK(cut.Text.starts_with(("Fichier " + name + ", code ").substr(0, 1021)));
    // "%#d %s, code %#x : %s"
    const LOOKUP decimal = LookUp(16, 700, 42, name.c_str(), 0x12345678, tail.c_str());
    CHECK(decimal.Result == 0);
    CHECK(decimal.Text.starts_with("42"));
  }
}

TEST_CASE("a raised failure carries its text, which comes before the tables") {
  const CREGISTEREDMODULE sample(SampleModule());
  std::string text;

  const FAILINFO plain = Caught([] { RaiseErrorText(nullptr, 10, 700, "a", 1); });
  CHECK(plain.GetCode() == 10);
  CHECK(plain.GetKind() == 3);
  CHECK(GetFailInfoText(text, plain, 700, "other", 0) == "a : ligne 1^");

  const FAILINFO withParam = Caught([] { RaiseErrorTextParam(nullptr, 10, 700, 42, "b", 2); });
  CHECK(withParam.GetKind() == 2);
  CHECK(withParam.GetParam() == 42);
  CHECK(GetFailInfoText(text, withParam, 700) == "b : ligne 2^");

  CHECK(GetFailInfoText(text, FAILINFO(10, 10), 700, "c", 3) == "c : ligne 3^");
  CHECK(FormatErrorText(text, static_cast<WORD>(-120), 700) == "Erreur -120, pas ^C");
  CHECK(FormatErrorText(text, 13, 700) == "");
  CHECK(RaisedCode([] { RaiseErrorText(nullptr, 13, 700); }) == 13);
  CHECK(RaisedCode([] { RaiseErrorText(nullptr, 0, 700); }) == 0);
}
