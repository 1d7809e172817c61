#include <array>

#include "tests/support/fenced_buffer.h"
#include "tests/support/locale_formats.h"
#include "tests/support/testing.h"
#include "utillib/convert/bcd.h"
#include "utillib/convert/ebcdic.h"
#include "utillib/convert/html_entity.h"
#include "utillib/convert/number_text.h"
#include "utillib/convert/swap_memory.h"
#include "utillib/convert/wide_char.h"

using namespace QzWUtil;

TEST_CASE("EBCDIC is code page 037 for the characters it knows") {
  const std::string_view known =
      " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!\"#$&()*+-./:;<=>@{}";
  std::array<BYTE, 256> toEbcdic, toAscii, ebcdic, ascii;
  toEbcdic.fill(0x20);
  toEbcdic[0] = 0;
  toAscii = toEbcdic;
  for (const wchar_t c : known) {
    BYTE code;
    REQUIRE(WideCharToMultiByte(37, 0, &c, 1, reinterpret_cast<char*>(&code), 1, nullptr, nullptr));
    toEbcdic[c] = code;
    toAscii[code] = static_cast<BYTE>(c);
  }
  toAscii[0x6D] = '-';
  toAscii[0x7D] = '\'';

  for (int i = 0; i < 256; ++i) ebcdic[i] = ascii[i] = static_cast<BYTE>(i);
  AsciiToEbcdic(ebcdic.data(), -1);
  CHECK(AsciiToEbcdic(ebcdic.data(), 256) == ebcdic.data());
  CHECK(EbcdicToAscii(ascii.data(), 256) == ascii.data());
  CHECK(ebcdic == toEbcdic);
  CHECK(ascii == toAscii);
}

TEST_CASE("markup and Latin-1 characters have HTML entities") {
  const std::pair<char, std::string> cases[] = {
      {'"', "&quot;"},   {'&', "&amp;"},    {'<', "&lt;"},   {'>', "&gt;"}, {'¡', "&iexcl;"},
      {'Ø', "&Oslash;"}, {'é', "&eacute;"}, {'ÿ', "&yuml;"}, {'×', "×"},    {'÷', "÷"},
      {'\xA0', "\xA0"},  {'€', "€"},        {'\'', "'"},     {'\0', ""},
  };
  const CFENCEDBUFFER output(kMaxHtmlEntity + 1);
  for (const auto& [character, entity] : cases) {
    CHECK(GetHtmlEntity(static_cast<BYTE>(character), output.Get()) == entity);
  }
}

TEST_CASE("packed BCD holds four digits") {
  CHECK(BcdToInt(0x1234) == 1234);
  CHECK(BcdToInt(0x00A0) == 100);
  CHECK(IntToBcd(12345) == 0x2345);
  CHECK(static_cast<WORD>(IntToBcd(9870)) == 0x9870);
}

TEST_CASE("doubles compare within a tenth of their last decimal") {
  CHECK(CompareDoublesAt(1.00004, 1.0, 3) == 0);
  CHECK(CompareDoublesAt(1.0004, 1.0, 3) == 1);
  CHECK(CompareDoublesAt(1.0, 1.002, 2) == -1);
  CHECK(CompareDoublesAt(1.0, 1.0009, 2) == 0);
}

TEST_CASE("a double is written in a standard mask, and zero not at all") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const auto text = [](double value, WORD formatId) {
    char output[32];
    return std::string(DoubleToText(value, formatId, output));
  };
  CHECK(text(1234.5, kFormatAmount) == "1,234.50");
  CHECK(text(1234.25, kFormatLong) == "1234");
  CHECK(text(0.000001, kFormatAmount) == "");
  CHECK(text(1234.5, kFormatText) == "");
}

TEST_CASE("versions, decimals and percentages are read from texts") {
  CHECK(ParseVersion("2.10.3") == 0x0002000A);
  CHECK(ParseVersion(" 7") == 0x00070000);
  CHECK(ParseVersion(".5b") == 5);
  CHECK(ParseVersion("2.65537") == 0x00030001);
  CHECK(ParseDecimalComma("-12,5") == -12.5);
  CHECK(ParseDecimalComma("1.25,5") == 1.25);
  CHECK(ParseDecimalComma("1,234,5") == 1);
  CHECK(ParsePercent(" -12,5%") == -12.5);
  CHECK(ParsePercent("12,5") == 0);
  CHECK(ParseVersion(nullptr) + ParseDecimalComma(nullptr) + ParsePercent(nullptr) == 0);
}

TEST_CASE("the last separator becomes the locale's") {
  const auto fixed = [](LCID locale, std::string text) {
    const CLOCALEFORMATS formats(locale);
    return std::string(FixDecimalSeparator(text.data()));
  };
  CHECK(fixed(kUnitedStates, "1,234,5") == "1,234.5");
  CHECK(fixed(kFrance, "1.234.5") == "1.234,5");
  CHECK(fixed(kFrance, "1,5") == "1,5");
}

TEST_CASE("single characters pass between UTF-16 and the ANSI code page") {
  CHECK(WideCharToAnsi(L'€') == '\x80');
  CHECK(WideCharToAnsi(0x4E2D) == '?');
  CHECK(AnsiCharToWide('\x80') == 0x20AC);
}

TEST_CASE("two blocks exchange their first bytes") {
  std::string a(301, 'a'), b(301, 'b');
  SwapMemory(a.data(), b.data(), -1);
  SwapMemory(a.data(), b.data(), 300);
  CHECK(a == std::string(300, 'b') + 'a');
  CHECK(b == std::string(300, 'a') + 'b');
}
