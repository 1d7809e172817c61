#include <cstring>
#include <ostream>
#include <string_view>

#include "corelib/value/value.h"
#include "tests/support/testing.h"

#include <comdef.h>

using namespace QzCore;
using namespace std::string_view_literals;

namespace {

template <class CONTENT>
VARIANT MakeVariant(VARTYPE type, CONTENT content) {
  VARIANT variant = {};
  V_VT(&variant) = type;
  std::memcpy(&V_I8(&variant), &content, sizeof content);
  return variant;
}

_variant_t MakeText(std::wstring_view text) {
  VARIANT variant = MakeVariant(VT_BSTR, SysAllocStringLen(text.data(), text.size()));
  return {variant, false};
}

_variant_t MakeDecimal(double number) {
  _variant_t variant(number);
  variant.ChangeType(VT_DECIMAL);
  return variant;
}

}  // namespace

TEST_CASE("variants become values") {
  const _variant_t accented = MakeText(L"é€"), cut = MakeText(L"ab\0cd"sv);
  const struct {
    VARIANT variant;
    CVALUE expected;
  } cases[] = {
      {MakeVariant(VT_EMPTY, 0), CVALUE()},
      {MakeVariant(VT_NULL, 0), CVALUE()},
      {MakeVariant(VT_I2, -2), CVALUE(short{-2})},
      {MakeVariant(VT_UI2, 65535), CVALUE(WORD{65535})},
      {MakeVariant(VT_I4, -70000), CVALUE(-70000L)},
      {MakeVariant(VT_INT, 1), CVALUE(1L)},
      {MakeVariant(VT_UI4, ~0UL), CVALUE(~0UL)},
      {MakeVariant(VT_R4, 1.5F), CVALUE(1.5F)},
      {MakeVariant(VT_R8, 0.1), CVALUE(0.1)},
      {MakeVariant(VT_I8, -5000000000LL), CVALUE(-5e9)},
      {MakeDecimal(12.25), CVALUE(12.25)},
      {MakeVariant(VT_DATE, 45000.75), CVALUE(CDATE(15, 3, 2023))},
      {MakeVariant(VT_DATE, 0.0), CVALUE(CDATE::NULLDATE)},
      {accented, CVALUE("é€")},
      {cut, CVALUE("ab")},
      {MakeVariant(VT_BSTR, nullptr), CVALUE("")},
      {MakeVariant(VT_LPSTR, "abc"), CVALUE("abc")},
      {MakeVariant(VT_LPSTR, nullptr), CVALUE("")},
  };
  for (const auto& c : cases) {
    CAPTURE(V_VT(&c.variant));
    CHECK(CVALUE(c.variant) == c.expected);
  }
}

TEST_CASE("a variant that cannot be read raises and leaves the value as it was") {
  CVALUE value("kept");
  for (const int type : std::initializer_list<int>{VT_BOOL, VT_CY, VT_UI1, VT_I4 | VT_BYREF}) {
    CHECK(RaisedCode([&] { value = MakeVariant(type, 0); }) == kErrorWrongValueType);
  }
  CHECK(RaisedCode([&] { value = MakeVariant(VT_LPSTR, 16); }) != 0);  // a wild pointer
  CHECK(value == "kept");
  CHECK((value = MakeVariant(VT_LPSTR, value.GetStringPtr() + 1)) == "ept");
}

TEST_CASE("values become variants, and equal them") {
  const struct {
    CVALUE value;
    _variant_t expected;
  } cases[] = {
      {CVALUE(short{-2}), MakeVariant(VT_I2, -2)},
      {CVALUE(WORD{65535}), MakeVariant(VT_UI2, 65535)},
      {CVALUE(-70000L), MakeVariant(VT_I4, -70000)},
      {CVALUE(~0UL), MakeVariant(VT_UI4, ~0UL)},
      {CVALUE::TRUEVALUE, MakeVariant(VT_INT, 1)},
      {CVALUE(1.5F), MakeVariant(VT_R4, 1.5F)},
      {CVALUE(0.1), MakeVariant(VT_R8, 0.1)},
      {CVALUE(CDATE(15, 3, 2023)), MakeVariant(VT_DATE, 45000.0)},
      {CVALUE(CTIMESPAN(36, 0, 0)), MakeVariant(VT_R8, 0.5)},
      {CVALUE(CDATETIME(15, 3, 2023, 18, 0, 0)), MakeVariant(VT_R8, 45000.75)},
      {CVALUE("é€"), MakeText(L"é€")},
  };
  for (const auto& c : cases) {
    CAPTURE(c.value);
    VARIANT made = c.value.GetVariant();
    CHECK((_variant_t(made, false) == c.expected));
    for (const auto& other : cases) CHECK((c.value == other.expected) == (&c == &other));
  }
  CHECK((MakeVariant(VT_BSTR, nullptr) == CVALUE("")));
  CHECK((CVALUE("ab") != MakeText(L"ab\0cd"sv)));
}

TEST_CASE("a date outside the years of OLE dates goes out as 0.0, and none comes back") {
  const CDATE fifty(15, 6, 50);
  for (const CVALUE& value :
       {CVALUE(fifty), CVALUE(CDATE(1, 1, 0)), CVALUE(CDATE(0, 1, 100)),
        CVALUE(CDATETIME(fifty, {12, 0, 0})), CVALUE(CDATE(15, -1188, 100)),
        CVALUE(CDATETIME(15, -1188, 100, 12, 0, 0)), CVALUE(CDATETIME(31, 12, 9999, 24, 0, 0))}) {
    CAPTURE(value);
    VARIANT made = value.GetVariant();
    CHECK(V_R8(&made) == 0.0);
  }
  // Inside them, fields out of range run on.
  const struct {
    CVALUE value;
    double expected;
  } runOn[] = {
      {CVALUE(CDATE(31, 11, 2005)), 38687.0},
      {CVALUE(CDATETIME(31, 12, 2005, 24, 0, 0)), 38718.0},
      {CVALUE(CDATETIME(31, 11, 2005, 12, 0, 0)), 38687.5},
  };
  for (const auto& c : runOn) {
    CAPTURE(c.value);
    VARIANT made = c.value.GetVariant();
    CHECK(V_R8(&made) == c.expected);
  }
  CHECK(CVALUE(MakeVariant(VT_DATE, -657435.5)) == CVALUE(CDATE::NULLDATE));
  CHECK(CVALUE(MakeVariant(VT_DATE, -657434.5)) == CVALUE(CDATE(1, 1, 100)));
}

TEST_CASE("a kind without a variant raises, and equals none") {
  for (const VALUETYPE type : {VALUETYPEUNKNOWN, VALUETYPEOBJECT, VALUETYPEGUID}) {
    const CVALUE value(type, nullptr);
    VARIANT out = MakeVariant(VT_I4, 7);
    CHECK(RaisedCode([&] { value.ToVariant(&out); }) == kErrorWrongValueType);
    CHECK(CVALUE(out) == 7L);
    CHECK((value != MakeVariant(VT_EMPTY, 0)));
  }
}
