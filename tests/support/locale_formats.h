#pragma once

#include <string>

#include "utillib/format/format_manager.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/standard_formats.h"

inline constexpr LCID kFrance = 1036;
inline constexpr LCID kUnitedStates = 1033;
inline constexpr LCID kUnknownLocale = 0x03FF;

// The locale settings and the standard masks of a locale, for a scope. Afterwards they are zero and
// empty, as at the start of a program.
class CLOCALEFORMATS {
 public:
  explicit CLOCALEFORMATS(LCID locale) { QzWUtil::BuildFormatsFromLocale(locale); }
  CLOCALEFORMATS(const CLOCALEFORMATS&) = delete;
  CLOCALEFORMATS& operator=(const CLOCALEFORMATS&) = delete;
  ~CLOCALEFORMATS() {
    QzWUtil::LoadLocaleSettings(kUnknownLocale);
    QzWUtil::CFORMATMANAGER::DestroyInstance();
  }
};

// The user's own decimal point and thousands separator, as set in the control panel, for a scope.
// BuildLocaleFormats reads them; a locale given by its number does not.
class CUSERSEPARATORS {
 public:
  CUSERSEPARATORS(const char* point, const char* thousands)
      : Point(QzWUtil::ReadLocaleText(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL)),
        Thousands(QzWUtil::ReadLocaleText(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND)) {
    Set(point, thousands);
  }
  CUSERSEPARATORS(const CUSERSEPARATORS&) = delete;
  CUSERSEPARATORS& operator=(const CUSERSEPARATORS&) = delete;
  ~CUSERSEPARATORS() { Set(Point.c_str(), Thousands.c_str()); }

 private:
  static void Set(const char* point, const char* thousands) {
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, point);
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands);
  }

  std::string Point;
  std::string Thousands;
};
