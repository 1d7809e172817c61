#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/platform/find_export.h"
#include "setupmodule/setupmodule.h"

#include <aclapi.h>

using namespace QzCore;

namespace {

// advapi32.dll is loaded already, since we import its functions for security identifiers.
template <class FUNCTION, class... ARGUMENTS>
DWORD CallAdvapi(const char* name, ARGUMENTS... arguments) {
  const HMODULE library = GetModuleHandleA("advapi32.dll");
  auto* function = library ? FindExport<FUNCTION>(library, name) : nullptr;
  return function ? function(arguments...) : ERROR_INVALID_FUNCTION;
}

DWORD CallGetNamedSecurityInfo(const char* path, ACL** list, PSECURITY_DESCRIPTOR* descriptor) {
  return CallAdvapi<decltype(GetNamedSecurityInfoA)>("GetNamedSecurityInfoA", path, SE_FILE_OBJECT,
                                                     DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                                     list, nullptr, descriptor);
}

DWORD CallSetEntriesInAcl(EXPLICIT_ACCESS_A* entry, ACL* oldList, ACL** newList) {
  return CallAdvapi<decltype(SetEntriesInAclA)>("SetEntriesInAclA", 1, entry, oldList, newList);
}

DWORD CallSetNamedSecurityInfo(const char* path, ACL* list) {
  return CallAdvapi<decltype(SetNamedSecurityInfoA)>(
      "SetNamedSecurityInfoA", const_cast<char*>(path), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
      nullptr, nullptr, list, nullptr);
}

void RaiseUnlessSuccess(DWORD result) {
  if (result != ERROR_SUCCESS) Raise(SystemErrorToCode(result));
}

// Owns what Windows allocates on the way.
class CUSERSGRANT {
 public:
  CUSERSGRANT() = default;
  CUSERSGRANT(const CUSERSGRANT&) = delete;
  CUSERSGRANT& operator=(const CUSERSGRANT&) = delete;
  ~CUSERSGRANT() {
    if (NewList) LocalFree(NewList);
    if (Users) FreeSid(Users);
    if (Descriptor) LocalFree(Descriptor);
  }

  void Apply(const char* path) {
    SID_IDENTIFIER_AUTHORITY authority = {SECURITY_NT_AUTHORITY};
    RaiseLastError(AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                            DOMAIN_ALIAS_RID_USERS, 0, 0, 0, 0, 0, 0, &Users));
    ACL* oldList = nullptr;  // points into the descriptor
    RaiseUnlessSuccess(CallGetNamedSecurityInfo(path, &oldList, &Descriptor));

    EXPLICIT_ACCESS_A entry{};
    entry.grfAccessPermissions = GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | DELETE;
    entry.grfAccessMode = GRANT_ACCESS;
    entry.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    entry.Trustee.ptstrName = static_cast<char*>(Users);
    RaiseUnlessSuccess(CallSetEntriesInAcl(&entry, oldList, &NewList));
    RaiseUnlessSuccess(CallSetNamedSecurityInfo(path, NewList));
  }

 private:
  PSID Users = nullptr;
  PSECURITY_DESCRIPTOR Descriptor = nullptr;
  ACL* NewList = nullptr;
};

}  // namespace

short FileSetRights(const char* path) {
  if (!path) return 0;
  CUSERSGRANT grant;
  return Guard([&] { grant.Apply(path); }).Failed() ? 0 : 1;
}
