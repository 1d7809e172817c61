#include "tests/setupmodule/installation.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> shownTexts;

LRESULT CALLBACK DismissMessageBox(int code, WPARAM wParam, LPARAM lParam) {
  constexpr int kTextControl = 0xFFFF;
  const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && call.message == WM_INITDIALOG) {
    char text[300];
    GetWindowTextA(call.hwnd, text, sizeof text);
    CHECK(text == std::string("Installation erreur"));
    GetDlgItemTextA(call.hwnd, kTextControl, text, sizeof text);
    shownTexts.emplace_back(*text ? text : "(no text)");
    EndDialog(call.hwnd, IDOK);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

template <class RECORD>
void Make(const char* path, const RECORD& record, bool (*write)(const char*, const RECORD&)) {
  WriteBytes(path, "");
  REQUIRE(write(path, record));
}

template <class RECORD>
RECORD RecordIn(const char* path, bool (*read)(const char*, RECORD&)) {
  RECORD record{};
  CHECK_MESSAGE(read(path, record), std::string(path));
  return record;
}

ULONGLONG Ticks(const FILETIME& time) {
  return ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart;
}

FILETIME FileTime(ULONGLONG ticks) {
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace

FILES ReadAllFiles() {
  FILES files;
  for (const auto& entry : fs::recursive_directory_iterator(".")) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().string().substr(2);
    CHECK_MESSAGE(CFILE().Open(path.c_str(), kFileReadExclusive), "left open: ", path);
    files[path] = ReadBytes(path);
  }
  return files;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator(file), {}};
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  REQUIRE((std::ofstream(path, std::ios::binary) << bytes).good());
}

doctest::String toString(const FILETIMES& times) {
  return ("accessed " + std::to_string(times.Accessed) + ", written " +
          std::to_string(times.Written))
      .c_str();
}

FILETIMES TimesOf(const char* path) {
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  REQUIRE(GetFileAttributesExA(path, GetFileExInfoStandard, &attributes));
  return {Ticks(attributes.ftLastAccessTime), Ticks(attributes.ftLastWriteTime)};
}

void SetTimes(const char* path, const FILETIMES& times) {
  const FILETIME accessed = FileTime(times.Accessed);
  const FILETIME written = FileTime(times.Written);
  CFILE file;
  REQUIRE(file.Open(path, kFileUpdateExclusive));
  REQUIRE(SetFileTime(file.Get(), nullptr, &accessed, &written));
}

void MakeProduct(const char* path, const char* version, const char* writeCount, const char* code) {
  ProductRecord record{};
  SetSlotText(record.Header, path);
  SetSlotText(record.ProductVersion, version);
  SetSlotText(record.WriteCount, writeCount);
  SetSlotText(record.ProductCode, code);
  Make(path, record, WriteProductRecord);
}

void MakeCompany(const char* path, const char* name) {
  CompanyRecord record{};
  SetSlotText(record.CompanyName1, name);
  Make(path, record, WriteCompanyRecord);
}

void MakeContact(const char* path, const char* name, const char* reserved) {
  ContactRecord record{};
  SetSlotText(record.ManagerLastName, name);
  SetSlotText(record.Reserved26, reserved);
  Make(path, record, WriteContactRecord);
}

ProductRecord ProductIn(const char* path) { return RecordIn(path, ReadProductRecord); }
CompanyRecord CompanyIn(const char* path) { return RecordIn(path, ReadCompanyRecord); }
ContactRecord ContactIn(const char* path) { return RecordIn(path, ReadContactRecord); }

CSCRATCHFOLDER::CSCRATCHFOLDER() {
  const fs::path folder =
      fs::temp_directory_path() / ("setupmodule" + std::to_string(GetCurrentProcessId()));
  fs::remove_all(folder);
  fs::create_directory(folder);
  fs::current_path(folder);
  Folder = folder.string() + '\\';
}

CSCRATCHFOLDER::~CSCRATCHFOLDER() {
  std::error_code ignored;
  fs::current_path("..", ignored);
  fs::remove_all(Folder, ignored);
}

CINSTALLATION::CINSTALLATION()
    : Hook(SetWindowsHookExA(WH_CALLWNDPROCRET, DismissMessageBox, nullptr, GetCurrentThreadId())) {
  REQUIRE(Module);
  fs::create_directory("media");
  MakeProduct(kMedia[kProduct], "12.00");
  MakeCompany(kMedia[kCompany], "media");
  MakeContact(kMedia[kContact], "media", "media");
  fs::create_directory("installed");
  MakeProduct(kInstalled[kProduct], "11.50", "3");
  MakeCompany(kInstalled[kCompany], "installed");
  MakeContact(kInstalled[kContact], "installed");
}

CINSTALLATION::~CINSTALLATION() {
  UnhookWindowsHookEx(Hook);
  CHECK(Shown() == "");
  ReadAllFiles();
  PersoFree();
}

void CINSTALLATION::MakeItAnUpdate() {
  fs::remove(kMedia[kCompany]);
  fs::remove(kMedia[kContact]);
}

std::string CINSTALLATION::Get(short controlId) const {
  char text[PERSO_FIELD_BUFFER_SIZE] = "(untouched)";
  SocieteGet(controlId, text);
  return text;
}

std::string CINSTALLATION::Shown() {
  std::string lines;
  for (const std::string& text : std::exchange(shownTexts, {})) {
    lines += (lines.empty() ? "" : "\n") + text;
  }
  return lines;
}
