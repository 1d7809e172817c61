/*
 * Checks dates packed into 16 bits against day offsets, converted in place and in both byte
 * orders, and then plain byte reversal. One table of pairs drives both directions, so a row has to
 * survive the way there and back.
 */
#include "corelib/text/date_exchange.h"

#include "corelib/text/byte_order.h"
#include "tests/support/testing.h"

using namespace QzCore;

TEST_CASE("packed dates become day offsets and back, in either byte order") {
  // The packed form has the day in the low five bits, the month in the next four and the years
  // since 1900 above: 0xC821 is 100, 1, 1. Offset 0 is taken by null, so 31 December 1979 gets
  // -21915 instead. The first and last packed dates get -32767 and 32767, not their day counts.
  const struct {
    WORD packed;
    short offset;
  } cases[] = {
      {0, 0},            // null
      {0xA021, 1},       // 1 January 1980
      {0x9F9F, -21915},  // 31 December 1979
      {0x9F9E, -1},      // 30 December 1979
      {0xC821, 7306},    // 1 January 2000
      {0x0021, -32767},  // 1 January 1900
      {0xFF9F, 32767},   // 31 December 2027
  };
  for (const auto& c : cases) {
    CAPTURE(c.packed);
    const WORD swapped = MAKEWORD(HIBYTE(c.packed), LOBYTE(c.packed));
    WORD packed[] = {c.packed, swapped};
    PackedDateToDayOffset(&packed[0]);
    SwappedPackedDateToDayOffset(&packed[1]);
    for (const short offset : packed) CHECK(offset == c.offset);

    short offsets[] = {c.offset, c.offset};
    DayOffsetToPackedDate(&offsets[0]);
    DayOffsetToSwappedPackedDate(&offsets[1]);
    CHECK(static_cast<WORD>(offsets[0]) == c.packed);
    CHECK(static_cast<WORD>(offsets[1]) == swapped);
  }

  // The true offset of this date is -21915 too, which reads as 65536 - 21915 = 43621 in a WORD.
  WORD clash = CDATE(31, 12, 1919).ToPacked16();
  PackedDateToDayOffset(&clash);
  CHECK(clash == 43621);
}

TEST_CASE("bytes are reversed over a whole value, and field by field in a date") {
  char bytes[] = "<12345678>";
  // The angle brackets show that the neighbours of the eight bytes stay in place.
  SwapBytes64(bytes + 1);
  CHECK(std::string(bytes) == "<87654321>");

  CDATE date(31, 12, 0x07D4);
  SwapDateBytes(&date);
  CHECK(date.GetDay() == 0x1F00);
  CHECK(date.GetMonth() == 0x0C00);
  CHECK(static_cast<WORD>(date.GetYear()) == 0xD407);
}
