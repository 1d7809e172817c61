#include "utillib/format/standard_formats.h"

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "corelib/time/date_format.h"
#include "utillib/format/format_manager.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_decimals.h"
#include "utillib/format/mask_sections.h"
#include "utillib/format/memory_shortage.h"
#include "utillib/format/number_layout.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// The separator is a mask's literal (see MaskLiteral).
std::string Join(std::initializer_list<std::string_view> fields, std::string_view separator) {
  std::string mask;
  for (const std::string_view field : fields) {
    if (!mask.empty()) mask += separator;
    mask += field;
  }
  return mask;
}

void SetNumberFormats(const LOCALESETTINGS& settings, short currencyDecimals) {
  const char point = settings.DecimalSeparator;
  const std::string decimal = BuildNumberMask('\0', point, 4, '#');
  SetStandardFormat(kFormatDecimal, decimal.c_str());
  for (WORD formatId = kFormatFirstCurrency; formatId <= kFormatLastCurrency; ++formatId) {
    SetStandardFormat(formatId, decimal.c_str());
  }

  const char group = settings.ThousandsSeparator;
  char mask[kMaxMaskLength + 1];
  CopyBounded(mask, kMaxMaskLength, BuildNumberMask(group, point, 2, '0'));
  SetStandardFormat(kFormatQuantity, mask);
  // Without a point there are no decimals, which SetMaskDecimals would add with ".".
  if (point != '\0') {
    SetMaskDecimals(mask, currencyDecimals);
  } else {
    CopyBounded(mask, kMaxMaskLength, BuildNumberMask(group, point, 0, '0'));
  }
  SetStandardFormat(kFormatAmount, mask);
}

void SetDateFormat(FORMATID formatId, const LOCALESETTINGS& settings) {
  const std::string mask =
      BuildOrderedDateMask(settings.DateOrder, settings.DateSeparator, formatId == kFormatLongDate);
  if (!mask.empty()) SetStandardFormat(formatId, mask.c_str());
}

std::string EscapeTimeLetters(std::string_view designator) {
  std::string escaped;
  for (const char c : designator) escaped += MaskLiteral(c, kTimeMaskSigns);
  return escaped;
}

void SetTimeFormats(const LOCALESETTINGS& settings) {
  std::string mask = BuildClockMask(settings.TimeSeparator);
  SetStandardFormat(kFormatTimeSpan, mask.c_str());
  if (!settings.Clock24Hour && settings.AmDesignator[0] && settings.PmDesignator[0]) {
    mask = Join({mask + EscapeTimeLetters(settings.AmDesignator),
                 mask + EscapeTimeLetters(settings.PmDesignator)},
                ";");
  }
  SetStandardFormat(kFormatTime, mask.c_str());
}

}  // namespace

void GetStandardFormat(short formatId, char* mask) {
  const std::string_view standard = UnlessMemoryRunsOut(
      [&]() -> std::string_view { return CFORMATMANAGER::GetInstance()->GetFormat(formatId); },
      std::string_view());
  CopyBounded(mask, kMaxMaskLength, standard);
}

void SetStandardFormat(WORD formatId, const char* mask) {
  CFORMATMANAGER::GetInstance()->SetFormat(static_cast<short>(formatId), TextOrEmpty(mask));
}

std::string_view ResolveMask(const char* mask, short formatId) {
  const std::string_view given = TextOrEmpty(mask);
  if (!given.empty() && given != "Standard") return given;
  return CFORMATMANAGER::GetInstance()->GetFormat(formatId);
}

std::string BuildIntegerPlaces(char thousandsSeparator, char decimalPoint) {
  if (thousandsSeparator == '\0' || thousandsSeparator == decimalPoint ||
      IsDigit(thousandsSeparator)) {
    return "0";
  }
  return Join({"#", "##0"}, MaskLiteral(thousandsSeparator, kNumberMaskSigns));
}

std::string MaskDecimalPoint(char point) {
  if (point == '\0') return {};
  return IsPointOrComma(point) ? std::string(1, point) : std::string{kMaskEscape, point};
}

std::string BuildNumberMask(char thousandsSeparator, char decimalPoint, size_t decimals,
                            char place) {
  std::string integer = BuildIntegerPlaces(thousandsSeparator, decimalPoint);
  if (decimals > 0 && decimalPoint != '\0') {
    return integer + MaskDecimalPoint(decimalPoint) + std::string(decimals, place);
  }
  // A lone separator is the decimal point, unless it is a blank.
  if (integer.size() == 1 || IsMaskBlank(thousandsSeparator)) return integer;
  if (IsPointOrComma(decimalPoint)) return integer + decimalPoint;
  const std::string group = MaskLiteral(thousandsSeparator, kNumberMaskSigns);
  return "#" + group + "###" + group + "##0";
}

std::string BuildOrderedDateMask(DWORD order, char separator, bool longYear) {
  const std::string_view year = longYear ? "aaaa" : "aa";
  const std::string literal = MaskLiteral(separator, kDateMaskSigns);
  switch (order) {
    case DATEORDERMDY: return Join({"mm", "jj", year}, literal);
    case DATEORDERDMY: return Join({"jj", "mm", year}, literal);
    case DATEORDERYMD: return Join({year, "mm", "jj"}, literal);
    default: return {};
  }
}

std::string BuildClockMask(char separator) {
  return Join({"hh", "mm", "ss"}, MaskLiteral(separator, kTimeMaskSigns));
}

void BuildLocaleFormats() { BuildFormatsFromLocale(LOCALE_USER_DEFAULT); }

void BuildFormatsFromLocale(LCID locale) {
  SetStandardFormat(kFormatLong, "0");
  SetStandardFormat(kFormatShort, "0");
  SetStandardFormat(kFormatCountedText, "@");
  SetStandardFormat(kFormatText, "@");

  const LOCALESETTINGS& settings = LoadLocaleSettings(locale);
  SetNumberFormats(settings, ReadLocaleNumber(locale, LOCALE_ICURRDIGITS));
  SetDateFormat(kFormatShortDate, settings);
  SetDateFormat(kFormatLongDate, settings);
  SetTimeFormats(settings);
}

}  // namespace QzWUtil
