// What GCC's C++ exceptions need before they are safe in somebody else's process: their unwind
// tables, a per-thread state that costs no allocation, and the release of their reserve of memory.
#pragma once

namespace QzCore {

// What the C++ runtime keeps for each thread, in the layout of its ABI.
struct EXCEPTIONSTATE {
  void* Handled;  // the exceptions whose handlers are running, innermost first
  unsigned int InFlight;
};

// The calling thread's. It lies in the storage that the loader gives every thread along with the
// module, which a library loaded with LoadLibrary gets from Windows Vista on.
EXCEPTIONSTATE& GetExceptionState() noexcept;

// Keeps this module's unwind tables registered with this module's own unwinder.
//
// When the host has GCC's shared runtime loaded, the start-up code hands the tables to that copy
// even though we link ours statically, and our first throw would abort the host. The one instance
// lives beside FAILINFO, so every module that raises has it.
class CUNWINDTABLES {
 public:
  CUNWINDTABLES() noexcept;
  ~CUNWINDTABLES();
  CUNWINDTABLES(const CUNWINDTABLES&) = delete;
  CUNWINDTABLES& operator=(const CUNWINDTABLES&) = delete;

 private:
  const void* Tables;
  void* Registration[8] = {};  // room for the unwinder's own record
};

}  // namespace QzCore
