#include <algorithm>

#include "tests/setupmodule/installation.h"
#include "tests/support/import_hook.h"

#include <aclapi.h>
#include <ole2.h>

using namespace std::string_literals;

namespace {

struct CSERVICES : CSCRATCHFOLDER, CSETUPLIBRARY {};

// The bytes of each entry of an access list.
std::vector<std::string> EntriesOf(ACL* list) {
  std::vector<std::string> entries;
  for (void* entry; list && GetAce(list, entries.size(), &entry);) {
    entries.emplace_back(static_cast<char*>(entry), static_cast<ACE_HEADER*>(entry)->AceSize);
  }
  return entries;
}

// Wine does not keep an added entry, so the list is taken on its way to Windows.
std::vector<std::string> handedEntries;

DWORD WINAPI NoteSecurityInfo(char* path, SE_OBJECT_TYPE type, SECURITY_INFORMATION parts,
                              PSID owner, PSID group, ACL* list, ACL* systemList) {
  CHECK(type == SE_FILE_OBJECT);
  CHECK(parts == DACL_SECURITY_INFORMATION);
  handedEntries = EntriesOf(list);
  return SetNamedSecurityInfoA(path, type, parts, owner, group, list, systemList);
}

decltype(&NoteSecurityInfo) securitySetter;

void* WINAPI FindSecurityFunction(HMODULE module, const char* name) {
  if (name == "SetNamedSecurityInfoA"s) return reinterpret_cast<void*>(securitySetter);
  return reinterpret_cast<void*>(GetProcAddress(module, name));
}

}  // namespace

TEST_CASE_FIXTURE(CSERVICES, "FileSetRights adds an inherited entry for Users to the old list") {
  REQUIRE(CreateDirectoryA("data", nullptr));
  ACL* list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  REQUIRE(GetNamedSecurityInfoA("data", SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                &list, nullptr, &descriptor) == ERROR_SUCCESS);
  std::vector<std::string> expected = EntriesOf(list);
  LocalFree(descriptor);
  REQUIRE_FALSE(expected.empty());
  expected.push_back(
      "\x00\x03\x18\x00"                   // allowed; objects and containers inherit; 24 bytes
      "\x00\x00\x01\xE0"                   // the rights
      "\x01\x02\0\0\0\0\0\x05"             // S-1-5
      "\x20\x00\x00\x00\x21\x02\x00\x00"s  // -32-545
  );

  const CIMPORTHOOK hook(Module, "GetProcAddress", FindSecurityFunction);
  securitySetter = NoteSecurityInfo;
  CHECK(FileSetRights("data") == 1);
  CHECK(std::ranges::is_permutation(handedEntries, expected));

  CHECK(FileSetRights("absent") == 0);
  CHECK(FileSetRights(nullptr) == 0);
  securitySetter = nullptr;
  CHECK(FileSetRights("data") == 0);
}

TEST_CASE_FIXTURE(CSERVICES, "RegisterTLB registers a type library with its folder for help") {
  const std::string path = Folder + "sample.tlb";
  REQUIRE(CopyFileA(SAMPLE_TYPE_LIBRARY, path.c_str(), TRUE));
  const auto registered = [](const std::string& key) {
    const std::string fullKey = "TypeLib\\{6B0C5E52-3F0A-4C1D-9A57-1D2E8C7B4A10}\\1.0\\" + key;
    char value[MAX_PATH] = "";
    LONG size = sizeof value;
    RegQueryValueA(HKEY_CLASSES_ROOT, fullKey.c_str(), value, &size);
    return std::string(value);
  };
  constexpr GUID kId = {
      0x6B0C5E52, 0x3F0A, 0x4C1D, {0x9A, 0x57, 0x1D, 0x2E, 0x8C, 0x7B, 0x4A, 0x10}};
  UnRegisterTypeLib(kId, 1, 0, 0, SYS_WIN32);

  CHECK(RegisterTLB(path.c_str()) == S_OK);
  CHECK(registered("0\\win32") == path);
  CHECK(registered("HELPDIR") == Folder);
  CHECK(UnRegisterTypeLib(kId, 1, 0, 0, SYS_WIN32) == S_OK);

  WriteBytes("text.tlb", "not a type library");
  CHECK(RegisterTLB((Folder + "text.tlb").c_str()) == TYPE_E_CANTLOADLIBRARY);
  CHECK(RegisterTLB(nullptr) < 0);
  // Cut anywhere, it would still name the library.
  CHECK(RegisterTLB((path + std::string(MAX_PATH - path.size(), '.')).c_str()) < 0);
  CHECK(registered("HELPDIR") == "");
}

TEST_CASE_FIXTURE(CSERVICES, "GetVersInterface asks the interface library, and survives it") {
  const char* name = "tervalo.dorin.interface.dll";
  CHECK(GetVersInterface() == 0);

  const struct {
    std::string standIn;
    DWORD version;
  } cases[] = {{"interface_sound", 1204}, {"interface_crashing", 0}, {"sample_module", 0}};
  for (const auto& c : cases) {
    CAPTURE(c.standIn);
    REQUIRE(CopyFileA((PROGRAMS_FOLDER "/" + c.standIn + ".dll").c_str(), name, FALSE));
    CHECK(GetVersInterface() == c.version);
    CHECK_FALSE(GetModuleHandleA(name));
  }
}
