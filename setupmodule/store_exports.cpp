/*
 * Puts one CSTORE, shared by all callers in the process, behind the exported functions. Load,
 * Prepare and Save hand their failure to Report, which tells the user and turns it into a PERSO_
 * result, while the field functions and Free report nothing. The store keeps its state between
 * calls, so a caller has to prepare it before saving.
 */
#include "setupmodule/resources/string_ids.h"
#include "setupmodule/setupmodule.h"
#include "setupmodule/store.h"
#include "utillib/resources/resource_strings.h"

namespace {

CSTORE store;

void ShowInstallError(WORD messageId) {
  // A failure without a message id shows no box, but Report still returns it as a failure.
  if (messageId == 0) return;
  char text[QzWUtil::kMaxResourceText + 1];
  MessageBoxA(nullptr, QzWUtil::GetResStringById(messageId, text), "Installation erreur",
              MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL);
}

// Tells the user of a failure, and gives the export's result.
DWORD Report(const QzCore::FAILINFO& failure) {
  if (!failure.Failed()) return PERSO_OK;
  ShowInstallError(failure.GetMessageId());
  return failure.GetMessageId() == IDS_NOT_INSTALLED ? PERSO_NOT_INSTALLED : PERSO_FAILED;
}

}  // namespace

DWORD PersoAlloc(const char* product, const char* company, const char* contact, DWORD* updateMode) {
  return Report(store.Load({product, company, contact}, updateMode));
}

void SocieteGet(short controlId, char* destination) { store.GetField(controlId, destination); }

void SocieteSet(short controlId, const char* text) { store.SetField(controlId, text); }

DWORD PersoMajAlloc(const char* product, const char* company, const char* contact,
                    const char* minimumVersion, const char* alternativeCompany,
                    const char* alternativeContact) {
  return Report(store.Prepare({product, company, contact}, minimumVersion, alternativeCompany,
                              alternativeContact));
}

DWORD PersoClose() { return Report(store.Save()); }

void PersoFree() { store.Free(); }
