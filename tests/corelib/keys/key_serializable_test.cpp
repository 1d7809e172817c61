#include "corelib/keys/key_serializable.h"

#include <functional>
#include <optional>
#include <utility>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "tests/support/faults.h"
#include "tests/support/live_blocks.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

// Notes its calls. It never looks at the store, so the tests pass none.
struct CCHILD : CKEYSERIALIZABLE {
  CCHILD(std::string name, std::string& log) : Name(std::move(name)), Log(log) {}

  void Read(CKEYREADER*) override {
    Log += "read" + Name + " ";
    OnRead();
  }
  void Write(CKEYWRITER*) override { Log += "write" + Name + " "; }
  void AfterRead() override { Log += "after" + Name + " "; }

  std::string Name;
  std::string& Log;
  std::function<void()> OnRead = [] {};
};

struct CFAMILY {
  CFAMILY() {
    for (CCHILD* child : {&A, &B, &C}) Collection.Add(child);
  }

  std::string Log;
  CCHILD A{"A", Log}, B{"B", Log}, C{"C", Log};
  CKEYSERIALIZABLECOL Collection;
};

}  // namespace

TEST_CASE_FIXTURE(CFAMILY, "a collection serves each child once, in the order they were added") {
  Collection.Add(&A);
  Collection.Add(nullptr);
  Collection.Remove(&B);
  Collection.Remove(&B);
  Collection.Add(&B);
  Collection.Save(nullptr);
  Collection.Load(nullptr);
  CHECK(Log == "writeA writeC writeB readA afterA readC afterC readB afterB ");
}

TEST_CASE_FIXTURE(CFAMILY, "loading stops at the child that raises, before its AfterRead") {
  B.OnRead = [] { Raise(kErrorOutOfRange); };
  CHECK(RaisedCode([&] { Collection.Load(nullptr); }) == kErrorOutOfRange);
  CHECK(Log == "readA afterA readB ");
}

TEST_CASE_FIXTURE(CFAMILY, "a child may change the collection while it is loaded") {
  CCHILD late("D", Log);
  A.OnRead = [&] {
    Collection.Add(&late);
    Collection.Remove(&A);
    Collection.Remove(&C);
  };
  Collection.Load(nullptr);
  Collection.Save(nullptr);
  CHECK(Log == "readA afterA readB afterB writeB writeD ");
}

TEST_CASE_FIXTURE(CFAMILY, "a child added while the children are loaded waits, wherever it lives") {
  // The slot holds its child in place, so that a new one has the address of the one before.
  std::optional<CCHILD> slot(std::in_place, "X", Log);
  Collection.Add(&*slot);
  const auto replace = [&] {
    Collection.Remove(&*slot);
    slot.emplace("Y", Log);
    Collection.Add(&*slot);
  };
  const auto readd = [&] {
    Collection.Remove(&B);
    Collection.Add(&B);
  };
  const struct {
    std::string name;
    std::function<void()> change;
    std::string expected;
  } cases[] = {
      {"a new child where a destroyed one was", replace,
       "readA afterA readB afterB readC afterC | readA afterA readB afterB readC afterC readY "
       "afterY "},
      {"a child removed and added again", readd,
       "readA afterA readC afterC readY afterY | readA afterA readC afterC readY afterY readB "
       "afterB "},
  };
  for (const auto& c : cases) {
    CAPTURE(c.name);
    Log.clear();
    bool changed = false;
    A.OnRead = [&] {
      if (!std::exchange(changed, true)) c.change();
    };
    Collection.Load(nullptr);
    Log += "| ";
    Collection.Load(nullptr);
    A.OnRead = [] {};
    CHECK(Log == c.expected);
  }
  Collection.Remove(&*slot);
}

TEST_CASE("a child's fault leaves none of the collection's memory behind") {
  struct CFAULTINGCHILD : CKEYSERIALIZABLE {
    explicit CFAULTINGCHILD(void (*fault)()) : Fault(fault) {}
    void Read(CKEYREADER*) override { Fault(); }
    void Write(CKEYWRITER*) override { Fault(); }
    void AfterRead() override {}
    void (*Fault)();
  };
  struct CQUIETCHILD : CKEYSERIALIZABLE {
    void Read(CKEYREADER*) override {}
    void Write(CKEYWRITER*) override {}
    void AfterRead() override {}
  };
  for (auto* fault : {FaultInOwnCode, RaiseAccessViolation}) {
    CAPTURE(fault == RaiseAccessViolation);
    // Under an emulator a real fault may arrive with another code than on Windows.
    const short faultCode = Guard(fault).GetCode();
    REQUIRE(faultCode != 0);
    CQUIETCHILD quiet;
    CFAULTINGCHILD faulting(fault);
    CKEYSERIALIZABLECOL collection;
    collection.Add(&quiet);
    collection.Add(&faulting);
    bool failed = true;
    const long left = BlocksLeftBy(2000, [&] {
      failed &= Guard([&] { collection.Load(nullptr); }).GetCode() == faultCode;
      failed &= Guard([&] { collection.Save(nullptr); }).GetCode() == faultCode;
    });
    CHECK(left == 0);
    CHECK(failed);
  }
}
