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

// The calling thread's exception state at one moment, to go back to after a structured exception
// has cut short what the C++ runtime was doing since: a handler that ran, or an unwinding.
//
// Going back can destroy and free the exceptions that were caught since and whose handlers are cut
// short, and those thrown or rethrown since that were still being unwound, each as the end of its
// last handler would: one that a std::exception_ptr still holds stays alive. The exceptions that
// were being handled or unwound at the moment itself are left to their owners, as they were.
//
// To know which exceptions are being unwound, every module and program that links QzCore watches
// the runtime's throws, rethrows and catches, and has the C++ runtime linked into it: it is linked
// with the options
//   -static-libgcc -static-libstdc++ -Wl,--wrap=_Unwind_RaiseException,
//   --wrap=_Unwind_Resume_or_Rethrow,--wrap=__cxa_begin_catch,--undefined=___wrap___cxa_begin_catch
// (one argument from -Wl on), which the library's CMake target passes on. Without the wrapping the
// link fails for want of __real__Unwind_RaiseException; with the runtime's DLLs, for want of
// __cxxabiv1::__terminate_handler and __frame_state_for, in the section
// .rdata$QzCore_needs_-static-libgcc_-static-libstdc++. A thread keeps track of at most 16
// exceptions being unwound at once; one further in is not freed after a fault.
class CEXCEPTIONSTATEMARK {
 public:
  CEXCEPTIONSTATEMARK() noexcept;
  CEXCEPTIONSTATEMARK(const CEXCEPTIONSTATEMARK&) = delete;
  CEXCEPTIONSTATEMARK& operator=(const CEXCEPTIONSTATEMARK&) = delete;

  // On the thread that made the mark, in a scope that the mark's scope contains, and while the
  // frames that the structured exception cut short still stand: the destructors of the exceptions
  // may use objects in them, as that of a handler's exception may use one of the handler's frame.
  // With `destroyAbandoned` false, the exceptions are only dropped, and their memory is lost.
  //
  // A destructor that throws ends the freeing there; what is left is lost. One that raises a
  // structured exception leaves this call as that exception does, with the state already back.
  void GoBack(bool destroyAbandoned) const noexcept;

 private:
  EXCEPTIONSTATE State;
  int Handlers;  // of the innermost exception being handled
  unsigned int Unwound;
};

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
