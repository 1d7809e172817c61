#include "tests/sweep/damaged_resources.h"

#include "corelib/platform/find_export.h"
#include "corelib/text/bounded_copy.h"
#include "utillib/macro/string_formater.h"

using namespace QzCore;

namespace {

const HMODULE kKernel = GetModuleHandleA("kernel32.dll");
auto* const kRealLoad = FindExport<decltype(LoadResource)>(kKernel, "LoadResource");
auto* const kRealSize = FindExport<decltype(SizeofResource)>(kKernel, "SizeofResource");

CINPUT* input;

std::string_view GetCopy(HMODULE module, HRSRC resource) {
  return input->GetDamagedCopy(
      {static_cast<const char*>(kRealLoad(module, resource)), kRealSize(module, resource)});
}

// The handle of a loaded resource is its address.
HGLOBAL WINAPI LoadCopy(HMODULE module, HRSRC resource) {
  return const_cast<char*>(GetCopy(module, resource).data());
}

DWORD WINAPI SizeOfCopy(HMODULE module, HRSRC resource) { return GetCopy(module, resource).size(); }

// A string may be the format of an error text, for which the rows pass two arguments.
int WINAPI LoadAnyString(HINSTANCE, UINT, char* buffer, int size) {
  std::string text = input->Draw();
  int placeholders = 0;
  std::erase_if(text, [&](char c) { return c == '%' && ++placeholders > 2; });
  return CopyBounded(buffer, size - 1, text);
}

// Fails for a text that does not fit, and counts the NUL.
int WINAPI GetAnyLocaleInfo(LCID, LCTYPE, char* buffer, int size) {
  const std::string_view text = input->OtherText();
  return std::ssize(text) < size ? CopyBounded(buffer, text.size(), text) + 1 : 0;
}

int WINAPI GetAnyKeyName(LONG, char* buffer, int size) {
  return CopyBounded(buffer, size - 1, input->OtherText());
}

}  // namespace

CDAMAGEDRESOURCES::CDAMAGEDRESOURCES(CINPUT& in)
    : Hooks{{ProgramModule(), "LoadResource", LoadCopy},
            {ProgramModule(), "SizeofResource", SizeOfCopy},
            {ProgramModule(), "LoadStringA", LoadAnyString},
            {ProgramModule(), "GetLocaleInfoA", GetAnyLocaleInfo},
            {ProgramModule(), "GetKeyNameTextA", GetAnyKeyName}} {
  input = &in;
}

// It may have been built from damaged descriptions.
CDAMAGEDRESOURCES::~CDAMAGEDRESOURCES() { QzWUtil::CSTRINGFORMATER::DestroyInstance(); }
