// Apart from the masks, so that a program that only formats does not link the translators.
#include "utillib/format/format_manager.h"
#include "utillib/object/make_ptr.h"
#include "utillib/translator/date_translators.h"
#include "utillib/translator/decimal_translators.h"
#include "utillib/translator/time_translators.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr DWORD kStandardHourDigits = 2;

}  // namespace

CSHAREPTR<IVALUETRANSLATOR> CFORMATMANAGER::CreateTranslator(WORD formatId) {
  switch (formatId) {
    case kFormatPackedDate16:
    // The flag tells the short date (false) from the long one (true); the packed and the CDATE
    // format of each length get the same kind of translator.
    case kFormatShortDate: return MakeSharePtr<CVALUETRANSLATORFMTSTDDATE>(false);
    case kFormatPackedDate32:
    case kFormatLongDate: return MakeSharePtr<CVALUETRANSLATORFMTSTDDATE>(true);
    case kFormatTime: return MakeSharePtr<CVALUETRANSLATORFMTSTDTIME>();
    case kFormatTimeSpan: return MakeSharePtr<CVALUETRANSLATORFMTSTDTIMESPAN>(kStandardHourDigits);
    case kFormatDecimal:
    case kFormatAmount:
    case kFormatQuantity: break;
    default:
      // Currency formats fall out of the switch to the double translator below, which is given the
      // id.
      if (!IsCurrencyFormat(formatId)) return {};
  }
  return MakeSharePtr<CVALUETRANSLATORFMTSTDDOUBLE>(formatId);
}

IVALUETRANSLATOR* CFORMATMANAGER::GetTranslator(WORD formatId) {
  // The cast maps different ids to different keys, even above 32767, so no two formats share an
  // entry.
  const auto key = static_cast<short>(formatId);
  if (const auto cached = Translators.find(key); cached != Translators.end()) return cached->second;

  const CSHAREPTR<IVALUETRANSLATOR> created = CreateTranslator(formatId);
  // The copy in the map keeps the object alive after `created` is gone, which the returned plain
  // pointer relies on. A null result is not stored.
  if (created) Translators.emplace(key, created);
  return created;
}

}  // namespace QzWUtil
