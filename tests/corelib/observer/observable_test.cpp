/*
 * Checks which observers a notification reaches when attach and detach requests arrive before it,
 * during it or in a nested one. A scene turns a string of letters into requests, sends a message
 * and records the letter of each observer called. The first callback of a walk can run an action,
 * and that is how requests, nested sends and failures get into the middle of a notification. A
 * last case covers a saved value that is restored when a raise leaves its scope.
 */
#include "corelib/observer/observable.h"

#include <functional>
#include <string_view>
#include <utility>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/observer/value_saver.h"
#include "tests/support/faults.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

struct CMESSAGE : COBSERVABLEMSG {
  CMESSAGE() : COBSERVABLEMSG(7) {}
};

// An observable and the observers A to D, whose addresses ascend.
class CSCENE : public COBSERVABLE {
 public:
  // A capital attaches that observer, a small letter detaches it.
  void Request(std::string_view requests) {
    // Capitals sort before small letters in ASCII, so "bD" detaches Cast[1] and then attaches
    // Cast[3].
    for (const char c : requests) c < 'a' ? Attach(&Cast[c - 'A']) : Detach(&Cast[c - 'a']);
  }

  // Notifies, runs `inFirstCall` from the first callback, and tells who was called.
  std::string Walk(std::function<void()> inFirstCall = {}) {
    Action = std::move(inFirstCall);
    Called.clear();
    Send();
    return Called;
  }

  void Send() {
    CMESSAGE message;
    Notify(&message);
  }

 private:
  struct CMEMBER : COBSERVER {
    void OnNotify(COBSERVABLE* source, COBSERVABLEMSG* message) override {
      CHECK(message->GetCode() == 7);
      auto& scene = dynamic_cast<CSCENE&>(*source);
      // The position in Cast gives the letter, so the third member adds 'C'.
      scene.Called += static_cast<char>('A' + (this - scene.Cast));
      // The action is taken out before it runs; otherwise a Send inside it would start it again
      // without end.
      if (const auto action = std::exchange(scene.Action, nullptr)) action();
    }
  };

  CMEMBER Cast[4];
  std::function<void()> Action;
  std::string Called;
};

}  // namespace

TEST_CASE("requests act at once outside a notification, and after it inside one") {
  // An observer attached twice is called twice, and a detach takes away its first entry: "ABAad"
  // leaves "BA". Requests made during a walk are added by address, so "DCB" ends as "ABCD". With
  // "ABB", one "b" silences both entries for the rest of the walk but removes just one afterwards.
  const struct {
    const char* before;
    const char* during;
    const char* firstWalk;
    const char* secondWalk;
  } cases[] = {
      {"CAB", "", "CAB", "CAB"}, {"ABA", "", "ABA", "ABA"},   {"ABAad", "", "BA", "BA"},
      {"AB", "a", "AB", "B"},    {"AB", "b", "A", "A"},       {"A", "DCB", "A", "ABCD"},
      {"A", "Bb", "A", "A"},     {"ABC", "bB", "ABC", "ABC"}, {"A", "BB", "A", "A"},
      {"AB", "bb", "A", "A"},    {"AB", "bbB", "AB", "AB"},   {"ABB", "b", "A", "AB"},
      {"ABB", "bb", "A", "A"},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    CSCENE scene;
    scene.Request(c.before);
    CHECK(scene.Walk([&] { scene.Request(c.during); }) == c.firstWalk);
    CHECK(scene.Walk() == c.secondWalk);
  }
}

TEST_CASE("a nested notification leaves the requests to the outermost one") {
  CSCENE scene;
  scene.Request("ABC");
  // The outer walk calls A, whose action sends again: A and C are called, B is skipped and D is
  // not in yet. Then the outer walk goes on to C, which makes "AACC".
  CHECK(scene.Walk([&] {
    scene.Request("bD");
    scene.Send();
  }) == "AACC");
  CHECK(scene.Walk() == "ACD");
}

TEST_CASE("the requests take effect when a callback raises or faults") {
  // The plus turns the lambda into a function pointer, so that both list elements have one type.
  for (const auto fail : {+[] { Raise(5); }, RaiseAccessViolation}) {
    CSCENE scene;
    scene.Request("AB");
    CHECK(Guard([&] {
            scene.Walk([&] {
              scene.Request("bC");
              fail();
            });
          }).Failed());
    // D would be missing from the next walk if the failure had left the scene in its notifying
    // state.
    scene.Request("D");
    CHECK(scene.Walk() == "ACD");
  }
}

TEST_CASE("a saved value comes back after a failure") {
  long flag = 3;
  RaisedCode([&] {
    const CVALUESAVER saver(&flag);
    flag = 1;
    Raise(5);
  });
  CHECK(flag == 3);
}
