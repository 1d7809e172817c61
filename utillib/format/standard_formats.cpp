#include "utillib/format/standard_formats.h"

#include "corelib/text/bounded_copy.h"
#include "corelib/time/date_format.h"
#include "utillib/format/format_manager.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_decimals.h"
#include "utillib/format/mask_sections.h"
#include "utillib/format/memory_shortage.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

std::string Join(std::initializer_list<std::string_view> fields, char separator) {
  std::string mask;
  for (const std::string_view field : fields) {
    if (!mask.empty() && separator != '\0') mask += separator;
    mask += field;
  }
  return mask;
}

void SetNumberFormats(const LOCALESETTINGS& settings, short currencyDecimals) {
  const std::string decimal = Join({"0", "####"}, settings.DecimalSeparator);
  SetStandardFormat(kFormatDecimal, decimal.c_str());
  for (WORD formatId = kFormatFirstCurrency; formatId <= kFormatLastCurrency; ++formatId) {
    SetStandardFormat(formatId, decimal.c_str());
  }

  const std::string integerPart =
      BuildIntegerPlaces(settings.ThousandsSeparator, settings.DecimalSeparator);
  char mask[kMaxMaskLength + 1];
  CopyBounded(mask, kMaxMaskLength, Join({integerPart, "00"}, settings.DecimalSeparator));
  SetStandardFormat(kFormatQuantity, mask);
  SetMaskDecimals(mask, currencyDecimals);
  SetStandardFormat(kFormatAmount, mask);
}

void SetDateFormat(FORMATID formatId, const LOCALESETTINGS& settings) {
  const std::string mask =
      BuildOrderedDateMask(settings.DateOrder, settings.DateSeparator, formatId == kFormatLongDate);
  if (!mask.empty()) SetStandardFormat(formatId, mask.c_str());
}

std::string EscapeTimeLetters(std::string_view designator) {
  std::string escaped;
  for (const char c : designator) {
    if (c == 'h' || c == 'm' || c == 's') escaped += kMaskEscape;
    escaped += c;
  }
  return escaped;
}

void SetTimeFormats(const LOCALESETTINGS& settings) {
  std::string mask = Join({"hh", "mm", "ss"}, settings.TimeSeparator);
  SetStandardFormat(kFormatTimeSpan, mask.c_str());
  if (!settings.Clock24Hour && settings.AmDesignator[0] && settings.PmDesignator[0]) {
    mask = Join({mask + EscapeTimeLetters(settings.AmDesignator),
                 mask + EscapeTimeLetters(settings.PmDesignator)},
                ';');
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
  if (thousandsSeparator == '\0' || thousandsSeparator == decimalPoint) return "0";
  return Join({"#", "##0"}, thousandsSeparator);
}

std::string BuildOrderedDateMask(DWORD order, char separator, bool longYear) {
  const std::string_view year = longYear ? "aaaa" : "aa";
  switch (order) {
    case DATEORDERMDY: return Join({"mm", "jj", year}, separator);
    case DATEORDERDMY: return Join({"jj", "mm", year}, separator);
    case DATEORDERYMD: return Join({year, "mm", "jj"}, separator);
    default: return {};
  }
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
