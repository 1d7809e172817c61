#include "examples/wizard.h"
#include "tests/setupmodule/installation.h"
#include "tests/support/child_process.h"

using namespace std::string_literals;

namespace {

// Runs one of the built programs in the current folder and returns its exit code.
DWORD Run(const std::string& program, const std::string& arguments = "") {
  const std::string path = PROGRAMS_FOLDER "/" + program + ".exe";
  return RunProgram(path.c_str(), program + " " + arguments);
}

// Changes the company page, and answers every page with "next".
LRESULT CALLBACK FillInPages(int, WPARAM, LPARAM lParam) {
  const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (call.message == WM_INITDIALOG) {
    SendDlgItemMessageA(call.hwnd, 1000, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("Société "));
    SendDlgItemMessageA(call.hwnd, 1013, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>("SARL"));
    PostMessageA(call.hwnd, WM_COMMAND, IDOK, 0);
  }
  return 0;  // the stage's own hook would take the pages for message boxes
}

}  // namespace

TEST_CASE_FIXTURE(CSCRATCHFOLDER, "the stand-in installer installs, then updates") {
  REQUIRE(Run("sample_records", "full old 11.50") == 0);
  REQUIRE(Run("sample_records", "update new 12.00") == 0);
  CHECK(Run("installer", "install old installed City=Orléans Phone=1") == 0);
  CHECK(Run("installer", "install new installed Phone=2") == 0);

  const CompanyRecord company = CompanyIn("installed\\company.rec");
  CHECK(company.City == "Orléans"s);
  CHECK(company.Phone == "2"s);
  CHECK(GetSlotText(ProductIn("installed\\product.rec").ProductVersion) == "12.00");
}

TEST_CASE_FIXTURE(CINSTALLATION, "the wizard shows the fields and stores what is typed") {
  REQUIRE(Load() == 1);
  const HHOOK user =
      SetWindowsHookExA(WH_CALLWNDPROCRET, FillInPages, nullptr, GetCurrentThreadId());
  CHECK(RunWizard(*this));
  UnhookWindowsHookEx(user);
  CHECK(Get(1000) == "Société media");
  CHECK(Get(1013) == "3");
  CHECK(Get(4202) == "media");
}

TEST_CASE_FIXTURE(CSCRATCHFOLDER, "an NSIS installer personalises through the library") {
  REQUIRE(Run("sample_records", "full media 12.00") == 0);
  CHECK(Run("nsis_installer") == 0);

  CHECK(GetSlotText(CompanyIn("installed\\company.rec").CompanyName1) == "Crêperie du Marché");
  CHECK(GetSlotText(CompanyIn("installed\\company.rec").Siret) == "12345678200010");
  CHECK(GetSlotText(ContactIn("installed\\contact.rec").ManagerLastName) == "Lefèvre");
  CHECK(GetSlotText(ProductIn("installed\\product.rec").WriteCount) == "1");
}
