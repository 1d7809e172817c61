#pragma once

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
