/*
 * Checks how texts become the characters of barcode fonts, at three levels: the directive call
 * that turns a whole text into a barcode, the EAN and GS1-128 encoders below it, and the Code 128
 * values from which GS1-128 is made. Fixed cases give the expected characters. Random texts are
 * encoded to values and read back by a small decoder, so that encoder and check value are tested
 * without a table. The last test repeats the calls with too little memory and expects the input
 * untouched or the output empty.
 */
#include "utillib/format/barcode.h"

#include <random>
#include <span>
#include <vector>

#include "corelib/text/bounded_copy.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"
#include "tests/utillib/format/short_of_memory.h"
#include "utillib/format/code128.h"

using namespace QzWUtil;

TEST_CASE("a directive turns a text into font characters, or leaves it") {
  const std::string longest(kMaxBarcodeText, 'A');
  const struct {
    DIRECTIVEKIND kind;
    // Where expected equals text, the directive leaves the text alone, as with "96385075", whose
    // check digit should be 4. A short EAN is filled with zeros on the right: "1" becomes 1000000
    // with check digit 7, so B, A, A, A, then U, U, U and U + 7, the backslash. For "009599" the
    // check value is (105 + 102 + 0 x 2 + 95 x 3 + 99 x 4) mod 103 = 64, which the font shows as
    // character 96, \x60.
    std::string text, expected;
  } cases[] = {
      {kDirectiveCode39, "ab*", "*ab**"},
      {kDirectiveCode39, longest, '*' + longest + '*'},
      // A barcode of the first 255 characters would stand for other data.
      {kDirectiveCode39, longest + 'A', ""},
      {kDirectiveCode39, longest + "EXTRA DATA", ""},
      {kDirectiveEan8, "96385074", ":JGDI=ZU\\Y:"},
      {kDirectiveEan8, "9638507", ":JGDI=ZU\\Y:"},
      {kDirectiveEan8, "1", ":BAAA=UUU\\:"},
      {kDirectiveEan8, "96385075", "96385075"},
      {kDirectiveEan8, "963850740", "963850740"},
      {kDirectiveEan13, "5901234123457", "):JKLCDO=VWXYZ\\:"},
      {kDirectiveEan13, "590123412345", "):JKLCDO=VWXYZ\\:"},
      {kDirectiveEan13, "3", "&:AAKKKA=UUUUU\\:"},
      {kDirectiveEan13, "4006381333931", "(:AKGDSL=XXX^XV:"},
      {kDirectiveEan13, "5901234123458", "5901234123458"},
      {kDirectiveEan13, "é1", "é1"},
      {kDirectiveEan13, "", ""},
      {kDirectiveGs1128, "009599", "\xE2\xDC\xE3\xE5\xC9\x60\xE4"},
      {kDirectiveGs1128, "Aé", "\xE4"},
      {kDirectiveGs1128, "", "\xE4"},
      // Start B, FNC1, 255 times 'A' (33), the check value 18 and the stop symbol: by hand,
      // (104 + 102 + 33 x (2 + 3 + ... + 256)) mod 103 = 18.
      {kDirectiveGs1128, longest, "\xE0\xDC" + longest + "2\xE4"},
      {kDirectiveGs1128, longest + 'A', ""},
      {kDirectiveGs1128, longest + "EXTRA DATA", ""},
      {kDirectiveAmountInWords, "12", "12"},
      {kDirectiveAmountInWords, longest + 'A', longest + 'A'},
  };
  for (const auto& c : cases) {
    CAPTURE(c.kind);
    CAPTURE(c.text);
    CHECK(EncodeBarcode(c.kind, c.text) == c.expected);
    // The barcode replaces the text in the same buffer, so there must be room for the longer of
    // the two and the NUL: "ab*" has 3 characters, its barcode 5.
    const CFENCEDBUFFER buffer(std::max(c.text.size(), c.expected.size()) + 1);
    QzCore::CopyBounded(buffer.Get(), c.text.size(), c.text);
    EncodeBarcode(c.kind, 0, buffer.Get());
    CHECK(buffer.Text() == c.expected);
  }
  // GS1-128 works on NUL-terminated texts, so a NUL inside would end the data early.
  CHECK(EncodeBarcode(kDirectiveGs1128, std::string_view("AB\0CD", 5)) == "\xE4");
}

TEST_CASE("the EAN encoders take any font, and only their number of digits") {
  // Exactly the 15 characters of the barcode: the encoder returns the length and writes no NUL, so
  // the caller must end the text. With 0 as the seventh argument there is no character for the
  // first digit, else there would be 16.
  const CFENCEDBUFFER ean13(15);
  for (const std::string_view other :
       {"978030640615", "97803064061570", "9780306406157 rest", "978030640615é"}) {
    CAPTURE(other);
    CHECK(EncodeEan13('<', 'a', 'A', '|', '0', '>', 0, other, ean13.Get()) == 0);
  }
  CHECK(EncodeEan13('<', 'a', 'A', '|', '0', '>', 0, "9780306406157", ean13.Get()) == 15);
  // The first digit, 9, is not written but chooses the bases of the next six: 7, 8, 0, 3, 0, 6
  // take a, A, A, a, A, a, which gives "hIAdAg". The last six count from '0'.
  CHECK(std::string(ean13.Get(), 15) == "<hIAdAg|406157>");

  const CFENCEDBUFFER ean8(kEncodedEan8Length);
  for (const std::string_view other : {"7351353", "735135370", "73513537 ", "7351353é"}) {
    CAPTURE(other);
    CHECK(EncodeEan8('<', 'a', '|', '0', '>', other, ean8.Get()) == 0);
  }
  CHECK(EncodeEan8('<', 'a', '|', '0', '>', "73513537", ean8.Get()) == 11);
  CHECK(std::string(ean8.Get(), 11) == "<hdfb|3537>");
}

TEST_CASE("a character's sets are those of Code 128") {
  // Bit 1 for set A, 2 for set B and 4 for a digit, which set C pairs.
  const struct {
    char c;
    short sets;
  } cases[] = {
      {'\0', 1},   {'\x1F', 1}, {' ', 3},    {'/', 3},    {'0', 7}, {'9', 7},
      {':', 3},    {'A', 3},    {'_', 3},    {'`', 2},    {'a', 2}, {'~', 2},
      {'\x7F', 0}, {'\x80', 0}, {'\xE9', 0}, {'\xFF', 0},
  };
  // The cases stand on both sides of the borders: '\x1F' is in set A alone, ' ' to '_' are in A
  // and B, '`' to '~' in B alone, and '\x7F' and the four after it in none.
  for (const auto& c : cases) {
    // Through BYTE, so that '\xE9' is reported as 233 and not as a negative number where char is
    // signed.
    CAPTURE(static_cast<int>(static_cast<BYTE>(c.c)));
    CHECK(GetCode128CharSets(c.c) == c.sets);
  }
}

// In the first case 19 digits give nine pairs in set C, then 100 switches to set B for the odd 7,
// written as 55 - 32 = 23. In the third, the tab is 9 + 64 = 73 in set A, and the 'A' between the
// tabs is written in set B, at the cost of two switches. A character of no set leaves no values.
TEST_CASE("GS1-128 pairs digits, and switches sets as the text needs") {
  const struct {
    std::string text;
    std::vector<BYTE> expected;
  } cases[] = {
      {"0012345678901234567", {105, 102, 0, 12, 34, 56, 78, 90, 12, 34, 56, 100, 23, 78}},
      {"1a~12", {104, 102, 17, 65, 94, 99, 12, 39}},
      {"\tA\t", {103, 102, 73, 100, 33, 101, 73, 78}},
      {"a\x7F", {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    // Room for the worst case: a switch before each character, and the start, FNC1 and check
    // values. "\tA\t" needs 8 of its 9.
    std::vector<BYTE> values(2 * c.text.size() + 3);
    values.resize(GetGs1128Values(c.text.c_str(), values.data()));
    // The inner parentheses make this a plain bool, so that the test framework does not try to
    // print the vectors.
    CHECK((values == c.expected));
  }

  const BYTE published[] = {103, 48, 42, 42, 17, 18, 19, 35};  // PJJ123C in set A
  // The start value and the first value after it both have weight 1: 103 + 48 + 42 x 2 + 42 x 3 +
  // 17 x 4 + 18 x 5 + 19 x 6 + 35 x 7 = 878, and 878 mod 103 = 54.
  CHECK(GetCode128CheckValue(published, std::size(published)) == 54);
}

namespace {

// Reads the values back into their text, as a scanner would: the start symbol chooses the set,
// FNC1 follows, and the check value ends them.
std::string ReadGs1128(std::span<const BYTE> values) {
  constexpr BYTE kToC = 99, kToB = 100, kToA = 101, kStartA = 103;
  // The start values 103, 104 and 105 follow one another, so the difference is the set.
  int set = values.front() - kStartA;  // 0 A, 1 B, 2 C
  std::string text;
  // Needs at least three values, or the unsigned size - 3 would wrap round; the caller requires
  // them first.
  for (const BYTE value : values.subspan(2, values.size() - 3)) {
    // Must come before the test for switches, because in set C the value 99 is the digit pair "99"
    // and not a switch.
    if (set == 2 && value < kToB) {
      text += static_cast<char>('0' + value / 10);
      text += static_cast<char>('0' + value % 10);
    } else if (value == kToC || value == kToB || value == kToA) {
      set = value == kToC ? 2 : value == kToB ? 1 : 0;
    } else {
      // Set A keeps the control characters at 64 and above: 73 is the tab, 9. Other values count
      // from the space: 33 is 'A'.
      text += static_cast<char>(set == 0 && value >= 64 ? value - 64 : value + 32);
    }
  }
  return text;
}

}  // namespace

TEST_CASE("GS1-128 encodes a text of any length whole") {
  std::mt19937 random(20);
  // The lengths go past 255 on purpose: that limit belongs to the directive, not to these
  // functions.
  for (const size_t length : {1, 2, 254, 255, 256, 257, 600}) {
    for (int round = 0; round < 20; ++round) {
      // Digits often, so that set C comes and goes; otherwise any character of set A or B.
      std::string text(length, '\0');
      for (char& c : text) {
        // The second choice gives 1 to 126, since 0 would end the text early and 127 is in no set.
        c = static_cast<char>(random() % 2 ? '0' + random() % 10 : 1 + random() % 126);
      }
      CAPTURE(text);
      std::vector<BYTE> values(2 * length + 3);
      values.resize(GetGs1128Values(text.c_str(), values.data()));
      REQUIRE(values.size() >= 3);
      CHECK(ReadGs1128(values) == text);
      size_t sum = values[0];
      for (size_t i = 1; i + 1 < values.size(); ++i) sum += i * values[i];
      CHECK(values.back() == sum % 103);

      // One more than the values need, for the stop symbol; the NUL is not written into the count.
      std::string encoded(2 * length + 4, '\0');
      encoded.resize(EncodeGs1128(text.c_str(), encoded.data()));
      CHECK(encoded.size() == values.size() + 1);
      CHECK(encoded == EncodeGs1128(text.c_str()));
    }
  }
}

TEST_CASE("a walk through any text ends at its NUL") {
  const CFENCEDBUFFER text("é");
  const char* position = text.Get();
  CODE128SET set = kCode128SetA;
  // The character is in no set, so the walk answers 106, the stop value. Asking again gives the
  // same answer and does not move on past the NUL.
  CHECK(GetNextGs1128Value(&position, &set) == 106);
  CHECK(GetNextGs1128Value(&position, &set) == 106);
  CHECK(position - text.Get() == 1);
}

TEST_CASE("when memory runs out, a barcode is not written") {
  // The values of the walk above, in the font.
  static constexpr std::string_view kGs1128Barcode =
      "\xE2\xDC\xE3,BXnz,BX\xD1"
      "7n\xE4";
  CheckShortages({
      {"EAN-13 in place", "590123412345", 17, [](char* b) { EncodeBarcode(kDirectiveEan13, 0, b); },
       "):JKLCDO=VWXYZ\\:", "590123412345"},
      {"Code 39 in place", "ABCDEFGHIJKLMNOP", 19,
       [](char* b) { EncodeBarcode(kDirectiveCode39, 0, b); }, "*ABCDEFGHIJKLMNOP*",
       "ABCDEFGHIJKLMNOP"},
      {"GS1-128 in place", "0012345678901234567", 43,
       [](char* b) { EncodeBarcode(kDirectiveGs1128, 0, b); }, kGs1128Barcode,
       "0012345678901234567"},
      {"EAN-13", "", 17,
       [](char* b) {
         // The returned length places the NUL. When the encoder fails it returns 0, so the same
         // statement leaves the empty text.
         b[EncodeEan13(':', 'A', 'K', '=', 'U', ':', '#', "5901234123457", b)] = '\0';
       },
       "):JKLCDO=VWXYZ\\:", ""},
      {"EAN-8", "", 12,
       [](char* b) { b[EncodeEan8(':', 'A', '=', 'U', ':', "96385074", b)] = '\0'; },
       ":JGDI=ZU\\Y:", ""},
      {"GS1-128", "", 43, [](char* b) { b[EncodeGs1128("0012345678901234567", b)] = '\0'; },
       kGs1128Barcode, ""},
      {"GS1-128 values", "", 8,
       [](char* b) {
         BYTE values[2 * 19 + 3];
         // 14 values: start, FNC1, nine pairs, the switch, the last digit and the check value.
         // Without memory the count is 0.
         WriteNumber(b, static_cast<long>(GetGs1128Values("0012345678901234567", values)));
       },
       "14", "0"},
  });
}
