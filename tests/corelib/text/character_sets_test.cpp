/*
 * Checks in-place conversions between Mac, ANSI and OEM characters, and between NUL-terminated and
 * length-prefixed strings. A helper copies the input into a fenced buffer of its exact size, runs
 * one conversion and returns the whole buffer, so a test also sees the bytes that had to stay
 * untouched. Two accented letters, known in the three sets, serve as the sample; loops over
 * character codes then check the round trips.
 */
#include "corelib/text/length_prefixed.h"
#include "corelib/text/mac_text.h"
#include "corelib/text/oem_text.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace std::string_literals;

namespace {

// What `change` makes of a buffer that holds these bytes and no more.
template <class RESULT, class CHARACTER, class... LIMIT>
std::string Changed(RESULT (*change)(CHARACTER*, LIMIT...) noexcept, const std::string& bytes,
                    auto... maxLength) {
  const CFENCEDBUFFER buffer(bytes.size());
  bytes.copy(buffer.Get(), bytes.size());
  change(reinterpret_cast<CHARACTER*>(buffer.Get()), maxLength...);
  return {buffer.Get(), bytes.size()};
}

// "Éé" in each set. The OEM codes are those of code pages 437 and 850 alike.
const std::string kAnsi = "Éé", kMac = "\x83\x8E", kOem = "\x90\x82";

}  // namespace

TEST_CASE("texts become length-prefixed strings and back, cut at the maximum") {
  CHECK(Changed(MakeLengthPrefixed, "xyz\0"s, 10) == "\3xyz");
  CHECK(Changed(MakeLengthPrefixed, "xyz", 2) == "\2xy");
  // A negative maximum counts as zero, which leaves just the length byte.
  CHECK(Changed(MakeLengthPrefixed, "x", -1) == "\0"s);
  // One byte holds the length, so 255 is the ceiling even when the maximum is 300.
  CHECK(Changed(MakeLengthPrefixed, std::string(256, 'x'), 300) == "\xFF" + std::string(255, 'x'));

  CHECK(Changed(MakeNulTerminated, "\3xyz", 10) == "xyz\0"s);
  // The prefix claims 255 characters, but the maximum of 2 wins and the NUL takes the last byte.
  CHECK(Changed(MakeNulTerminated, "\xFFxy", 2) == "xy\0"s);
  CHECK(Changed(MakeNulTerminated, "\3", -1) == "\0"s);
}

TEST_CASE("each Mac conversion has its direction, and stops at its limit") {
  // Each row holds one direction, with the functions for its different string forms.
  const struct {
    std::string from, to;
    decltype(&MacToAnsiString) text, inPlace, toText;
    decltype(&MacToAnsiPrefixed) toPrefixed;
    decltype(&MacToAnsiCharInPlace) byte;
  } cases[] = {
      {kMac, kAnsi, MacToAnsiString, MacToAnsiPrefixedInPlace, MacPrefixedToAnsiText,
       MacToAnsiPrefixed, MacToAnsiCharInPlace},
      {kMac, kOem, MacToOemString, MacToOemPrefixedInPlace, MacPrefixedToOemText, MacToOemPrefixed,
       MacToOemCharInPlace},
      {kAnsi, kMac, AnsiToMacString, AnsiToMacPrefixedInPlace, AnsiPrefixedToMacText,
       AnsiToMacPrefixed, AnsiToMacCharInPlace},
      {kOem, kMac, OemToMacString, OemToMacPrefixedInPlace, OemPrefixedToMacText, OemToMacPrefixed,
       OemToMacCharInPlace},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    // The second copy of the sample lies behind the NUL and must keep its old codes.
    CHECK(Changed(c.text, "x" + c.from + '\0' + c.from, 9) == "x" + c.to + '\0' + c.from);
    CHECK(Changed(c.text, c.from + c.from, 2) == c.to + c.from);
    CHECK(Changed(c.inPlace, "\2" + c.from + c.from, 9) == "\2" + c.to + c.from);
    // The length byte says 144, so the limit of 2 ends the work. The byte itself must stay,
    // although 0x90 is also a character code.
    CHECK(Changed(c.inPlace, "\x90" + c.from + c.from, 2) == "\x90" + c.to + c.from);
    CHECK(Changed(c.toText, "\2" + c.from, 9) == c.to + '\0');
    CHECK(Changed(c.toPrefixed, c.from + '\0', 9) == "\2" + c.to);
    CHECK(Changed(c.byte, c.from) == std::string{c.to[0], c.from[1]});
  }
  CHECK(Changed(MacCharsToAnsi, kMac + '\0') == kAnsi + '\0');
  CHECK(Changed(AnsiCharsToMac, kAnsi + '\0') == kMac + '\0');
}

TEST_CASE("all but two codes of each set survive the way between Mac and ANSI") {
  for (int code = 0; code < 256; ++code) {
    CAPTURE(code);
    // Comparing two truth values checks both sides: the listed codes must change, and the others
    // must not.
    CHECK((AnsiCharToMac(MacCharToAnsi(code)) != code) == (code == 186 || code == 217));
    CHECK((MacCharToAnsi(AnsiCharToMac(code)) != code) == (code == 130 || code == 156));
  }
}

TEST_CASE("an OEM character that has a Mac counterpart comes back from it") {
  for (int code = 128; code < 256; ++code) {
    CAPTURE(code);
    BYTE c = code;
    // A space stands for a character without a counterpart, so there is nothing to convert back.
    // Otherwise c now holds the Mac code that the second call reads.
    if (OemToMacCharInPlace(&c) != ' ') CHECK(MacToOemCharInPlace(&c) == code);
  }
}

TEST_CASE("texts convert between ANSI and OEM") {
  CHECK(Changed(AnsiToOemPrefixed, kAnsi + '\0', 9) == "\2" + kOem);
  // The prefix says 3 and the maximum is 2, so the two letters and the NUL fill the three bytes
  // exactly.
  CHECK(Changed(OemPrefixedToAnsi, "\3" + kOem, 2) == kAnsi + '\0');
  CHECK(Changed(AnsiCharsToOem, kAnsi + '\0') == kOem + '\0');
  CHECK(Changed(OemCharsToAnsi, kOem + '\0') == kAnsi + '\0');
}
