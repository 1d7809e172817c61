#pragma once

#include "corelib/failure/fail_info.h"
#include "corelib/platform/action_ref.h"

namespace QzCore {

// The guard of every entry point that must let no failure out. Runs `body` and returns what ended
// it: a FAILINFO, a COM error, a standard exception or a structured exception. The code is 0 if,
// and only if, the body returned. Exceptions of other types pass. Guards nest.
//
//   CFILE file;  // outside the body: a fault does not run the destructors of the body's locals
//   const FAILINFO failure = Guard([&] { file.Open(path); ... });
//   return failure.Failed() ? 0 : 1;
FAILINFO Guard(CACTIONREF body);

}  // namespace QzCore
