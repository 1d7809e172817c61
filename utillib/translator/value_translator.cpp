/*
 * Gives the three bases their reference counts, where the last Release deletes the object, and
 * gives translators the shared steps of checking a whole text and applying a mask.
 */
#include "utillib/translator/value_translator.h"

#include "utillib/format/mask_format.h"

namespace QzWUtil {

DWORD CINPUTVALIDATOR::AddRef() const { return RefCount.Add(); }
DWORD CINPUTVALIDATOR::Release() const { return RefCount.Drop(this); }
DWORD CINPUTVALIDATOR::GetRefCount() const { return RefCount.Get(); }

DWORD CVALUEFORMATTER::AddRef() const { return RefCount.Add(); }
DWORD CVALUEFORMATTER::Release() const { return RefCount.Drop(this); }
DWORD CVALUEFORMATTER::GetRefCount() const { return RefCount.Get(); }

DWORD CVALUETRANSLATOR::AddRef() const { return RefCount.Add(); }
DWORD CVALUETRANSLATOR::Release() const { return RefCount.Drop(this); }
DWORD CVALUETRANSLATOR::GetRefCount() const { return RefCount.Get(); }

bool CVALUETRANSLATOR::PassesAsPartial(std::string_view text) const {
  // ValidatePartial may replace characters, so it gets a copy; the replacements and the marked
  // range are dropped.
  std::string copy(text);
  WORD first, last;
  return ValidatePartial(copy, first, last);
}

std::string CVALUETRANSLATOR::ApplyMask(const std::string& mask, const void* value, WORD formatId) {
  char text[kShortFormatSize];
  return FormatWithMaskShort(mask.c_str(), value, formatId, text);
}

std::string CVALUETRANSLATOR::ApplyStandardMask(const void* value, WORD formatId) {
  // The empty mask stands for the standard one of the format.
  return ApplyMask({}, value, formatId);
}

}  // namespace QzWUtil
