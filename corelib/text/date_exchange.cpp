#include "corelib/text/date_exchange.h"

#include "corelib/text/byte_order.h"

namespace QzCore {

namespace {

constexpr CDATE kOrigin(31, 12, 1979);

constexpr struct {
  short Offset;
  CDATE Date;
} kReserved[] = {
    {0, CDATE::NULLDATE},
    {-21915, kOrigin},
    {-32767, CDATE::MINDATE},
    {32767, CDATE::MAXPACKEDDATE},
};

long OffsetOf(const CDATE& date) {
  for (const auto& reserved : kReserved) {
    if (reserved.Date == date) return reserved.Offset;
  }
  return date - kOrigin;
}

CDATE DateOf(short offset) {
  for (const auto& reserved : kReserved) {
    if (reserved.Offset == offset) return reserved.Date;
  }
  return kOrigin.PlusDays(offset);
}

short Swapped(short value) {
  SwapBytes16(&value);
  return value;
}

}  // namespace

void SwapDateBytes(CDATE* date) noexcept {
  date->SetDate(Swapped(date->GetDay()), Swapped(date->GetMonth()), Swapped(date->GetYear()));
}

void PackedDateToDayOffset(WORD* value) noexcept {
  *value = static_cast<WORD>(OffsetOf(CDATE::FromPacked16(*value)));
}

void SwappedPackedDateToDayOffset(WORD* value) noexcept {
  SwapBytes16(value);
  PackedDateToDayOffset(value);
}

void DayOffsetToPackedDate(short* value) noexcept {
  *value = static_cast<short>(DateOf(*value).ToPacked16());
}

void DayOffsetToSwappedPackedDate(short* value) noexcept {
  DayOffsetToPackedDate(value);
  SwapBytes16(value);
}

}  // namespace QzCore
