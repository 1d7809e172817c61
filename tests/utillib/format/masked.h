#pragma once

#include <string>

#include "tests/support/fenced_buffer.h"
#include "utillib/format/mask_format.h"

// FormatWithMask, with a mask and an output buffer that have no byte to spare.
inline std::string MaskedAt(std::string_view mask, const void* value, WORD formatId,
                            short maximum = QzWUtil::kShortFormatSize) {
  const CFENCEDBUFFER fencedMask(mask);
  const CFENCEDBUFFER output(static_cast<size_t>(maximum));
  return QzWUtil::FormatWithMask(fencedMask.Get(), value, formatId, output.Get(), maximum);
}

template <class T>
std::string Masked(std::string_view mask, const T& value, WORD formatId,
                   short maximum = QzWUtil::kShortFormatSize) {
  return MaskedAt(mask, &value, formatId, maximum);
}
