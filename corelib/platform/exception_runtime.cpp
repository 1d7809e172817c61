#include "corelib/platform/exception_runtime.h"

#include <cxxabi.h>

#include <span>

#include "corelib/platform/windows.h"

// A label in the section of the unwind tables. The section's name would not do to find it: the
// linker may move a name that long out of the image.
asm(".section .eh_frame,\"dr\"\n"
    "_QzCoreUnwindTablesMark:\n"
    ".text");

extern "C" {
extern const BYTE QzCoreUnwindTablesMark[];
extern const BYTE __ImageBase[];
extern const IMAGE_TLS_DIRECTORY _tls_used;
extern DWORD _tls_index;
void __register_frame_info(const void* tables, void* registration);
void* __deregister_frame_info(const void* tables);
}

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace QzCore {
namespace {

[[gnu::section(".tls$QZ")]] EXCEPTIONSTATE exceptionStateTemplate = {};

// At each load the runtime sets 18 KB aside, to throw with when memory has run out, and it does not
// give them back by itself. Being built first, this is destroyed after anything that could throw.
struct CRESERVERELEASER {
  ~CRESERVERELEASER() { __gnu_cxx::__freeres(); }
};
[[gnu::init_priority(101)]] CRESERVERELEASER reserveReleaser;

const void* FindUnwindTables() {
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(__ImageBase);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(__ImageBase + dos->e_lfanew);
  const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);
  for (const IMAGE_SECTION_HEADER& section : sections) {
    const BYTE* start = __ImageBase + section.VirtualAddress;
    const BYTE* end = start + section.Misc.VirtualSize;
    if (start <= QzCoreUnwindTablesMark && QzCoreUnwindTablesMark < end) return start;
  }
  return nullptr;
}

}  // namespace

EXCEPTIONSTATE& GetExceptionState() noexcept {
  BYTE** threadBlocks;
  asm("movl %%fs:0x2C, %0" : "=r"(threadBlocks));
  const DWORD offset =
      reinterpret_cast<DWORD>(&exceptionStateTemplate) - _tls_used.StartAddressOfRawData;
  return *reinterpret_cast<EXCEPTIONSTATE*>(threadBlocks[_tls_index] + offset);
}

CUNWINDTABLES::CUNWINDTABLES() noexcept : Tables(FindUnwindTables()) {
  if (Tables) __register_frame_info(Tables, Registration);
}

CUNWINDTABLES::~CUNWINDTABLES() {
  if (Tables) __deregister_frame_info(Tables);
}

}  // namespace QzCore

// The runtime's own accessors allocate the state at the thread's first throw, abort the process
// when that fails, which is just when we raise "out of memory", and lose a TLS index at every load.
// These replace them.
namespace __cxxabiv1 {

__cxa_eh_globals* __cxa_get_globals() noexcept {
  return reinterpret_cast<__cxa_eh_globals*>(&QzCore::GetExceptionState());
}

__cxa_eh_globals* __cxa_get_globals_fast() noexcept { return __cxa_get_globals(); }

}  // namespace __cxxabiv1
