#include "utillib/format/format_manager.h"

namespace QzWUtil {

namespace {

// At or above kFormatCount for a number that is no format id.
size_t MaskIndex(short formatId) {
  switch (formatId) {
    case kFormatShortDate: return kFormatPackedDate16;
    case kFormatLongDate: return kFormatPackedDate32;
    default: return static_cast<WORD>(formatId);
  }
}

}  // namespace

const std::string& CFORMATMANAGER::GetFormat(short formatId) const {
  static const std::string kNoMask;
  const size_t index = MaskIndex(formatId);
  return index < Masks.size() ? Masks[index] : kNoMask;
}

void CFORMATMANAGER::SetFormat(short formatId, std::string_view mask) {
  const size_t index = MaskIndex(formatId);
  if (index < Masks.size()) Masks[index] = mask;
}

}  // namespace QzWUtil
