/*
 * Checks how a singleton template builds, rebuilds and releases its instance. A service type
 * counts its constructor runs and can run a hook in the first one, which lets a test fail a
 * creation while a second thread waits for it. The count and the hook are static, so the fixture
 * destroys the instance and then zeroes the count before a test body starts.
 */
#include "corelib/object/singleton.h"

#include <utility>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "tests/support/faults.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

struct CSERVICE : CSINGLETON<CSERVICE, noautorelease> {
  CSERVICE() {
    ++Attempts;
    // The hook is cleared before it runs, so the constructor run of the thread that takes over
    // goes through without failing.
    if (auto* step = std::exchange(FirstAttempt, nullptr)) step();
  }

  static inline std::atomic<int> Attempts;
  static inline void (*FirstAttempt)();
};

struct CFRESHSERVICE {
  CFRESHSERVICE() {
    CSERVICE::DestroyInstance();
    CSERVICE::Attempts = 0;
  }
};

}  // namespace

TEST_CASE_FIXTURE(CFRESHSERVICE, "a singleton is built once, and anew after its deletion") {
  CSERVICE* first = CSERVICE::GetInstance();
  CHECK(CSERVICE::GetInstance() == first);
  CHECK(CSERVICE::Attempts == 1);
  delete first;
  CHECK(CSERVICE::GetInstance() != nullptr);
  CHECK(CSERVICE::Attempts == 2);
}

TEST_CASE_FIXTURE(CFRESHSERVICE, "a waiting thread takes over a creation that fails in any way") {
  // Static, because a lambda without captures is needed for a plain function pointer and can still
  // reach these.
  static void (*fail)();
  static HANDLE waiter;
  void (*const failures[])() = {[] { RaiseError(7); }, FaultInOwnCode};
  for (auto* failure : failures) {
    CSERVICE::DestroyInstance();
    CSERVICE::Attempts = 0;
    fail = failure;
    CSERVICE::FirstAttempt = [] {
      const auto use = [](void*) WINAPI -> DWORD { return CSERVICE::GetInstance() != nullptr; };
      waiter = CreateThread(nullptr, 0, use, nullptr, 0, nullptr);
      // The timeout shows the waiter blocked in GetInstance while this constructor is still
      // running.
      CHECK(WaitForSingleObject(waiter, 100) == WAIT_TIMEOUT);
      fail();
    };

    CHECK(Guard([] { CSERVICE::GetInstance(); }).Failed());
    REQUIRE(WaitForSingleObject(waiter, 30000) == WAIT_OBJECT_0);
    DWORD gotInstance = 0;
    GetExitCodeThread(waiter, &gotInstance);
    CloseHandle(waiter);
    CHECK(gotInstance == 1);
    // One attempt failed here and the other succeeded in the waiter.
    CHECK(CSERVICE::Attempts == 2);
  }
}

TEST_CASE("only an autorelease instance is deleted at exit") {
  struct CRELEASED : CSINGLETON<CRELEASED, autorelease> {};
  struct CKEPT : CSINGLETON<CKEPT, noautorelease> {};
  // Registered first, so it runs last. By then only the exit code can report.
  std::atexit([] {
    if (CRELEASED::Instance || !CKEPT::Instance) ExitProcess(1);
  });
  CHECK(CRELEASED::GetInstance());
  CHECK(CKEPT::GetInstance());
}
