#pragma once

#include "corelib/platform/find_export.h"
#include "setupmodule/setupmodule.h"

// setupmodule.dll as an installer holds it: loaded by name, with its exports looked up.
struct CSETUPLIBRARY {
  CSETUPLIBRARY() = default;
  CSETUPLIBRARY(const CSETUPLIBRARY&) = delete;
  CSETUPLIBRARY& operator=(const CSETUPLIBRARY&) = delete;
  ~CSETUPLIBRARY() {
    if (Module) FreeLibrary(Module);
  }

  // Null when the library could not be loaded.
  const HMODULE Module = LoadLibraryA("setupmodule.dll");

#define EXPORT(name) \
  decltype(::name)* const name = QzCore::FindExport<decltype(::name)>(Module, #name)
  EXPORT(PersoAlloc);
  EXPORT(SocieteGet);
  EXPORT(SocieteSet);
  EXPORT(PersoMajAlloc);
  EXPORT(PersoClose);
  EXPORT(PersoFree);
  EXPORT(PersoGetStatutStr);
  EXPORT(PersoGetCiviliteStr);
  EXPORT(PersoGetFonctionStr);
  EXPORT(PersoGetNbreSalarieStr);
  EXPORT(PersoGetChiffreAffairesStr);
  EXPORT(VerifSIRETPERSO);
  EXPORT(FileSetRights);
  EXPORT(RegisterTLB);
  EXPORT(GetVersInterface);
#undef EXPORT

  // The export that gives the entries of a control's drop-down list; null for any other control.
  decltype(::PersoGetStatutStr)* FindList(short controlId) const {
    switch (controlId) {
      case 1011: return PersoGetNbreSalarieStr;
      case 1013: return PersoGetStatutStr;
      case 1014: return PersoGetChiffreAffairesStr;
      case 4201:
      case 4205: return PersoGetCiviliteStr;
      case 4209: return PersoGetFonctionStr;
      default: return nullptr;
    }
  }
};

struct FIELDINFO {
  short Id;
  const char* Name;
  size_t Capacity;
};

#define FIELD(id, name, capacity) {id, #name, capacity},
inline constexpr FIELDINFO kFields[] = {PERSO_FIELDS(FIELD)};
#undef FIELD
