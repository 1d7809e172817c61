#include "corelib/value/value.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "corelib/object/share_ptr.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

constexpr GUID kGuid = {4000000000, 2, 3, {1, 2, 3, 4, 5, 6, 0x7A, 0xFF}};
constexpr CDATE kDate(15, 3, 2023);
constexpr CDATETIME kMoment(kDate, CTIME::MAXTIME);

// An object that keeps a value alive.
struct CBOX : CSHAREOBJECT {
  explicit CBOX(const CVALUE& content) : Content(content) {}
  ~CBOX() override { Content.Reset(); }

  CVALUE Content;
};

// One value of each kind, in the order of their codes.
std::vector<CVALUE> EveryKind() {
  return {CVALUE(),
          CVALUE(short{-1}),
          CVALUE(WORD{65535}),
          CVALUE(-1L),
          CVALUE(0xFFFFFFFFUL),
          CVALUE(kDate),
          CVALUE(CTIMESPAN(-60)),
          CVALUE("abc"),
          CVALUE(1.5F),
          CVALUE(2.5),
          CVALUE(kMoment),
          CVALUE(BOOL{-1}),
          CVALUE(MakeSharePtr<CSHAREOBJECT>().Get()),
          CVALUE(kGuid)};
}

std::string Dump(const CVALUE& value) {
  std::ostringstream stream;
  stream << value;
  return stream.str();
}

}  // namespace

TEST_CASE("each getter reads its own kinds and raises for the others") {
  const struct {
    std::function<bool(const CVALUE&)> readsBack;
    VALUETYPE type;
    size_t size;
  } cases[] = {
      {[](auto& v) { return v.GetShort() == -1 && v == short{-1}; }, VALUETYPESHORT, 2},
      {[](auto& v) { return v.GetUShort() == 65535 && v == WORD{65535}; }, VALUETYPEUSHORT, 2},
      {[](auto& v) { return v.GetLong() == -1 && -1L == v; }, VALUETYPELONG, 4},
      {[](auto& v) { return v.GetULong() == ~0UL && v == ~0UL; }, VALUETYPEULONG, 4},
      {[](auto& v) { return v.GetDate() == kDate && v == kDate; }, VALUETYPEDATE, 6},
      {[](auto& v) { return v.GetTimeSpan() == CTIMESPAN(-60); }, VALUETYPETIME, 4},
      {[](auto& v) { return v.GetString() == "abc" && v == "abc"; }, VALUETYPESTRING, 4},
      {[](auto& v) { return v.GetFloat() == 1.5F && v == 1.5F; }, VALUETYPEFLOAT, 4},
      {[](auto& v) { return v.GetDouble() == 2.5 && v == 2.5; }, VALUETYPEDOUBLE, 8},
      {[](auto& v) { return v.GetDateTime() == kMoment; }, VALUETYPEDATETIME, 10},
      {[](auto& v) { return v.GetBool() == -1; }, VALUETYPEBOOL, 4},
      {[](auto& v) { return v.GetObject()->GetRefCount() == 1; }, VALUETYPEOBJECT, 4},
      {[](auto& v) { return v.GetGuid() == kGuid && v == kGuid; }, VALUETYPEGUID, 16},
  };
  const std::vector<CVALUE> values = EveryKind();
  for (const auto& c : cases) {
    CAPTURE(c.type);
    CHECK(values[c.type].GetSize() == c.size);
    for (const CVALUE& value : values) {
      CAPTURE(value);
      if (value.GetType() == c.type || (c.type == VALUETYPEDATE && value == CVALUE(kMoment))) {
        CHECK(c.readsBack(value));
      } else {
        CHECK(RaisedCode([&] { c.readsBack(value); }) == kErrorWrongValueType);
      }
    }
  }
  CHECK(RaisedCode([] { CVALUE::NULLVALUE.GetSize(); }) == kErrorWrongValueType);
  CHECK(RaisedCode([] { CVALUE::NULLVALUE.GetDataPtr(); }) == kErrorWrongValueType);
}

TEST_CASE("any kind can be assigned over any other, and equals no other") {
  const std::vector<CVALUE> values = EveryKind();
  for (const CVALUE& before : values) {
    for (const CVALUE& after : values) {
      CHECK((before == after) == (&before == &after));
      CVALUE value = before;
      CHECK((value = after) == after);
    }
  }
  CHECK(values[VALUETYPEOBJECT].GetObject()->GetRefCount() == 1);
}

TEST_CASE("comparisons convert nothing but a date-time into its parts") {
  CHECK(CVALUE(5L) != 5UL);
  CHECK(CVALUE(5L) != short{5});
  CHECK(CVALUE(0.0F) != 0.0);
  CHECK(CVALUE("abc") != "ABC");
  CHECK(CVALUE("abc") != CVALUE("abcd"));
  CHECK(CVALUE(NAN) != NAN);
  CHECK(CVALUE(NAN) == CVALUE(NAN));
  CHECK(CVALUE(MakeSharePtr<CSHAREOBJECT>().Get()) != CVALUE(MakeSharePtr<CSHAREOBJECT>().Get()));
  CHECK(CVALUE(CTIMESPAN(-60)) == CTIME(23, 59, 0));
  CHECK(CVALUE(kMoment) == CTIME::MAXTIME);
  CHECK(CVALUE(kMoment) != CTIMESPAN(23, 59, 59));
  CHECK(CVALUE(kMoment) != CVALUE(CDATETIME(kDate, CTIME::MAXTIME - 65536)));
}

TEST_CASE("without data a value takes the zero of its kind") {
  for (CVALUE value : EveryKind()) {
    const CVALUE original = value;
    value.SetType(value.GetType());
    CHECK(value == original);
    value.Reset();
    CHECK(value == CVALUE(original.GetType(), nullptr));
    CHECK((value == original) == original.IsNull());
  }
  CVALUE value("abc");
  value.SetType(VALUETYPELONG);
  CHECK(value == 0L);
  value.SetType(VALUETYPEDATE);
  CHECK(value == CDATE::NULLDATE);
  value.SetType(VALUETYPESTRING);
  CHECK(value == "");
}

TEST_CASE("a text of the same length takes the place of the old one") {
  CVALUE value("abc");
  const void* const block = value.GetDataPtr();
  value = "xyz";
  CHECK(value.GetDataPtr() == block);
  CHECK(value == "xyz");
}

TEST_CASE("a value can be assigned what it owns itself") {
  CVALUE value("a longer text");
  value = value.GetStringPtr();
  value = value.GetStringPtr() + 2;
  CHECK(value == "longer text");

  for (const CVALUE& content : EveryKind()) {
    value = MakeSharePtr<CBOX>(content).Get();
    value = value.GetObject();
    REQUIRE(value.GetObject()->GetRefCount() == 1);
    value = static_cast<CBOX*>(value.GetObject())->Content;
    CHECK(value == content);
  }
}

TEST_CASE("a failed assignment keeps the old datum") {
  CVALUE value("abc");
  CHECK(RaisedCode([&] { value.SetType(VALUETYPE{14}); }) == kErrorWrongValueType);
  CHECK(value == "abc");
}

TEST_CASE("the dump names the kind and shows the datum") {
  const std::string expected[] = {
      "VALUETYPEUNKNOWN,Null",
      "VALUETYPESHORT,-1",
      "VALUETYPEUSHORT,65535",
      "VALUETYPELONG,-1",
      "VALUETYPEULONG,4294967295",
      "VALUETYPEDATE,15032023",
      "VALUETYPETIME,CTIME = 23:59:00CTIMESPAN = CTIMESPAN(0,0,-1,0)",
      "VALUETYPESTRING,abc",
      "VALUETYPEFLOAT,1.5",
      "VALUETYPEDOUBLE,2.5",
      "VALUETYPEDATETIME," + kMoment.ToIsoText(),
      "VALUETYPEBOOL,-1",
      ",",
      "VALUETYPEGUID,{4000000000-2-3-0102030405067AFF}",
  };
  for (const CVALUE& value : EveryKind()) {
    CHECK(Dump(value) == "CVALUE(" + expected[value.GetType()] + ")");
  }
}
