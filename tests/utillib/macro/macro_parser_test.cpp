#include "utillib/macro/macro_parser.h"

#include "tests/support/descriptions.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

struct CCUSTOMER {
  CCUSTOMER() {
    Value("Name")->SetElement<std::string>("Alpha", 1);
    Value("Tags")->SetCount(2);
    Child(Value("Addr"), "Town", 2)->SetElement<std::string>("$(Name)", 1);
    Child(Child(Value("Addr"), "Floor", 2), "Door", 3)->SetElement(42L, 2);
  }

  CPROPERTYVALUE* Value(const char* name) { return Values->GetValue(Set->GetProperty(name)); }

  // The result, or the code of the failure.
  std::string Expand(std::string_view text) {
    CMACROPROPERTYEVAL macros(text, &Solver, &Evaluator);
    const short code = RaisedCode([&] { macros.Evaluate(); });
    return code == 0 ? macros.GetResult() : "failure " + std::to_string(code);
  }

  CSHAREPTR<CPROPERTYSET> Set =
      DescribeSet({Field("Name", PROPERTYTYPESTRING), Field("Tags", PROPERTYTYPELONG, kVariable),
                   Field("Nothing", PROPERTYTYPELONG, 0),
                   Record("Addr", 2,
                          {Field("Town", PROPERTYTYPESTRING),
                           Record("Floor", 3, {Field("Door", PROPERTYTYPELONG, 2)})})});
  CSHAREPTR<CPROPERTYVALUESET> Values = Set->CreateValueSet();
  CPROPERTYSOLVERSET Solver{Set};
  CPROPERTYEVALUATORSET Evaluator{Values};
};

}  // namespace

TEST_CASE_FIXTURE(CCUSTOMER, "macros give the text of the element that their path names") {
  const struct {
    std::string source;
    std::string expected;
  } cases[] = {
      {"Hello $(Name)!", "Hello Alpha!"},
      {"$( name )$(NAME[0])$(Name[1])", "AlphaAlphaAlpha"},
      {"$(Addr[2].Town)", "$(Name)"},
      {"$(Addr[2].Floor[3].Door[2])", "42"},
      {"$(Addr.Floor[3].Door[2])$(Addr[2].Floor.Door[2])$(Addr[2].Floor[3].Door)", "000"},
      {"$(Addr[2].Floor[3])", "{[0,42]}"},
      {R"(\$(Name))", "$(Name)"},
      {R"(\\$(Name))", R"(\Alpha)"},
      {R"(a\nb\)", R"(a\nb)"},
      {"Cost $5 x$", "Cost 5 x"},
      {"$$(Name)", "Alpha"},
      {"$()", ")"},
      {"ab$(Name", "ab"},
      {"ab$(", "ab"},
      {"$(Other)", "failure 950"},
      {"$(Name[2])", "failure 950"},
      {"$(Name[4294967295])", "failure 950"},
      {"$(Tags[2])", "failure 950"},
      {"$(Name.Town)", "failure 950"},
      {"$(Addr[3].Town)", "failure 950"},
      {"$(Addr.Street)", "failure 950"},
      {"$(Name.)", "failure 951"},
      {"$($(Name))", "failure 951"},
      {"$(Nothing)", "failure -121"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.source);
    CHECK(Expand(c.source) == c.expected);
  }
}

TEST_CASE_FIXTURE(CCUSTOMER, "parsing alone solves the macros and writes none") {
  CMACROPROPERTYEVAL macros("a$(Name)b$(Addr[2].Town)", &Solver, &Evaluator);
  macros.Evaluate();
  macros.Parse();
  CHECK(macros.GetResult() == "ab");
  REQUIRE(macros.GetPath().size() == 2);
  CHECK(macros.GetPath()[0].Index == 2);
  CHECK(RaisedCode([&] { CMACROPROPERTYPARSER("$(Other)", &Solver).Parse(); }) == 950);
}

TEST_CASE_FIXTURE(CCUSTOMER, "a macro that has a description but no value vanishes") {
  Set->GetProperty("Addr")->AsComposite()->AddChild(Describe(Field("Late", PROPERTYTYPELONG), 9));
  CHECK(Expand("a$(Addr.Late)b") == "ab");
}
