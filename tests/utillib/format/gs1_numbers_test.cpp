/*
 * Checks the arithmetic on EAN-8, EAN-13 and SSCC numbers: finding and testing check digits,
 * completing and cutting numbers, and reading or replacing the fields inside them. Most calls go
 * through one helper, which fills a buffer of the exact size, lets the function change it and
 * returns the text. Source and target are often the same buffer, so the functions must read what
 * they need before they overwrite it. Tables carry the expected numbers, and the last test repeats
 * the writing calls without enough memory.
 */
#include "utillib/format/gs1_numbers.h"

#include <cmath>

#include "corelib/text/bounded_copy.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"
#include "tests/utillib/format/short_of_memory.h"
#include "utillib/format/ean_prefixes.h"
#include "utillib/format/sscc.h"

using namespace QzWUtil;

namespace {

// What `write` leaves in a buffer for a number of `length` digits, which first holds `start`.
template <class WRITE>
std::string Written(size_t length, std::string_view start, const WRITE& write) {
  // One byte more than the digits, for the NUL, so `length` must cover the start text as well as
  // the result.
  const CFENCEDBUFFER buffer(length + 1);
  QzCore::CopyBounded(buffer.Get(), length, start);
  write(buffer.Get());
  return buffer.Get();
}

}  // namespace

TEST_CASE("published numbers have their check digit, and no other") {
  const struct {
    short (*checkDigit)(std::string_view);
    bool (*isValid)(std::string_view);
    std::string body;
    short expected;
  } cases[] = {
      {GetEan8CheckDigit, IsValidEan8, "9638507", 4},
      {GetEan8CheckDigit, IsValidEan8, "7351353", 7},
      {GetEan13CheckDigit, IsValidEan13, "590123412345", 7},
      {GetEan13CheckDigit, IsValidEan13, "978030640615", 7},
      {GetEan13CheckDigit, IsValidEan13, "629104150021", 3},
      {GetSsccCheckDigit, IsValidSscc, "10614141123456789", 7},
      {GetSsccCheckDigit, IsValidSscc, "37610425002123456", 9},
  };
  for (const auto& c : cases) {
    CAPTURE(c.body);
    // For 9638507 the weights 3 and 1 alternate from the right: 27 + 6 + 9 + 8 + 15 + 0 + 21 = 86,
    // and 4 more make a multiple of ten.
    CHECK(c.checkDigit(c.body) == c.expected);
    for (short digit = 0; digit < 10; ++digit) {
      CHECK(c.isValid(c.body + std::to_string(digit)) == (digit == c.expected));
    }
    // 11 times the digit writes it twice, as 44 for 4, so the number is right up to its check
    // digit but one digit too long. A case with the check digit 0 would not work here: it would
    // add a single, valid 0.
    CHECK_FALSE(c.isValid(c.body + std::to_string(11 * c.expected)));
  }
  CHECK_FALSE(IsValidEan13("59x1234123457"));
}

TEST_CASE("numbers are completed, cut and padded in their own buffer") {
  // Missing digits become zeros on the right: 5 + 9 x 3 = 32 gives the check digit 8.
  CHECK(Written(13, "59", [](char* b) { CompleteEan13(b, b); }) == "5900000000008");
  // The eighth digit is not trusted but computed again from the first seven.
  CHECK(Written(8, "96385070", [](char* b) { CompleteEan8(b, b); }) == "96385074");
  CHECK(Written(12, "", [](char* b) { GetEan13Body("5901234123457", b); }) == "590123412345");
  CHECK(Written(7, "", [](char* b) { GetEan8Body("96385074", b); }) == "9638507");
  CHECK(Written(4, "12", [](char* b) { PadLeftWithZeros(b, b, 4); }) == "0012");
  // A text longer than the width keeps its beginning, not its end; a negative width gives the
  // empty text.
  CHECK(PadLeftWithZeros("12345", 3) == "123");
  CHECK(PadLeftWithZeros("12345", -1) == "");
}

TEST_CASE("an SSCC gains and loses its prefix") {
  // The result is longer than the source in the same buffer, so the digits must move before "00"
  // goes in front.
  CHECK(Written(5, "123", [](char* b) { FormatSsccText(1, b, b); }) == "00123");
  CHECK(Written(3, "", [](char* b) { FormatSsccText(0, "123", b); }) == "123");
  // A format other than 0 and 1 writes nothing, so the old text stays.
  CHECK(Written(3, "old", [](char* b) { FormatSsccText(2, "123", b); }) == "old");
  // Just one "00" goes, though a third zero follows; a single leading zero, as below, is part of
  // the number.
  CHECK(Written(5, "00012", [](char* b) { StripSsccPrefix(b, b); }) == "012");
  CHECK(Written(3, "012", [](char* b) { StripSsccPrefix(b, b); }) == "012");
}

TEST_CASE("an SSCC is built and read field by field") {
  const struct {
    SSCCFIELD field;
    std::string digits, readBack, sscc;
  } steps[] = {
      {SSCCFIELD::kFourth, "12345", "000012345", "000000000000123457"},
      {SSCCFIELD::kFirstDigit, "39", "3", "300000000000123458"},
      {SSCCFIELD::kSecond, "76", "76", "376000000000123453"},
      {SSCCFIELD::kThird, "425", "00425", "376004250000123458"},
      {SSCCFIELD::kBody, "10614141123456789", "10614141123456789", "106141411234567897"},
  };
  // Carried from step to step, so the order of the table matters. The empty start becomes 18
  // digits with the first field: the fields take 1, 2, 5 and 9 digits and the check digit follows.
  // For 12345 that is 15 + 4 + 9 + 2 + 3 = 33, so 7. Short fields get zeros in front, and "39"
  // gives its first digit to the field of one.
  std::string sscc;
  for (const auto& s : steps) {
    sscc = Written(18, sscc, [&](char* b) { SetSsccDigits(s.field, b, s.digits); });
    CHECK(sscc == s.sscc);
    CHECK(Written(s.readBack.size(), "", [&](char* b) { GetSsccDigits(s.field, sscc, b); }) ==
          s.readBack);
  }
  // An SSCC that is too short has no such field, and the old text is cleared.
  CHECK(Written(9, "old", [](char* b) { GetSsccDigits(SSCCFIELD::kFourth, "123", b); }) == "");
}

TEST_CASE("the prefix of an EAN-13 gives its class and its parts") {
  const struct {
    std::string code;
    // Decides the part in class 9: "2012345678901" gives 12345 with it and 1234567890 without.
    bool carriesNumber;
    short prefixClass;
    // The leading part of the twelve-digit "212345678901" has a zero put before it, as if the code
    // had thirteen digits.
    std::string part, leading;
  } cases[] = {
      {"5901234123457", true, 0, "", ""},
      {"9780306406157", true, 1, "030640615", "978030640615"},
      {"9770317847001", true, 2, "0317847", "9770317847"},
      {"3791234567890", true, 3, "1234", "3791234"},
      {"3000123456789", true, 4, "12345678", "300012345678"},
      {"212345678901", false, 5, "12345", "0212345"},
      {"2812345678901", false, 6, "12345", "2812345"},
      {"2912345678901", false, 7, "12345", "2912345"},
      {"2512345678901", false, 8, "12345", "2512345"},
      {"2012345678901", true, 9, "12345", "2012345"},
      {"2012345678901", false, 9, "1234567890", "1234567890"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.code);
    CHECK(GetEanPrefixClass(c.code) == c.prefixClass);
    CHECK(Written(13, c.code, [&](char* b) { GetEanPart(b, c.carriesNumber, b); }) == c.part);
    CHECK(Written(13, c.code, [&](char* b) { GetEanLeadingPart(b, c.carriesNumber, b); }) ==
          c.leading);
  }
  // The part of class 1 has nine digits, so "30640615" goes in as 030640615, and the check digit
  // is made anew.
  CHECK(Written(13, "9780000000000", [](char* b) { SetEanPart(b, "30640615"); }) ==
        "9780306406157");
  // Class 0 has no part to replace, so "1" is dropped, but the wrong check digit 0 still becomes
  // 7.
  CHECK(Written(13, "5901234123450", [](char* b) { SetEanPart(b, "1"); }) == "5901234123457");
}

TEST_CASE("a typed beginning is built into a whole EAN-13") {
  const struct {
    std::string text;
    // 0 stands for a beginning that is unknown or too short, and then the built number is empty.
    short prefixClass;
    std::string expected;
  } cases[] = {
      {"9780306406150", 1, "9780306406157"},
      {"977031784799", 2, "9770317847001"},
      {"378", 3, "3780000000008"},
      {"212345", 5, "0212345000007"},
      {"211234599999", 7, "2112345000008"},
      {"0212345", 0, ""},
      {"21234", 0, ""},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CHECK(GetEanTextPrefixClass(c.text) == c.prefixClass);
    // What follows the class's leading part is replaced by zeros: "977031784799" keeps 9770317847,
    // the 99 becomes 00, and the check digit is 1.
    CHECK(Written(13, c.text, [](char* b) { BuildEan13FromText(b, b); }) == c.expected);
  }
}

TEST_CASE("an embedded number has five digits, in the unit of its class") {
  const struct {
    std::string leading;
    EANUNIT unit;
    double value;
    std::string stored;
    double readBack;
  } cases[] = {
      {"2112345", EANUNIT::kWhole, -750.9, "00750", 750},
      {"2212345", EANUNIT::kHundredths, 0.29, "00029", 0.29},
      {"2012345", EANUNIT::kHundredths, 1234.56, "12345", 123.45},
      {"3781234", EANUNIT::kTenths, 12.59, "00125", 12.5},
      {"2812345", EANUNIT::kTenths, NAN, "99999", 9999.9},
      {"2212345", EANUNIT::kWhole, 1, "99999", 0},
      {"2512345", EANUNIT::kTenths, 1, "99999", 0},
      {"9781234", EANUNIT::kHundredths, 1, "99999", 0},
  };
  for (const auto& c : cases) {
    CAPTURE(c.leading);
    // The 99999 shows whether the number was written, and the x cannot pass as a check digit, so
    // the code is valid only if that digit was written too, even where the number was refused.
    const std::string code = Written(13, c.leading + "99999x",
                                     [&](char* b) { SetEanEmbeddedNumber(b, c.unit, c.value); });
    CHECK(code.starts_with(c.leading + c.stored));
    CHECK(IsValidEan13(code));
    CHECK(GetEanEmbeddedNumber(code, c.unit) == doctest::Approx(c.readBack).epsilon(1e-12));
  }
}

TEST_CASE("when memory runs out, a number is not changed") {
  // Texts of more than 15 characters, which a std::string keeps on the heap.
  CheckShortages({
      {"an EAN-13 completed", "5901234123450 and more", 23, [](char* b) { CompleteEan13(b, b); },
       "5901234123457", "5901234123450 and more"},
      {"an EAN-8 completed", "96385070 and more", 18, [](char* b) { CompleteEan8(b, b); },
       "96385074", "96385070 and more"},
      {"a check digit appended", "590123412345 and more", 22,
       [](char* b) { AppendEan13CheckDigit(b, b); }, "5901234123457", "590123412345 and more"},
      {"zeros before", "12", 21, [](char* b) { PadLeftWithZeros(b, b, 20); },
       "00000000000000000012", "12"},
      {"an SSCC with its prefix", "106141411234567897", 21,
       [](char* b) { FormatSsccText(kSsccWithPrefix, b, b); }, "00106141411234567897",
       "106141411234567897"},
      {"an SSCC field", "", 19, [](char* b) { SetSsccDigits(SSCCFIELD::kFourth, b, "12345"); },
       "000000000000123457", ""},
      {"an SSCC body", "", 19,
       [](char* b) { SetSsccDigits(SSCCFIELD::kBody, b, "10614141123456789"); },
       "106141411234567897", ""},
      {"a typed beginning", "9780306406150 and more", 23,
       [](char* b) {
         // The class has to be read before the build overwrites the text. It goes to 14, behind
         // the NUL that ends the thirteen digits, and the '|' put over that NUL joins the two into
         // one result.
         WriteNumber(b + 14, GetEanTextPrefixClass(b));
         BuildEan13FromText(b, b);
         b[13] = '|';
       },
       "9780306406157|1", "9780306406150 and more"},
      {"an embedded number", "2112345999990", 14,
       [](char* b) { SetEanEmbeddedNumber(b, EANUNIT::kWhole, 1e300); }, "2112345100005",
       "2112345999990"},
  });
}
