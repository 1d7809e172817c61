#include "corelib/platform/unwind_tables.h"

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
void __register_frame_info(const void* tables, void* registration);
void* __deregister_frame_info(const void* tables);
}

namespace QzCore {
namespace {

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

CUNWINDTABLES::CUNWINDTABLES() noexcept : Tables(FindUnwindTables()) {
  if (Tables) __register_frame_info(Tables, Registration);
}

CUNWINDTABLES::~CUNWINDTABLES() {
  if (Tables) __deregister_frame_info(Tables);
}

}  // namespace QzCore
