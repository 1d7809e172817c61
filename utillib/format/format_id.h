// The standard formats. A format id tells the mask engine what its value pointer points at, and
// names a standard mask and a standard translator (see CFORMATMANAGER).
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

enum FORMATID : WORD {
  kFormatLong = 0,     // long
  kFormatDecimal = 1,  // double
  // A length byte that counts itself, then the characters. A length byte above 127 is negative and
  // gives the empty text.
  kFormatCountedText = 2,
  kFormatPackedDate16 = 3,    // WORD, see CDATE::FromPacked16
  kFormatShort = 4,           // short
  kFormatAmount = 5,          // double, in the default currency
  kFormatTime = 6,            // CTIME
  kFormatText = 7,            // NUL-terminated text
  kFormatQuantity = 8,        // double
  kFormatDouble = 9,          // double
  kFormatPackedDate32 = 10,   // DWORD, see CDATE::FromPacked32
  kFormatFirstCurrency = 11,  // double, in currency 1
  kFormatLastCurrency = 50,   // double, in currency 40
  kFormatShortDate = 51,      // CDATE; shares the standard mask of kFormatPackedDate16
  kFormatLongDate = 52,       // CDATE; shares the standard mask of kFormatPackedDate32
  kFormatTimeSpan = 53,       // CTIMESPAN
};

inline constexpr int kFormatCount = kFormatTimeSpan + 1;

enum FORMATKIND : short {
  kFormatKindNone = 0,
  kFormatKindText = 1,
  kFormatKindNumber = 2,
  kFormatKindDate = 3,
  kFormatKindTime = 4,
};

constexpr bool IsCurrencyFormat(int formatId) noexcept {
  return formatId >= kFormatFirstCurrency && formatId <= kFormatLastCurrency;
}

// kFormatKindNone for a number that is no format id.
constexpr FORMATKIND GetFormatKind(short formatId) noexcept {
  switch (formatId) {
    case kFormatCountedText:
    case kFormatText: return kFormatKindText;
    case kFormatLong:
    case kFormatDecimal:
    case kFormatShort:
    case kFormatAmount:
    case kFormatQuantity:
    case kFormatDouble: return kFormatKindNumber;
    case kFormatPackedDate16:
    case kFormatPackedDate32:
    case kFormatShortDate:
    case kFormatLongDate: return kFormatKindDate;
    case kFormatTime:
    case kFormatTimeSpan: return kFormatKindTime;
    default: return IsCurrencyFormat(formatId) ? kFormatKindNumber : kFormatKindNone;
  }
}

}  // namespace QzWUtil
