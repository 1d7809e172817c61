#pragma once

#include "corelib/platform/windows.h"

// The headers and tables of a loaded module.
class CMODULEIMAGE {
 public:
  explicit CMODULEIMAGE(HMODULE module) : Base(reinterpret_cast<BYTE*>(module)) {}

  template <class T>
  T* At(DWORD offset) const {
    return reinterpret_cast<T*>(Base + offset);
  }

  const IMAGE_OPTIONAL_HEADER& Header() const {
    return At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
  }
  // Ends with an entry whose Name is 0.
  const IMAGE_IMPORT_DESCRIPTOR* Imports() const {
    return At<IMAGE_IMPORT_DESCRIPTOR>(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT));
  }
  const IMAGE_EXPORT_DIRECTORY& Exports() const {
    return *At<IMAGE_EXPORT_DIRECTORY>(Directory(IMAGE_DIRECTORY_ENTRY_EXPORT));
  }

 private:
  DWORD Directory(int entry) const { return Header().DataDirectory[entry].VirtualAddress; }

  BYTE* Base;
};
