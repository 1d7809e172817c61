/*
 * Hands out list texts, one per call, from consecutive string resources, and checks SIRET numbers.
 */
#include "setupmodule/resources/string_ids.h"
#include "setupmodule/setupmodule.h"
#include "utillib/resources/resource_strings.h"
#include "utillib/validator/tax_numbers.h"

namespace {

// GetResStringById is given no size, so the buffer size promised to callers must cover the longest
// text and its ending zero.
static_assert(PERSO_LIST_BUFFER_SIZE == QzWUtil::kMaxResourceText + 1);

DWORD GetListEntry(WORD firstId, short lastIndex, short index, char* buffer) {
  // The last index is itself an entry: with 8, index 8 gives a text and 9 gives 0.
  if (index > lastIndex || !buffer) return 0;
  QzWUtil::GetResStringById(static_cast<WORD>(firstId + index), buffer);
  return 1;
}

}  // namespace

DWORD PersoGetStatutStr(short index, char* buffer) {
  return GetListEntry(IDS_LEGAL_STATUS, 8, index, buffer);
}

DWORD PersoGetCiviliteStr(short index, char* buffer) {
  return GetListEntry(IDS_CIVILITY, 3, index, buffer);
}

DWORD PersoGetFonctionStr(short index, char* buffer) {
  return GetListEntry(IDS_JOB_FUNCTION, 10, index, buffer);
}

DWORD PersoGetNbreSalarieStr(short index, char* buffer) {
  return GetListEntry(IDS_HEAD_COUNT, 13, index, buffer);
}

DWORD PersoGetChiffreAffairesStr(short index, char* buffer) {
  return GetListEntry(IDS_TURNOVER, 9, index, buffer);
}

long VerifSIRETPERSO(const char* text) { return text && QzWUtil::ValidateSiret(text) == 0; }
