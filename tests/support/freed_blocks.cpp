// The test programs are linked with `free` wrapped (tests/CMakeLists.txt), so that every block they
// give back to the C runtime, through the C++ runtime's operator delete too, is filled before it is
// freed. A read through a holder that is gone then meets the filling instead of what the block
// happened to keep: each of its words is an address inside a region that is reserved and never
// made accessible, and no two neighbouring words are equal, so a pointer read from a freed block
// faults when it is followed, and a range read from one is not empty. The heap may still write its
// own books over the first words, and a block that is taken again at once holds new data.
//
// The filling neither takes nor frees a block, and the block is then freed through the program's
// import of `free` as before, so the counts of live blocks and of allocations that tests watch
// (live_blocks.h, scarce_memory.h) are those of the code under test.

#include <malloc.h>

#include <cstdint>
#include <cstring>

#include "corelib/platform/windows.h"

extern "C" void __real_free(void* block);
extern "C" void __wrap_free(void* block);

namespace {

constexpr size_t kRegionSize = 64 * 1024;

// Null when it could not be reserved: the addresses then lie in the first 64 KB, which are never
// mapped either.
uintptr_t Region() {
  static const auto region =
      reinterpret_cast<uintptr_t>(VirtualAlloc(nullptr, kRegionSize, MEM_RESERVE, PAGE_NOACCESS));
  return region;
}

void Fill(void* block, size_t size) {
  auto* const bytes = static_cast<unsigned char*>(block);
  std::memset(bytes, 0xDD, size);
  for (size_t offset = 0; offset + sizeof(uint32_t) <= size; offset += sizeof(uint32_t)) {
    const auto word = static_cast<uint32_t>(Region() + offset % kRegionSize);
    std::memcpy(bytes + offset, &word, sizeof word);
  }
}

}  // namespace

extern "C" void __wrap_free(void* block) {
  if (block) {
    const size_t size = _msize(block);
    if (size != static_cast<size_t>(-1)) Fill(block, size);
  }
  __real_free(block);
}
