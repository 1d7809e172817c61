/*
 * Keeps one table of unit and sub-unit names and one default number, and both the reader and the
 * writer reach the table through FindNames, which maps the numbers 1 to 40 to slots 0 to 39 and
 * anything else to null.
 */
#include "utillib/format/currencies.h"

#include "corelib/text/bounded_copy.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

CURRENCYNAMES currencyNames[kCurrencyCount];
WORD defaultCurrency = 1;

CURRENCYNAMES* FindNames(short currency) {
  return currency >= 1 && currency <= kCurrencyCount ? &currencyNames[currency - 1] : nullptr;
}

}  // namespace

void GetCurrencyNames(short currency, char* unit, char* subUnit) {
  const CURRENCYNAMES* names = FindNames(currency);
  // Both buffers are written in every case, so they hold no stale text after an unknown number.
  CopyBounded(unit, kMaxCurrencyName, names ? names->Unit : "");
  CopyBounded(subUnit, kMaxCurrencyName, names ? names->SubUnit : "");
}

void SetCurrencyNames(short currency, const char* unit, const char* subUnit) {
  CURRENCYNAMES* names = FindNames(currency);
  if (!names) return;
  if (unit) CopyBounded(names->Unit, kMaxCurrencyName, unit);
  if (subUnit) CopyBounded(names->SubUnit, kMaxCurrencyName, subUnit);
}

WORD GetDefaultCurrency() { return defaultCurrency; }

void SetDefaultCurrency(WORD currency) { defaultCurrency = currency; }

}  // namespace QzWUtil
