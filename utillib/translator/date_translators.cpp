#include "utillib/translator/date_translators.h"

#include <algorithm>

#include "utillib/format/format_id.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/standard_formats.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

bool HoldsNoDate(const CVALUE& value) { return value.IsNull() || value.GetDate().IsNull(); }

std::string BuildCompactMask(bool longYear) {
  return BuildOrderedDateMask(DATEORDERDMY, '\0', longYear);
}

}  // namespace

CVALUETRANSLATORDATE::CVALUETRANSLATORDATE(bool longYear)
    : LongYear(longYear), DateOrder(GetDateOrder()), DateSeparator(GetDateSeparator()) {}

std::string CVALUETRANSLATORDATE::BuildDateMask(bool compact) const {
  return compact ? BuildCompactMask(LongYear)
                 : BuildOrderedDateMask(DateOrder, DateSeparator, LongYear);
}

std::string CVALUETRANSLATORDATE::NormalizeDateText(std::string_view text) {
  std::string normalized;
  while (!text.empty()) {
    const std::string_view part = text.substr(0, text.find('/'));
    if (part.size() == 1 && text != "0") normalized += '0';
    normalized += part;
    text.remove_prefix(std::min(part.size() + 1, text.size()));
  }
  return normalized;
}

CVALUE CVALUETRANSLATORDATE::Parse(std::string_view text) const {
  CDATE date;
  const bool read = text.empty() || date.Parse(NormalizeDateText(text).c_str());
  return read ? CVALUE(date) : CVALUE::NULLVALUE;
}

std::string CVALUETRANSLATORDATE::FormatWithMask(const std::string& mask, const CVALUE& value) {
  const CDATE date = value.GetDate();
  return ApplyMask(mask, &date, kFormatShortDate);
}

std::string CVALUETRANSLATORDATE::Format(const CVALUE& value) const {
  return HoldsNoDate(value) ? std::string() : FormatWithMask(BuildDateMask(false), value);
}

std::string CVALUETRANSLATORDATE::FormatEdit(const CVALUE& value) const {
  if (HoldsNoDate(value)) return {};
  const CDATE date = value.GetDate();
  const bool needsCentury = date < CDATE::TWODIGITYEARSTART || date > CDATE::MAXPACKEDDATE;
  return FormatWithMask(BuildCompactMask(LongYear || needsCentury), value);
}

std::string CVALUETRANSLATORFMTDATE::Format(const CVALUE& value) const {
  return FormatWithMask(Mask, value);
}

std::string CVALUETRANSLATORFMTSTDDATE::Format(const CVALUE& value) const {
  const CDATE date = value.GetDate();
  return ApplyStandardMask(&date, HasLongYear() ? kFormatLongDate : kFormatShortDate);
}

}  // namespace QzWUtil
