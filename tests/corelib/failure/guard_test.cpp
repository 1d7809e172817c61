#include "corelib/failure/guard.h"

#include <comdef.h>

#include <cstring>
#include <exception>
#include <ios>
#include <stdexcept>
#include <typeinfo>

#include "corelib/failure/raise.h"
#include "corelib/platform/structured_exception.h"
#include "tests/support/faults.h"
#include "tests/support/live_blocks.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

DWORD HandlerChainHead() { return __readfsdword(0); }

// A host's own __except, which lets the program go on after RaiseException.
class CHOSTFRAME : CSEHFRAME {
 public:
  CHOSTFRAME() : CSEHFRAME(&OnException) {}

  volatile DWORD Seen = 0;

 private:
  static EXCEPTION_DISPOSITION OnException(EXCEPTION_RECORD* record, CSEHFRAME* frame, CONTEXT*,
                                           void*) {
    static_cast<CHOSTFRAME*>(frame)->Seen = record->ExceptionCode;
    return ExceptionContinueExecution;
  }
};

constexpr int kFaultedCalls = 2000;

char* volatile leakedBlock;

// The fault that the bodies below end in, and the code that a guard gives it. Under an emulator a
// real fault may arrive with another exception code than on Windows, so the code is taken from a
// guard of the fault alone.
void (*Fault)();
short FaultCode;

void SetFault(void (*fault)()) {
  Fault = fault;
  FaultCode = Guard(fault).GetCode();
  REQUIRE(FaultCode != 0);
}

struct CFAULTING {
  ~CFAULTING() { Fault(); }
};

// A block for the record, one for its text.
void RaiseWithOwnText() { RaiseWithText(7, "abandoned"); }

// Raises and catches while another exception may be unwound, and faults in between.
struct CRAISINGINSIDE {
  ~CRAISINGINSIDE() {
    try {
      const CFAULTING local;
      RaiseWithOwnText();
    } catch (const FAILINFO&) {
    }
  }
};

// Writes into the frame that catches it when it is destroyed, which that frame outlives.
constexpr size_t kScribbled = 512;
struct CSCRIBBLER {
  char* Frame;
  ~CSCRIBBLER() { std::memset(Frame, 0x5A, kScribbled); }
};

bool HasText(const FAILINFO& failure, const char* text) {
  return failure.GetMessageText() && std::strcmp(failure.GetMessageText(), text) == 0;
}

}  // namespace

TEST_CASE("the guard gives each kind of failure its code") {
  const struct {
    void (*body)();
    short code;
  } cases[] = {
      {[] {}, 0},
      {[] { RaiseError(-121); }, -121},
      {[] { throw std::bad_array_new_length(); }, -100},
      {[] { throw std::bad_exception(); }, 120},
      {[] { throw std::bad_cast(); }, 121},
      {[] { throw std::bad_typeid(); }, 123},
      {[] { throw std::ios_base::failure(""); }, 124},
      {[] { throw std::range_error(""); }, 125},
      {[] { throw std::overflow_error(""); }, 126},
      {[] { throw std::underflow_error(""); }, 127},
      {[] { throw std::runtime_error(""); }, 128},
      {[] { throw std::length_error(""); }, 129},
      {[] { throw std::domain_error(""); }, 130},
      {[] { throw std::out_of_range(""); }, 131},
      {[] { throw std::invalid_argument(""); }, 132},
      {[] { throw std::logic_error(""); }, 133},
      {[] { throw std::exception(); }, 134},
      {[] { throw _com_error(E_ACCESSDENIED); }, -3005},
      {RaiseAccessViolation, -3005},
      // None of these may pass for a success.
      {[] { RaiseException(0xE000F448, 0, 0, nullptr); }, -3000},
      {[] { RaiseSystemError(0xF448); }, -3000},
      {[] { SetLastError(0xF448), RaiseLastError(0); }, -3000},
      {[] { throw FAILINFO(); }, 1},
  };
  const DWORD chain = HandlerChainHead();
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    CHECK(Guard(c.body).GetCode() == c.code);
    CHECK(HandlerChainHead() == chain);
  }
}

TEST_CASE("a fault ends the innermost guard only, again and again") {
  const DWORD chain = HandlerChainHead();
  for (auto* fault : {FaultInOwnCode, FaultInSystemLibrary, RaiseAccessViolation}) {
    int innerFailures = 0;
    const FAILINFO outer = Guard([&] {
      for (int i = 0; i < 3; ++i) innerFailures += Guard(fault).Failed();
      fault();
    });
    CHECK(innerFailures == 3);
    CHECK(outer.Failed());
    CHECK(outer.GetSystemError() >= 0xC0000000);
    CHECK(HandlerChainHead() == chain);
  }
}

TEST_CASE("a fault that cuts a C++ exception short leaves the caller's own in place") {
  struct CFAULTING {
    ~CFAULTING() { RaiseAccessViolation(); }
  };
  void (*const bodies[])() = {
      [] {
        try {
          RaiseError(2);
        } catch (const FAILINFO&) {
          RaiseAccessViolation();
        }
      },
      [] {
        const CFAULTING local;
        RaiseError(2);
      },
  };
  for (auto* body : bodies) {
    const FAILINFO rethrown = Guard([&] {
      try {
        RaiseError(1);
      } catch (const FAILINFO&) {
        CHECK(Guard(body).GetCode() == -3005);
        throw;
      }
    });
    CHECK(rethrown.GetCode() == 1);
    CHECK(std::uncaught_exceptions() == 0);
  }
}

// Windows ends the process at a fault when they do not; Wine does not look.
TEST_CASE("the records of nested guards rise through the stack") {
  const DWORD outside = HandlerChainHead();
  const auto walk = [&] {
    for (DWORD record = HandlerChainHead(); record != outside;) {
      const DWORD next = *reinterpret_cast<const DWORD*>(record);
      CHECK(record % 4 == 0);
      REQUIRE(next >= record + 8);
      record = next;
    }
  };
  Guard([&] { TryFinally([&] { Guard(walk); }, [] {}); });
}

TEST_CASE("other exception types pass, and the previous translator is back afterwards") {
  CSETRANSLATORGUARD previous([](unsigned int, EXCEPTION_POINTERS* pointers) {
    throw pointers->ExceptionRecord->ExceptionCode;
  });
  const auto body = [] {
    CHECK(Guard(&RaiseAccessViolation).GetCode() == -3005);
    CHECK_THROWS_AS(Guard([] { throw 'x'; }), char);
    RaiseAccessViolation();
  };
  CHECK_THROWS_AS(previous.Run(body), DWORD);
}

TEST_CASE("an exception outside any guard reaches the host's handler") {
  CHOSTFRAME host;
  CHECK(Guard(&RaiseAccessViolation).Failed());
  CHECK(host.Seen == 0);
  RaiseException(0xE0001234, 0, 0, nullptr);
  CHECK(host.Seen == 0xE0001234);
}

TEST_CASE("TryFinally cleans up once, however the body ends") {
  void (*const bodies[])() = {[] {}, [] { RaiseError(5); }, FaultInOwnCode};
  for (auto* body : bodies) {
    int cleanups = 0;
    Guard([&] { TryFinally(body, [&] { ++cleanups; }); });
    CHECK(cleanups == 1);
  }
}

TEST_CASE("a fault frees the C++ exceptions that it cuts short") {
  // The counter sees a block that is not given back.
  CHECK(BlocksLeftBy(3, [] { leakedBlock = new char; }) == 3);

  // An exception that outlives the guard, and whose copies inside it are cut short.
  static std::exception_ptr kept;
  void (*const bodies[])() = {
      // in a handler
      [] {
        try {
          RaiseWithOwnText();
        } catch (const FAILINFO&) {
          Fault();
        }
      },
      // in a destructor during the unwinding
      [] {
        const CFAULTING local;
        RaiseWithOwnText();
      },
      // in a handler of the same exception, rethrown
      [] {
        try {
          RaiseWithOwnText();
        } catch (...) {
          try {
            throw;
          } catch (...) {
            Fault();
          }
        }
      },
      // during the unwinding of a rethrow
      [] {
        try {
          RaiseWithOwnText();
        } catch (...) {
          const CFAULTING local;
          throw;
        }
      },
      // in a handler inside the handler of another
      [] {
        try {
          RaiseWithOwnText();
        } catch (...) {
          try {
            RaiseWithOwnText();
          } catch (...) {
            Fault();
          }
        }
      },
      // with two exceptions being unwound
      [] {
        const CRAISINGINSIDE local;
        RaiseWithOwnText();
      },
      // in a destructor outside the handler that rethrows
      [] {
        const CFAULTING local;
        try {
          RaiseWithOwnText();
        } catch (...) {
          throw;
        }
      },
      // in a destructor outside the handler that rethrows the kept exception
      [] {
        const CFAULTING local;
        try {
          std::rethrow_exception(kept);
        } catch (...) {
          throw;
        }
      },
      // during the unwinding of an exception thrown with another nested in it
      [] {
        const CFAULTING local;
        try {
          RaiseWithOwnText();
        } catch (...) {
          std::throw_with_nested(std::runtime_error("outer"));
        }
      },
      // in a handler of an exception that writes into the catching frame when destroyed
      [] {
        char frame[kScribbled];
        try {
          throw CSCRIBBLER{frame};
        } catch (const CSCRIBBLER&) {
          Fault();
        }
      },
      // in a handler of the kept exception
      [] {
        try {
          std::rethrow_exception(kept);
        } catch (...) {
          Fault();
        }
      },
      // during the unwinding of the kept exception
      [] {
        const CFAULTING local;
        std::rethrow_exception(kept);
      },
      // in a handler, of an exception that is kept from there on
      [] {
        try {
          RaiseWithText(7, "kept");
        } catch (...) {
          kept = std::current_exception();
          Fault();
        }
      },
  };
  const auto keptIsWhole = [] {
    try {
      std::rethrow_exception(kept);
    } catch (const FAILINFO& failure) {
      return HasText(failure, "kept");
    }
  };
  for (auto* fault : {FaultInOwnCode, RaiseAccessViolation}) {
    SetFault(fault);
    for (size_t i = 0; i < std::size(bodies); ++i) {
      CAPTURE(fault == RaiseAccessViolation);
      CAPTURE(i);
      bool whole = true;
      const long left = BlocksLeftBy(kFaultedCalls, [&] {
        try {
          RaiseWithText(7, "kept");
        } catch (...) {
          kept = std::current_exception();
        }
        whole &= Guard(bodies[i]).GetCode() == FaultCode;
        whole &= keptIsWhole();
        kept = nullptr;
      });
      CHECK(left == 0);
      CHECK(whole);
      CHECK(std::uncaught_exceptions() == 0);
      CHECK(!std::current_exception());
    }
  }
}

TEST_CASE("a fault or a throw while the guard frees what a fault abandoned ends the freeing only") {
  struct CFAULTINGEXCEPTION {
    ~CFAULTINGEXCEPTION() { Fault(); }
  };
  struct CTHROWINGEXCEPTION {
    ~CTHROWINGEXCEPTION() noexcept(false) { throw 1; }
  };
  void (*const bodies[])() = {
      [] {
        try {
          throw CFAULTINGEXCEPTION();
        } catch (...) {
          Fault();
        }
      },
      [] {
        try {
          throw CTHROWINGEXCEPTION();
        } catch (...) {
          Fault();
        }
      },
      // behind another that is freed first
      [] {
        try {
          throw CFAULTINGEXCEPTION();
        } catch (...) {
          try {
            RaiseWithOwnText();
          } catch (...) {
            Fault();
          }
        }
      },
  };
  for (auto* fault : {FaultInOwnCode, RaiseAccessViolation}) {
    SetFault(fault);
    for (size_t i = 0; i < std::size(bodies); ++i) {
      CAPTURE(fault == RaiseAccessViolation);
      CAPTURE(i);
      short inner = 0;
      CHECK(!Guard([&] { inner = Guard(bodies[i]).GetCode(); }).Failed());
      CHECK(inner == FaultCode);
      CHECK(std::uncaught_exceptions() == 0);
      CHECK(!std::current_exception());
      CHECK(Guard([] { RaiseError(3); }).GetCode() == 3);
    }
  }
}

TEST_CASE("the clean-ups inside a handler run before its exception goes") {
  struct CMARKED {
    int Alive = 1;
    ~CMARKED() { Alive = 0; }
  };
  static int seen;
  static bool rethrown;
  for (auto* fault : {FaultInOwnCode, RaiseAccessViolation}) {
    SetFault(fault);
    CAPTURE(fault == RaiseAccessViolation);
    seen = -1;
    rethrown = false;
    CHECK(Guard([] {
            try {
              throw CMARKED();
            } catch (const CMARKED& caught) {
              TryFinally(Fault, [&] {
                seen = caught.Alive;
                try {
                  throw;
                } catch (const CMARKED&) {
                  rethrown = true;
                }
              });
            }
          }).GetCode() == FaultCode);
    CHECK(seen == 1);
    CHECK(rethrown);
    CHECK(!std::current_exception());
  }
}

namespace {

long deepDestroyed;

// Takes 32 KB of stack to be destroyed.
struct CDEEPDESTRUCTOR {
  ~CDEEPDESTRUCTOR() {
    volatile char* const room = static_cast<volatile char*>(__builtin_alloca(32768));
    for (size_t i = 0; i < 32768; i += 512) room[i] = 1;
    ++deepDestroyed;
  }
};

// Goes down the stack until at most `left` bytes of it are left, then faults in a handler.
[[gnu::noinline]] void FaultWithStackLeft(ptrdiff_t left) {
  volatile char frame[256];
  frame[0] = 0;
  MEMORY_BASIC_INFORMATION stack{};
  VirtualQuery(&stack, &stack, sizeof stack);
  if (reinterpret_cast<const char*>(&stack) - static_cast<const char*>(stack.AllocationBase) >
      left) {
    FaultWithStackLeft(left);
  } else {
    try {
      throw CDEEPDESTRUCTOR();
    } catch (...) {
      Fault();
    }
  }
  frame[1] = frame[0];
}

}  // namespace

TEST_CASE("with little stack left at a fault, what it abandons is dropped, not destroyed") {
  const struct {
    ptrdiff_t left;
    long destroyed;
  } cases[] = {{16 * 1024, 0}, {256 * 1024, 1}};
  for (auto* fault : {FaultInOwnCode, RaiseAccessViolation}) {
    SetFault(fault);
    for (const auto& c : cases) {
      CAPTURE(fault == RaiseAccessViolation);
      CAPTURE(c.left);
      deepDestroyed = 0;
      static ptrdiff_t left;
      left = c.left;
      CHECK(Guard([] { FaultWithStackLeft(left); }).GetCode() == FaultCode);
      CHECK(deepDestroyed == c.destroyed);
      CHECK(!std::current_exception());
      CHECK(Guard([] { RaiseError(3); }).GetCode() == 3);
    }
  }
}

namespace {

constexpr DWORD kFirst = 0xE0000AAA;
constexpr DWORD kSecond = 0xE0000BBB;
void RaiseFirst() { RaiseException(kFirst, 0, 0, nullptr); }
void RaiseSecond() { RaiseException(kSecond, 0, 0, nullptr); }

}  // namespace

TEST_CASE(
    "a fault in a clean-up or a destructor after the first leaves the first and a clean state") {
  struct CCATCHESTHENFAULTS {
    ~CCATCHESTHENFAULTS() {
      try {
        RaiseError(9);
      } catch (const FAILINFO&) {
        RaiseSecond();
      }
    }
  };
  struct CUNWINDSTHENFAULTS {
    ~CUNWINDSTHENFAULTS() {
      struct CFAULTINGLOCAL {
        ~CFAULTINGLOCAL() { RaiseSecond(); }
      };
      try {
        const CFAULTINGLOCAL local;
        RaiseError(9);
      } catch (...) {
      }
    }
  };
  static bool outerCleanedUp;
  void (*const bodies[])() = {
      // in the destructor of an abandoned exception, inside its own handler or unwinding
      [] {
        try {
          throw CCATCHESTHENFAULTS();
        } catch (...) {
          RaiseFirst();
        }
      },
      [] {
        try {
          throw CUNWINDSTHENFAULTS();
        } catch (...) {
          RaiseFirst();
        }
      },
      // in a clean-up, with another outside it
      [] {
        TryFinally([] { TryFinally(&RaiseFirst, &RaiseSecond); }, [] { outerCleanedUp = true; });
      },
      [] { TryFinally(&RaiseFirst, &FaultInOwnCode); },
  };
  for (size_t i = 0; i < std::size(bodies); ++i) {
    CAPTURE(i);
    outerCleanedUp = false;
    CHECK(Guard(bodies[i]).GetSystemError() == kFirst);
    CHECK(outerCleanedUp == (i == 2));
    CHECK(!std::current_exception());
    CHECK(std::uncaught_exceptions() == 0);
    CHECK(Guard([] { RaiseError(3); }).GetCode() == 3);
  }
}

TEST_CASE("a clean-up in a handler sees that handler's exception, not one of a handler inside it") {
  static int seen;
  seen = 0;
  CHECK(Guard([] {
          try {
            throw 1;
          } catch (int) {
            TryFinally(
                [] {
                  try {
                    throw 2;
                  } catch (int) {
                    RaiseFirst();
                  }
                },
                [] {
                  try {
                    throw;
                  } catch (int caught) {
                    seen = caught;
                  }
                });
          }
        }).GetSystemError() == kFirst);
  CHECK(seen == 1);
  CHECK(!std::current_exception());
}

TEST_CASE("a fault inside a nested guard leaves the exception of the outer one whole") {
  struct CGUARDING {
    void (*Body)();
    ~CGUARDING() { Guard(Body); }
  };
  void (*const ownBodies[])() = {
      [] {
        try {
          RaiseWithOwnText();
        } catch (const FAILINFO&) {
          Fault();
        }
      },
      [] {
        const CFAULTING local;
        RaiseWithOwnText();
      },
  };
  // These take up the exception that the outer guard's body is handling.
  void (*const rethrowingBodies[])() = {
      [] {
        const CFAULTING local;
        throw;
      },
      [] {
        try {
          throw;
        } catch (...) {
          Fault();
        }
      },
      // rethrown from a handler of its own, which ends
      [] {
        const CFAULTING local;
        try {
          throw;
        } catch (...) {
          throw;
        }
      },
  };
  int row = 0;
  const auto check = [&row](auto outerBody) {
    CAPTURE(++row);
    bool whole = true;
    const long left = BlocksLeftBy(kFaultedCalls, [&] {
      const FAILINFO outer = Guard(outerBody);
      whole &= outer.GetCode() == 7 && HasText(outer, "outer");
    });
    CHECK(left == 0);
    CHECK(whole);
    CHECK(std::uncaught_exceptions() == 0);
  };
  for (auto* fault : {FaultInOwnCode, RaiseAccessViolation}) {
    SetFault(fault);
    CAPTURE(fault == RaiseAccessViolation);
    for (auto* inner : ownBodies) {
      // The outer exception is being unwound.
      check([inner] {
        const CGUARDING local{inner};
        RaiseWithText(7, "outer");
      });
    }
    for (auto* inner : {ownBodies[0], ownBodies[1], rethrowingBodies[0], rethrowingBodies[1],
                        rethrowingBodies[2]}) {
      // The outer exception is in its handler.
      check([inner] {
        try {
          RaiseWithText(7, "outer");
        } catch (const FAILINFO& failure) {
          if (Guard(inner).GetCode() == FaultCode && HasText(failure, "outer")) throw;
        }
      });
    }
  }
}
