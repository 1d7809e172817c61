// What every test file includes.
#pragma once

#include <doctest/doctest.h>

#include <string>

#include "corelib/failure/fail_info.h"
#include "tests/support/time_printers.h"

// The code of the FAILINFO that `action` throws; 0 when it returns.
template <class ACTION>
short RaisedCode(const ACTION& action) {
  try {
    action();
    return 0;
  } catch (const QzCore::FAILINFO& failure) {
    return failure.GetCode();
  }
}
