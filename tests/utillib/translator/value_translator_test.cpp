#include "utillib/translator/value_translator.h"

#include "tests/support/testing.h"
#include "utillib/translator/time_translators.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

struct CSTANDALONEVALIDATOR : CINPUTVALIDATOR {
  bool IsValidChar(char&) const override { return true; }
  bool ValidatePartial(std::string&, WORD&, WORD&) const override { return true; }
  bool IsComplete(std::string_view) const override { return true; }
};

struct CSTANDALONEFORMATTER : CVALUEFORMATTER {
  CVALUE Parse(std::string_view) const override { return {}; }
  std::string Format(const CVALUE&) const override { return {}; }
  std::string FormatEdit(const CVALUE&) const override { return {}; }
};

// Takes a reference through one interface, and releases everything through the other.
template <class OBJECT, class TAKER, class RELEASER>
void CheckCounting() {
  static bool destroyed;
  struct CWATCHED : OBJECT {
    ~CWATCHED() override { destroyed = true; }
  };
  const auto* const object = new CWATCHED;
  const TAKER* const taker = object;
  const RELEASER* const releaser = object;
  CHECK(taker->AddRef() == 2);
  CHECK(releaser->GetRefCount() == 2);
  CHECK(releaser->Release() == 2);
  REQUIRE(!destroyed);
  CHECK(releaser->Release() == 1);
  CHECK(destroyed);
}

}  // namespace

TEST_CASE("an object has one count, and goes with its last reference") {
  CheckCounting<CSTANDALONEVALIDATOR, IINPUTVALIDATOR, IINPUTVALIDATOR>();
  CheckCounting<CSTANDALONEFORMATTER, IVALUEFORMATTER, IVALUEFORMATTER>();
  CheckCounting<CVALUETRANSLATORTIME, IINPUTVALIDATOR, IVALUEFORMATTER>();
  CheckCounting<CVALUETRANSLATORTIME, IVALUEFORMATTER, IINPUTVALIDATOR>();
}
