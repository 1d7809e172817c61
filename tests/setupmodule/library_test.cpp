#include <algorithm>
#include <set>

#include "tests/setupmodule/installation.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/module_image.h"

using namespace std::string_literals;

namespace {

std::string TextOf(HWND window) {
  char text[300];
  GetWindowTextA(window, text, sizeof text);
  return text;
}

}  // namespace

TEST_CASE_FIXTURE(CSETUPLIBRARY, "the image has fifteen exports and needs only system libraries") {
  REQUIRE(Module);
  const CMODULEIMAGE image(Module);
  CHECK(image.Exports().NumberOfFunctions == 15);
  CHECK(image.At<char>(image.Exports().Name) == "setupmodule.dll"s);
  CHECK((image.Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) != 0);
  CHECK((image.Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) != 0);
  // With this flag, or a table of safe handlers, Windows would refuse the guard's. Wine would not.
  CHECK((image.Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NO_SEH) == 0);
  CHECK(image.Header().DataDirectory[IMAGE_DIRECTORY_ENTRY_LOAD_CONFIG].Size == 0);

  const std::set<std::string> system = {"ADVAPI32.dll", "KERNEL32.dll", "msvcrt.dll",
                                        "ole32.dll",    "OLEAUT32.dll", "USER32.dll"};
  for (const auto* library = image.Imports(); library->Name != 0; ++library) {
    const std::string name = image.At<char>(library->Name);
    CHECK_MESSAGE(system.contains(name), name);
  }

  CHECK(FindResourceExA(Module, RT_MANIFEST, MAKEINTRESOURCEA(2), 1033));
  CHECK(FindResourceExA(Module, RT_DIALOG, MAKEINTRESOURCEA(3000), 1036));
  CHECK(FindResourceA(Module, MAKEINTRESOURCEA(VS_VERSION_INFO), RT_VERSION));
}

TEST_CASE("load after load, each page can be created and its input controls are the fields") {
  const struct {
    WORD id;
    std::string caption;
    int controls;
  } pages[] = {
      {3000, "Informations sur votre société", 40},  {3020, "Informations sur l'installation", 15},
      {3021, "Informations sur l'installation", 13}, {4200, "Informations sur votre société", 26},
      {4300, "Informations sur votre société", 36},  {4400, "Informations sur votre société", 30},
      {4500, "Configuration de l'Quenfeld", 16},
  };
  std::set<int> fields;
  for (const FIELDINFO& field : kFields) fields.insert(field.Id);

  for (int load = 0; load < 3; ++load) {
    REQUIRE_FALSE(GetModuleHandleA("setupmodule.dll"));
    const CSETUPLIBRARY library;
    std::set<int> inputs = {14, 15};  // the two fields without a control
    for (const auto& page : pages) {
      CAPTURE(page.id);
      const HWND dialog =
          CreateDialogA(library.Module, MAKEINTRESOURCEA(page.id), nullptr, nullptr);
      REQUIRE(dialog);
      CHECK(TextOf(dialog) == page.caption);
      CHECK(TextOf(GetDlgItem(dialog, 50)) == page.caption);
      CHECK(TextOf(GetDlgItem(dialog, 12)) == "< &Précédent");
      CHECK(static_cast<bool>(IsWindowVisible(dialog)) == (page.id != 4500));

      int controls = 0;
      for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        ++controls;
        char kind[16];
        GetClassNameA(child, kind, sizeof kind);
        if (kind == "Edit"s || kind == "ComboBox"s) inputs.insert(GetDlgCtrlID(child));
      }
      CHECK(controls == page.controls);
      DestroyWindow(dialog);
    }
    CHECK((inputs == fields));
  }
}

TEST_CASE_FIXTURE(CSETUPLIBRARY, "each list gives its entries in Windows-1252, then ends") {
  const struct {
    decltype(PersoGetStatutStr) getEntry;
    short last;
    std::string firstText, lastText;
  } lists[] = {
      {PersoGetStatutStr, 8, "", "Autres"},
      {PersoGetCiviliteStr, 3, "", "MME"},
      {PersoGetFonctionStr, 10, "", "Enseignant / Coordinateur info."},
      {PersoGetNbreSalarieStr, 13, "0 salari\xE9", "Plus de 5000 salari\xE9s"},
      {PersoGetChiffreAffairesStr, 9, "", "150 M\x80 ou plus"},
  };
  const CFENCEDBUFFER buffer(PERSO_LIST_BUFFER_SIZE);
  for (const auto& list : lists) {
    CAPTURE(list.lastText);
    for (short index = 0; index <= list.last; ++index) {
      CHECK(list.getEntry(index, buffer.Get()) == 1);
      CHECK((index == 0 ? buffer.Text() == list.firstText : !buffer.Text().empty()));
    }
    CHECK(list.getEntry(list.last + 1, buffer.Get()) == 0);
    CHECK(buffer.Text() == list.lastText);
    CHECK(list.getEntry(1, nullptr) == 0);
  }

  CHECK(PersoGetCiviliteStr(-17, buffer.Get()) == 1);
  CHECK(buffer.Text() == "SARL");
}

TEST_CASE_FIXTURE(CSETUPLIBRARY, "a SIREN or the first fourteen digits must pass the Luhn check") {
  for (const char* text : {"123456782", "12345678200010", "12345678200010 and more"}) {
    CHECK(VerifSIRETPERSO(text) == 1);
  }
  for (const char* text : {"123456783", "123456782000", "123 456 782 00010", ""}) {
    CHECK(VerifSIRETPERSO(text) == 0);
  }
  CHECK(VerifSIRETPERSO(nullptr) == 0);
}

TEST_CASE("failures are caught in a host that has GCC's shared runtime loaded") {
  const HMODULE runtime = LoadLibraryA(SHARED_GCC_RUNTIME);
  REQUIRE(runtime);
  for (int load = 0; load < 2; ++load) {
    CINSTALLATION stage;
    CHECK(stage.PersoClose() == 0);
    CHECK(stage.Shown() == kText3013);
  }
  FreeLibrary(runtime);
}
