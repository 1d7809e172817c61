#include "tests/support/import_hook.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/module_image.h"

DWORD* CIMPORTHOOK::FindEntry(HMODULE module, const char* name) {
  const CMODULEIMAGE image(module);
  for (const auto* library = image.Imports(); library->Name != 0; ++library) {
    const auto* names = image.At<DWORD>(library->OriginalFirstThunk);
    for (size_t i = 0; names[i] != 0; ++i) {
      if (IMAGE_SNAP_BY_ORDINAL(names[i])) continue;
      if (std::strcmp(image.At<char>(names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name)), name) == 0) {
        return image.At<DWORD>(library->FirstThunk) + i;
      }
    }
  }
  throw std::invalid_argument(std::string("not imported: ") + name);
}

DWORD CIMPORTHOOK::Exchange(DWORD function) {
  DWORD protection;
  VirtualProtect(Entry, sizeof *Entry, PAGE_READWRITE, &protection);
  const DWORD previous = std::exchange(*Entry, function);
  VirtualProtect(Entry, sizeof *Entry, protection, &protection);
  return previous;
}
