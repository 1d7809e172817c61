#pragma once

#include "corelib/platform/windows.h"

// Redirects one module's calls of one imported function for a scope. This is how tests watch and
// fail the system calls of a built library, which has no switch for it. The module must import the
// function, and stay loaded.
class CIMPORTHOOK {
 public:
  template <class FUNCTION>
  CIMPORTHOOK(HMODULE module, const char* name, FUNCTION* replacement)
      : Entry(FindEntry(module, name)), Original(Exchange(reinterpret_cast<DWORD>(replacement))) {}
  CIMPORTHOOK(const CIMPORTHOOK&) = delete;
  CIMPORTHOOK& operator=(const CIMPORTHOOK&) = delete;
  ~CIMPORTHOOK() { Exchange(Original); }

 private:
  static DWORD* FindEntry(HMODULE module, const char* name);
  DWORD Exchange(DWORD function);

  DWORD* Entry;
  DWORD Original;
};
