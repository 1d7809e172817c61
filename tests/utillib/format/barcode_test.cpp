#include "utillib/format/barcode.h"

#include <vector>

#include "corelib/text/bounded_copy.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"
#include "tests/utillib/format/short_of_memory.h"
#include "utillib/format/code128.h"

using namespace QzWUtil;

TEST_CASE("a directive turns a text into font characters, or leaves it") {
  const struct {
    DIRECTIVEKIND kind;
    std::string text, expected;
  } cases[] = {
      {kDirectiveCode39, "ab*", "*ab**"},
      {kDirectiveCode39, std::string(256, 'A'), '*' + std::string(255, 'A') + '*'},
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
      {kDirectiveAmountInWords, "12", "12"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    const CFENCEDBUFFER buffer(std::max(c.text.size(), c.expected.size()) + 1);
    QzCore::CopyBounded(buffer.Get(), c.text.size(), c.text);
    EncodeBarcode(c.kind, 0, buffer.Get());
    CHECK(buffer.Text() == c.expected);
  }
}

TEST_CASE("the EAN encoders take any font, and only digits") {
  const CFENCEDBUFFER ean13(15);
  CHECK(EncodeEan13('<', 'a', 'A', '|', '0', '>', 0, "9780306406157 rest", ean13.Get()) == 15);
  CHECK(EncodeEan13('<', 'a', 'A', '|', '0', '>', 0, "978030640615", ean13.Get()) == 0);
  CHECK(std::string(ean13.Get(), 15) == "<hIAdAg|406157>");

  const CFENCEDBUFFER ean8(kEncodedEan8Length);
  CHECK(EncodeEan8('<', 'a', '|', '0', '>', "73513537", ean8.Get()) == 11);
  CHECK(EncodeEan8('<', 'a', '|', '0', '>', "7351353é", ean8.Get()) == 0);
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
  for (const auto& c : cases) {
    CAPTURE(static_cast<int>(static_cast<BYTE>(c.c)));
    CHECK(GetCode128CharSets(c.c) == c.sets);
  }
}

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
    std::vector<BYTE> values(2 * c.text.size() + 3);
    values.resize(GetGs1128Values(c.text.c_str(), values.data()));
    CHECK((values == c.expected));
  }

  const BYTE published[] = {103, 48, 42, 42, 17, 18, 19, 35};  // PJJ123C in set A
  CHECK(GetCode128CheckValue(published, std::size(published)) == 54);
}

TEST_CASE("a walk through any text ends at its NUL") {
  const CFENCEDBUFFER text("é");
  const char* position = text.Get();
  CODE128SET set = kCode128SetA;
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
         WriteNumber(b, static_cast<long>(GetGs1128Values("0012345678901234567", values)));
       },
       "14", "0"},
  });
}
