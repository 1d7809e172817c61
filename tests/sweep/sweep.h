#pragma once

#include "corelib/platform/action_ref.h"
#include "tests/support/testing.h"
#include "tests/sweep/input.h"

// Runs `call` for each round of `in`. The test fails, and shows `name` and the input, at the first
// fault, trap, failed assertion or C++ exception other than a FAILINFO: also at one that the
// library's own guard catches. A call that hangs is shown too, and ends the program.
void Sweep(const char* name, CINPUT& in, QzCore::CACTIONREF call);

// One row of a test: an expression that takes its arguments from the CINPUT called `in`. The
// attribute keeps the compiler from dropping a call whose result nobody reads.
#define SWEEP(...) \
  Sweep(           \
      #__VA_ARGS__, in, [&]() __attribute__((noipa)) { return __VA_ARGS__; })
