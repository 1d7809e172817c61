// The names of the currencies 1 to 40, for amounts in words. All are empty until the host sets
// them. For use from one thread. None of these needs memory.
#pragma once

#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr WORD kNoCurrency = 0;
inline constexpr short kCurrencyCount = 40;
inline constexpr size_t kMaxCurrencyName = 21;

struct CURRENCYNAMES {
  char Unit[kMaxCurrencyName + 1];
  char SubUnit[kMaxCurrencyName + 1];  // the hundredth
};

// Each buffer must hold 22 bytes. An unknown currency has empty names.
void GetCurrencyNames(short currency, char* unit, char* subUnit);
// A null name stays as it is and a long one is cut. An unknown currency is ignored.
void SetCurrencyNames(short currency, const char* unit, const char* subUnit);

// The currency of kFormatAmount; 1 at first.
WORD GetDefaultCurrency();
void SetDefaultCurrency(WORD currency);

}  // namespace QzWUtil
