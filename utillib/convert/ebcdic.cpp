/*
 * Translates buffers in place through two 256-entry tables, one for each direction. Both are built
 * at compile time from the same runs of characters, so a character in a run converts there and
 * back unchanged.
 */
#include "utillib/convert/ebcdic.h"

#include <array>
#include <string_view>

namespace QzWUtil {

namespace {

using BYTEMAP = std::array<BYTE, 256>;

// Characters whose EBCDIC codes follow each other.
constexpr struct {
  BYTE FirstCode;
  std::string_view Characters;
} kRuns[] = {
    {0x40, " "},          {0x4B, ".<(+"},      {0x50, "&"},          {0x5A, "!$*);"},
    {0x60, "-/"},         {0x6E, ">"},         {0x7A, ":#@"},        {0x7E, "=\""},
    {0x81, "abcdefghi"},  {0x91, "jklmnopqr"}, {0xA2, "stuvwxyz"},   {0xC0, "{ABCDEFGHI"},
    {0xD0, "}JKLMNOPQR"}, {0xE2, "STUVWXYZ"},  {0xF0, "0123456789"},
};

constexpr BYTEMAP BlankMap() {
  BYTEMAP map;
  map.fill(' ');
  map[0] = 0;
  return map;
}

constexpr BYTEMAP kToEbcdic = [] {
  BYTEMAP map = BlankMap();
  for (auto [code, characters] : kRuns) {
    // The binding copies the run, so code++ leaves kRuns alone: in the run at 0x81, "c" gets 0x83.
    for (const char c : characters) map[c] = code++;
  }
  return map;
}();

constexpr BYTEMAP kToAscii = [] {
  BYTEMAP map = BlankMap();
  for (auto [code, characters] : kRuns) {
    for (const char c : characters) map[code++] = c;
  }
  // These two work in this direction only: "-" goes back as 0x60, and the apostrophe, which is in
  // no run, as 0x20.
  map[0x6D] = '-';
  map[0x7D] = '\'';
  return map;
}();

BYTE* MapBytes(BYTE* buffer, long count, const BYTEMAP& map) {
  for (long i = 0; i < count; ++i) buffer[i] = map[buffer[i]];
  return buffer;
}

}  // namespace

BYTE* AsciiToEbcdic(BYTE* buffer, long count) noexcept {
  return MapBytes(buffer, count, kToEbcdic);
}

BYTE* EbcdicToAscii(BYTE* buffer, long count) noexcept { return MapBytes(buffer, count, kToAscii); }

}  // namespace QzWUtil
