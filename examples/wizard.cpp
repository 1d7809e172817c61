#include "examples/wizard.h"

#include <cstdlib>
#include <iterator>
#include <string>

namespace {

constexpr WORD kPages[] = {3020, 3021, 3000, 4200, 4300, 4400, 4500};
constexpr int kBackButton = 12;
constexpr int kDirective = 1200;
constexpr int kSiretField = 1006;

// A list's field holds the index of the chosen entry.
void FillPage(const CSETUPLIBRARY& library, HWND page) {
  for (const FIELDINFO& field : kFields) {
    const HWND control = GetDlgItem(page, field.Id);
    if (!control) continue;

    char text[PERSO_FIELD_BUFFER_SIZE];
    library.SocieteGet(field.Id, text);
    if (auto* getEntry = library.FindList(field.Id)) {
      char entry[PERSO_LIST_BUFFER_SIZE];
      for (short index = 0; getEntry(index, entry); ++index) {
        SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
      }
      if (*text) SendMessageA(control, CB_SETCURSEL, std::strtol(text, nullptr, 10), 0);
    } else {
      SendMessageA(control, EM_SETLIMITTEXT, field.Capacity, 0);
      SetWindowTextA(control, text);
    }
  }
}

void StorePage(const CSETUPLIBRARY& library, HWND page) {
  for (const FIELDINFO& field : kFields) {
    const HWND control = GetDlgItem(page, field.Id);
    if (!control) continue;

    if (library.FindList(field.Id)) {
      const LRESULT index = SendMessageA(control, CB_GETCURSEL, 0, 0);
      if (index != CB_ERR) library.SocieteSet(field.Id, std::to_string(index).c_str());
    } else {
      char text[PERSO_FIELD_BUFFER_SIZE];
      GetWindowTextA(control, text, sizeof text);
      library.SocieteSet(field.Id, text);
    }
  }
}

bool AcceptsSiret(const CSETUPLIBRARY& library, HWND page) {
  char siret[PERSO_FIELD_BUFFER_SIZE];
  if (GetDlgItemTextA(page, kSiretField, siret, sizeof siret) == 0) return true;
  if (library.VerifSIRETPERSO(siret)) return true;
  MessageBoxA(page, "Ce numéro SIRET n'est pas valide.", "Installation", MB_ICONWARNING);
  return false;
}

INT_PTR CALLBACK OnPageMessage(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(page, DWLP_USER, lParam);
    ShowWindow(GetDlgItem(page, kDirective), SW_HIDE);  // asks for a banner, which we do not draw
    FillPage(*reinterpret_cast<const CSETUPLIBRARY*>(lParam), page);
    return TRUE;
  }

  const int button = LOWORD(wParam);
  if (message != WM_COMMAND || (button != IDOK && button != IDCANCEL && button != kBackButton)) {
    return FALSE;
  }
  const auto& library = *reinterpret_cast<const CSETUPLIBRARY*>(GetWindowLongPtrA(page, DWLP_USER));
  if (button != IDOK || AcceptsSiret(library, page)) {
    StorePage(library, page);
    EndDialog(page, button);
  }
  return TRUE;
}

}  // namespace

bool RunWizard(const CSETUPLIBRARY& library) {
  for (size_t page = 0; page < std::size(kPages);) {
    switch (DialogBoxParamA(library.Module, MAKEINTRESOURCEA(kPages[page]), nullptr, OnPageMessage,
                            reinterpret_cast<LPARAM>(&library))) {
      case IDOK: ++page; break;
      case kBackButton: page -= page > 0 ? 1 : 0; break;
      default: return false;
    }
  }
  return true;
}
