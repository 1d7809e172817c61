#pragma once

#include <cstring>
#include <string_view>

#include "corelib/platform/windows.h"

// A buffer that ends at a no-access page, so that touching one byte too many is a fault.
class CFENCEDBUFFER {
 public:
  // `size` bytes of filler that is not NUL.
  explicit CFENCEDBUFFER(size_t size) {
    const size_t usable = (size / kPageSize + 1) * kPageSize;
    Pages = VirtualAlloc(nullptr, usable + kPageSize, MEM_RESERVE, PAGE_NOACCESS);
    VirtualAlloc(Pages, usable, MEM_COMMIT, PAGE_READWRITE);
    Data = static_cast<char*>(Pages) + usable - size;
    std::memset(Data, '~', size);
  }
  // The text and its NUL.
  explicit CFENCEDBUFFER(std::string_view text) : CFENCEDBUFFER(text.size() + 1) {
    Data[text.copy(Data, text.size())] = '\0';
  }
  CFENCEDBUFFER(const CFENCEDBUFFER&) = delete;
  CFENCEDBUFFER& operator=(const CFENCEDBUFFER&) = delete;
  ~CFENCEDBUFFER() { VirtualFree(Pages, 0, MEM_RELEASE); }

  char* Get() const { return Data; }
  std::string_view Text() const { return Data; }

 private:
  static constexpr size_t kPageSize = 4096;

  void* Pages;
  char* Data;
};
