/*
 * Loads the type library at an ANSI path and registers it, naming its own folder as the help
 * folder.
 */
#include <cwchar>

#include "corelib/object/share_ptr.h"
#include "corelib/platform/windows.h"
#include "setupmodule/setupmodule.h"

#include <ole2.h>

long RegisterTLB(const char* path) {
  if (!path) return E_INVALIDARG;

  wchar_t file[MAX_PATH];
  if (!MultiByteToWideChar(CP_ACP, 0, path, -1, file, MAX_PATH)) {
    return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
  }

  ITypeLib* loaded = nullptr;
  if (const HRESULT result = LoadTypeLib(file, &loaded); FAILED(result)) return result;
  const QzCore::CSHAREPTR<ITypeLib> library(loaded, true);

  wchar_t helpFolder[MAX_PATH];
  std::wmemcpy(helpFolder, file, std::wcslen(file) + 1);
  // Cuts behind the last backslash, which stays: C:\app\x.tlb gives C:\app\.
  if (wchar_t* separator = std::wcsrchr(helpFolder, L'\\')) separator[1] = L'\0';

  return RegisterTypeLib(library, file, helpFolder);
}
