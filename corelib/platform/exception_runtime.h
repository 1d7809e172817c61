// What GCC's C++ exceptions need before they are safe in somebody else's process: the class below,
// and, in the source file, a per-thread state that costs no allocation.
#pragma once

namespace QzCore {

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
