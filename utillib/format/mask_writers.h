// Internal to the mask engine: one writer for each kind of value (see mask_format.h). The caller
// cuts the result to its buffer.
#pragma once

#include <string>
#include <string_view>

#include "corelib/platform/windows.h"
#include "utillib/format/mask_sections.h"

namespace QzCore {
class CDATE;
class CTIME;
class CTIMESPAN;
}  // namespace QzCore

namespace QzWUtil {

std::string WriteNumber(const MASKSECTIONS& mask, double value, WORD formatId);
std::string WriteNumberSection(std::string_view section, double value, WORD formatId,
                               bool ownNegativeSection);

// The empty text when a barcode would reach beyond `maxLength` characters.
std::string WriteText(std::string_view section, std::string_view input, size_t maxLength);

std::string WriteDate(std::string_view section, const QzCore::CDATE& date);
std::string WriteTime(const MASKSECTIONS& mask, const QzCore::CTIME& time);
std::string WriteTimeSpan(std::string_view section, const QzCore::CTIMESPAN& span);

}  // namespace QzWUtil
