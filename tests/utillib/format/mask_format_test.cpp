/*
 * Checks the engine that writes numbers, texts, dates and times through a mask, and the functions
 * that read or change the mask itself. Tables of mask, value and result pass through small helpers
 * to the engine, with a format id that says what the value's address points to. Unless a test
 * gives another limit, results are cut to 31 characters. Later tests turn to limits: barcodes that
 * do not fit, maxima of zero or less, calls without memory, and random masks whose results must
 * stay within their maximum.
 */
#include "utillib/format/mask_format.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>

#include "corelib/time/date.h"
#include "corelib/time/time_of_day.h"
#include "corelib/time/time_span.h"
#include "tests/support/testing.h"
#include "tests/utillib/format/masked.h"
#include "tests/utillib/format/short_of_memory.h"
#include "utillib/format/format_manager.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_decimals.h"
#include "utillib/format/mask_directive.h"
#include "utillib/format/mask_sections.h"
#include "utillib/format/standard_formats.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

template <class T>
struct MASKCASE {
  std::string Mask;
  T Value;
  std::string Expected;
};

template <class T>
void CheckMasks(WORD formatId, std::initializer_list<MASKCASE<T>> cases) {
  for (const auto& c : cases) {
    CAPTURE(c.Mask);
    // A text is handed over by its own address, from a buffer of just its length and NUL, while
    // other values go by value. The pointer must not be null, since a string_view is made from it.
    if constexpr (std::is_pointer_v<T>) {
      const CFENCEDBUFFER text{std::string_view(c.Value)};
      CHECK(MaskedAt(c.Mask, text.Get(), formatId) == c.Expected);
    } else {
      CHECK(Masked(c.Mask, c.Value, formatId) == c.Expected);
    }
  }
}

void CheckNumbers(std::initializer_list<MASKCASE<double>> cases) {
  CheckMasks(kFormatDecimal, cases);
}

void CheckTexts(std::initializer_list<MASKCASE<const char*>> cases) {
  CheckMasks(kFormatText, cases);
}

}  // namespace

TEST_CASE("digit places are mandatory or optional") {
  // A 0 writes its place even when the number has no digit there, a # just when it is needed: 2.5
  // through "0.##" is "2.5", but 5 through "00 000" is "00 005". Zero through "#.##" is empty,
  // while 0.5 keeps the 0 before its point. Rounding may add a digit: 999.999 becomes "1000.00".
  CheckNumbers({
      {"0.00", 1234.5, "1234.50"},
      {"0.##", 2, "2"},
      {"0.##", 2.5, "2.5"},
      {"0.0##", 2.005, "2.005"},
      {"0.0##", 20, "20.0"},
      {"000", 5, "005"},
      {"00 000", 5, "00 005"},
      {"#.##", 0.5, "0.5"},
      {"#.##", 0, ""},
      {"0.00", 999.999, "1000.00"},
      {"0,", 12.7, "13"},
  });
}

TEST_CASE("separators take their roles from their order") {
  // A comma that stands alone is the decimal point, so "#,##0" writes 1234.56 as "1234,56". It
  // groups digits once another separator follows, even a last point that is not written itself, as
  // in "#,##0.". A repeated separator groups too, and so does a plain space on its own, whereas an
  // escaped one can be the decimal point.
  CheckNumbers({
      {"#,##0.00", 1234.5, "1,234.50"},
      {"# ##0,00", 1234567.5, "1 234 567,50"},
      {"#'##0.00", 123456, "123'456.00"},
      {"#,##0.", 1234, "1,234"},
      {"#,##0", 1234.56, "1234,56"},
      {"0€00", 12.5, "12€50"},
      {"# ##0", 1234567, "1 234 567"},
      {"#\xA0##0", 1234,
       "1\xA0"
       "234"},
      {"# ### ##0,00", 1234.5, "1 234,50"},
      {"#,###,###,##0.00", 1234.5, "1,234.50"},
      {"#.###.##0", 1234567, "1.234.567"},
      {"00-00-00", 12345, "01-23-45"},
      // Characters made plain, as a locale's separators are written.
      {"0\\ 00", 1.5, "1 50"},
      {"#'##0\\ 00", 1234.5, "1'234 50"},
      {"#\\;##0\\#00", -1234.5, "-1;234#50"},
      {"0\\0##", 12.25, "12025"},
      {"#\\\\##0\\/00", 1234.5, "1\\234/50"},
  });
}

TEST_CASE("text around the digit places is copied") {
  // Once the decimals are over, a point or comma is plain text, as in "# ##0,00.". A backslash at
  // the very end of the mask writes nothing.
  CheckNumbers({
      {"Fr. 0.00", 5, "Fr. 5.00"},
      {"0.00 F.", 5, "5.00 F."},
      {"0 F., net", 5, "5 F., net"},
      {"# ##0,00.", 5, "5,00."},
      {"0.00.", 5, "5.00."},
      {"\\#0 km\\/h\\;\\0\\", 5, "#5 km/h;0"},
  });
}

TEST_CASE("the sign chooses the section") {
  // The sections are for positive, negative and zero values, and a fourth is ignored. An empty
  // second one falls back on the first with a minus, so -3 through "0;;nil" is "-3". With a second
  // section, -0.000001 counts as zero and loses its sign, while -0.001 through the single section
  // "0.00" keeps it, as "-0.00".
  CheckNumbers({
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"€ #,##0.00", -5, "€ -5.00"},
      {"#,##0.00;(#,##0.00)", -1234.5, "(1,234.50)"},
      {"0;;nil", -3, "-3"},
      {"0;(0);nil;fourth", -0.000001, "nil"},
      {"0.00;(0.00)", -0.000001, "0.00"},
      {"0.00", -0.001, "-0.00"},
  });

  char text[8];
  // With true as the last argument no minus is put before the number, so the one that the mask
  // itself writes at the end is the only sign.
  FormatNumberWithMask("0.0-", -2.5, kFormatDecimal, text, sizeof text, true);
  CHECK(std::string(text) == "2.5-");
}

TEST_CASE("what cannot be written as a number is the empty text") {
  // NAN does not fall into the section for zero, even where there is one, and a barcode directive
  // has no meaning for a number.
  CheckNumbers({
      {"0.00;0.00;nil", NAN, ""},
      {"0.00", INFINITY, ""},
      {"0.00", -INFINITY, ""},
      {"0/EAN13", 5, ""},
  });
}

TEST_CASE("a number of any size is written whole, then cut as any result") {
  // 300 optional places show that the exact binary value is written, not a rounded one: 0.1 goes
  // on as 0.1000000000000000055..., until the limit of 31 characters cuts it.
  const std::string manyDecimals = "0." + std::string(300, '#');
  CheckNumbers({
      {"0.00", 1e300, "1000000000000000052504760255204"},
      {"#,##0.00", 1e300, "1,000,000,000,000,000,052,504,7"},
      {"0", DBL_MAX, "1797693134862315708145274237317"},
      {"0", -DBL_MAX, "-179769313486231570814527423731"},
      {manyDecimals.c_str(), 1.5, "1.5"},
      {manyDecimals.c_str(), 0.1, "0.10000000000000000555111512312"},
  });
  // The largest double has 309 digits, of which a result holds 255.
  CHECK(Masked("0", DBL_MAX, kFormatDecimal, 400) ==
        "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605"
        "8955863276687817154045895351438246423432132688946418276846754670353751698604991057655"
        "1282076245490090389328944075868508455133942304583236903222948165808559332123348274797");
}

TEST_CASE("the format id says what the value is") {
  // The smallest long has no positive counterpart in its type, so the sign cannot be taken off by
  // negating it there.
  CHECK(Masked("0", LONG_MIN, kFormatLong) == "-2147483648");
  CHECK(Masked("0", short{-5}, kFormatShort) == "-5");
  CHECK(Masked("0.0", 1.5, kFormatLastCurrency) == "1.5");
  // Day in the low 5 bits, month in the next 4, and above them the years since 1900: 124 is 2024.
  // The 32-bit form below has a byte each for day and month, and the full year in the upper half.
  CHECK(Masked("j/m/aaaa", WORD{5 | 3 << 5 | 124 << 9}, kFormatPackedDate16) == "5/3/2024");
  CHECK(Masked("j/m/aaaa", DWORD{5 | 3 << 8 | 2024 << 16}, kFormatPackedDate32) == "5/3/2024");
  // The first byte counts itself: 3 leaves two characters, "AB". An empty text has the count 0,
  // and \200 is no usable count either; both give no characters.
  CHECK(MaskedAt("<@>", "\3ABC", kFormatCountedText) == "<AB>");
  CHECK(MaskedAt("<@>", "", kFormatCountedText) == "<>");
  CHECK(MaskedAt("<@>", "\200ABC", kFormatCountedText) == "<>");
  CHECK(Masked("0", 1.5, 54) == "");
  CHECK(Masked("0", 1.5, 0xFFFF) == "");
  CHECK(MaskedAt("0", nullptr, kFormatLong) == "");
}

TEST_CASE("text masks copy, skip and insert") {
  // Here & copies one character, ! skips one and @ copies the rest. Past the end of the text they
  // write nothing, but literals still appear: "A" through "&!!!&@." is "A.". A section after the
  // ';' is ignored, and a directive for numbers in words leaves a text as it is.
  CheckTexts({
      {"&&-&&", "ABCD", "AB-CD"},
      {"!&", "XY", "Y"},
      {"@-;second", "AB", "AB-"},
      {"&!!!&@.", "A", "A."},
      {"\\@\\/&\\", "A", "@/A"},
      {"@/LV:FR", "12", "12"},
  });
}

TEST_CASE("text masks write barcodes") {
  // A directive works on the result of its mask: "N&&" makes "NAB" of "ABC", and Code 39 encodes
  // that. A bracket group holds the font instead, of which "Aa" counts as its first character. A
  // seventh field adds the character for the first digit of an EAN-13. With five fields it writes
  // nothing and leaves the digits to the @; without its closing bracket, what follows the '[' is
  // read as ordinary mask.
  CheckTexts({
      {"@/EAN13", "590123412345", "):JKLCDO=VWXYZ\\:"},
      {"@/EAN13", "5901234123458", "5901234123458"},
      {"@/ean8", "9638507", ":JGDI=ZU\\Y:"},
      {"N&&/C39", "ABC", "*NAB*"},
      {"[:,A,K,=,U,:,#]@", "5901234123457x", "):JKLCDO=VWXYZ\\:x"},
      {"[(,Aa,K,=,U,)]", "5901234123457", "(JKLCDO=VWXYZ\\)"},
      {"[(,A,K,=,U,)]@", "96385074x", "(JGDI=ZU\\Y)x"},
      {"[:,A,K,=,U,:]@", "963", "963"},
      {"[:,A,K,=,U]@", "96385074", "96385074"},
      {"[:,@", "963", ":,963"},
      {"@/EAN13", "5901234123457 and some more text after it", "5901234123457 and some more tex"},
      {"@", "5901234123457 and some more text after it", "5901234123457 and some more tex"},
  });
}

TEST_CASE("a barcode group reads a code field by field, and leaves what follows to the mask") {
  const std::string ean13 = "):JKLCDO=VWXYZ\\:", ean8 = ":JGDI=ZU\\Y:";
  const struct {
    const char* mask;
    const char* text;
    std::string expected;
  } cases[] = {
      // A code with an add-on typed after it.
      {"[:,A,K,=,U,:,#] &&&&&", "590123412345712345", ean13 + " 12345"},
      {"[:,A,K,=,U,:,#]@", "59012341234578", ean13 + "8"},
      {"[:,A,K,=,U,:,#]@", "5901234123457 8", ean13 + " 8"},
      {"[:,A,K,=,U,:]@", "963850741", ean8 + "1"},
      {"[:,A,K,=,U,:]@", "96385074-1", ean8 + "-1"},
      // No EAN-13, and the EAN-8 it begins with.
      {"[:,A,K,=,U,:]@", "9638507412345", ean8 + "12345"},
      // An EAN-13 that begins with an EAN-8 is the EAN-13.
      {"[:,A,K,=,U,:,#]@", "9638507412340", "-:GNSFKH=YVWXYU:"},
      // Two codes typed together, in either order, and two of the same kind.
      {"[:,A,K,=,U,:,#][:,A,K,=,U,:]", "590123412345796385074", ean13 + ean8},
      {"[:,A,K,=,U,:][:,A,K,=,U,:,#]", "963850745901234123457", ean8 + ean13},
      {"[:,A,K,=,U,:][:,A,K,=,U,:]", "9638507496385074", ean8 + ean8},
      {"[:,A,K,=,U,:,#]-[:,A,K,=,U,:,#]", "59012341234575901234123457", ean13 + "-" + ean13},
      // Neither code: the text is left as it is for what follows.
      {"[:,A,K,=,U,:,#]@", "1234567890123", "1234567890123"},
      {"[:,A,K,=,U,:,#]@", "5901234123458", "5901234123458"},
  };
  for (const auto& c : cases) {
    const std::string mask = c.mask, text = c.text;
    CAPTURE(mask);
    CAPTURE(text);
    // Two EAN-13 codes and their dash take 16 + 1 + 16 = 33 characters, which the usual limit of
    // 31 would not hold.
    CHECK(MaskedAt(mask, text.c_str(), kFormatText, 64) == c.expected);
  }
}

TEST_CASE("a barcode is whole or absent") {
  // The maximum includes the NUL, so the five characters of "*ABC*" need 6. With 5 the result is
  // empty, because a barcode that is cut could not be read.
  CHECK(MaskedAt("@/C39", "ABC", kFormatText, 6) == "*ABC*");
  CHECK(MaskedAt("@/C39", "ABC", kFormatText, 5) == "");
  CHECK(MaskedAt("@/C39", "ABCDEFGH", kFormatText, 5) == "");
  // The maximum of 1000 would be enough; it is the 255 characters that a barcode may stand for
  // that are exceeded.
  CHECK(MaskedAt("@/C39", std::string(256, 'A').c_str(), kFormatText, 1000) == "");
  CHECK(MaskedAt("@/EAN128", std::string(256, 'A').c_str(), kFormatText, 1000) == "");
  // What a directive leaves as it is, is no barcode.
  CHECK(MaskedAt("@/EAN8", std::string(256, 'A').c_str(), kFormatText, 1000) ==
        std::string(256, 'A'));
  // The eleven characters of the barcode just fit, and the literal "end" after it may be cut away.
  // With one place less, nothing is written.
  CHECK(MaskedAt("[:,A,K,=,U,:]end", "96385074", kFormatText, 12) == ":JGDI=ZU\\Y:");
  CHECK(MaskedAt("[:,A,K,=,U,:]end", "96385074", kFormatText, 11) == "");
}

TEST_CASE("date masks write numbers and the locale's names") {
  // One a gives the year in its century without a zero, two give it with one, and three already
  // give four digits: 905 is "5 05 0905". An empty date is written as 01/01/00, and a day or month
  // that is too large is brought down to 31 or 12.
  CheckMasks<CDATE>(kFormatLongDate, {
                                         {"jj/mm/aaaa", {5, 3, 2024}, "05/03/2024"},
                                         {"j/m/aa;second", {5, 3, 2024}, "5/3/24"},
                                         {"a aa aaa", {5, 3, 905}, "5 05 0905"},
                                         {"jjjj j mmmm", {15, 8, 2024}, "jeudi 15 août"},
                                         {"jjj mmm", {4, 2, 2024}, "dim. févr."},
                                         {"\\j\\aj\\", {5, 3, 2024}, "ja5"},
                                         {"jj/mm/aa", {}, "01/01/00"},
                                         {"jj/mm", {99, 99, 2024}, "31/12"},
                                     });
}

TEST_CASE("a second section makes a 12-hour clock, for times of day only") {
  const std::string twelveHours = "hh:mm:ssAM;hh:mm:ssPM";
  // The second section serves from noon on, and there 13 becomes 01 while 12 stays 12. Half past
  // midnight is written 00:30, not 12:30.
  CheckMasks<CTIME>(kFormatTime, {
                                     {"h\\hmm s", {13, 5, 9}, "13h05 9"},
                                     {twelveHours, {0, 30, 0}, "00:30:00AM"},
                                     {twelveHours, {11, 59, 59}, "11:59:59AM"},
                                     {twelveHours, {12, 30, 0}, "12:30:00PM"},
                                     {twelveHours, {13, 5, 9}, "01:05:09PM"},
                                 });
  // A span is a length and not a time of day: one day and six hours are 30 hours in the first
  // section. The minus stands before the hours even when they are 0, as in "(-0:00:05)".
  CheckMasks<CTIMESPAN>(kFormatTimeSpan, {
                                             {twelveHours, CTIMESPAN(1, 6, 0, 0), "30:00:00AM"},
                                             {"hh:mm", CTIMESPAN(0, -1, -30, 0), "-01:30"},
                                             {"(h:mm:ss)", CTIMESPAN(0, 0, 0, -5), "(-0:00:05)"},
                                         });
}

TEST_CASE("a result is cut to the maximum") {
  CHECK(Masked("0.00", 1234.5, kFormatDecimal, 4) == "123");
  CHECK(Masked("jjjj", CDATE(5, 3, 2024), kFormatLongDate, 1) == "");

  const CFENCEDBUFFER output(size_t{32});
  const std::string text(40, 'x');
  // This form takes no maximum, so the target must have 32 bytes: 31 characters and the NUL.
  CHECK(FormatWithMaskShort("@", text.c_str(), kFormatText, output.Get()) == text.substr(0, 31));

  const double value = 1;
  char untouched = '~';
  // With no room at all not even a NUL may be written, which the single character behind the
  // pointer would show.
  for (const short maximum : {0, -1, SHRT_MIN}) {
    FormatWithMask("0", &value, kFormatDecimal, &untouched, maximum);
    FormatNumberWithMask("0", value, kFormatDecimal, &untouched, maximum, false);
    FormatAmountInWords(kFormatDecimal, value, 0, 0, kDirectiveNumberInWords, 0, &untouched,
                        maximum);
  }
  CHECK(untouched == '~');
}

TEST_CASE("when memory runs out, the engine gives the empty text and leaves a mask as it was") {
  // Literal texts of more than 15 characters, which a std::string keeps on the heap.
  const CREGISTEREDMODULE words(SampleModule());
  // Many rows start from "~", so an empty result proves that the engine wrote the NUL itself and
  // did not just leave the buffer alone. Functions that change a mask in place must instead leave
  // the old mask whole.
  CheckShortages({
      {"a number", "~", 64,
       [](char* b) {
         const double value = -1234.5;
         FormatWithMask("Total amount due: #,##0.00 EUR", &value, kFormatAmount, b, 64);
       },
       "Total amount due: -1,234.50 EUR", ""},
      {"a number in words", "~", 64,
       [](char* b) {
         const double value = 21;
         FormatWithMask("0/LV:FR", &value, kFormatDecimal, b, 64);
       },
       "Vingt et un", ""},
      {"one section", "~", 64,
       [](char* b) {
         FormatNumberWithMask("0.00 and a long suffix", 2, kFormatDecimal, b, 64, false);
       },
       "2.00 and a long suffix", ""},
      {"a text", "~", 64,
       [](char* b) { FormatWithMask("@, then a long literal", "ABC", kFormatText, b, 64); },
       "ABC, then a long literal", ""},
      {"a barcode", "~", 64,
       [](char* b) { FormatWithMask("@/EAN13", "590123412345", kFormatText, b, 64); },
       "):JKLCDO=VWXYZ\\:", ""},
      {"a date", "~", 64,
       [](char* b) {
         const CDATE date(5, 3, 2024);
         FormatWithMask("jjjj jj mmmm aaaa", &date, kFormatLongDate, b, 64);
       },
       "mardi 05 mars 2024", ""},
      {"a time span", "~", 64,
       [](char* b) {
         const CTIMESPAN span(0, 1, 30, 0);
         FormatWithMask("hh:mm, quite a long gap", &span, kFormatTimeSpan, b, 64);
       },
       "01:30, quite a long gap", ""},
      {"words", "~", 64,
       [](char* b) {
         FormatAmountInWords(kFormatDecimal, 21, 0, ',', kDirectiveNumberInWords, kLanguageFrench,
                             b, 64);
       },
       "Vingt et un", ""},
      {"the decimals", "", 8,
       [](char* b) { WriteNumber(b, GetMaskDecimals("Total amount due: #,##0.000 EUR")); }, "3",
       "0"},
      {"the decimal point", "", 8,
       [](char* b) { WriteNumber(b, FindMaskDecimalPoint("Total amount due: #,##0.00 EUR")); },
       "23", "-1"},
      {"the point itself", "", 8,
       [](char* b) { *b = GetMaskDecimalPoint("Total amount due: #,##0.00 EUR"), b[1] = '\0'; },
       ".", ""},
      {"a new point", "Total amount due: #,##0.00 EUR", 32,
       [](char* b) { SetMaskDecimalPoint(b, '*'); }, "Total amount due: #,##0\\*00 EUR",
       "Total amount due: #,##0.00 EUR"},
      {"more decimals", "Total amount due: #,##0.00 EUR", 32,
       [](char* b) { SetMaskDecimals(b, 3); }, "Total amount due: #,##0.000 EUR",
       "Total amount due: #,##0.00 EUR"},
      {"the directive", "", 64,
       [](char* b) {
         // Either part could be nearly as long as the mask, so both buffers have the full mask
         // length.
         char directive[kMaxMaskLength + 1];
         char language[kMaxMaskLength + 1];
         b[0] = GetMaskDirective("0.00/lm:francais de belgique", directive, language);
         b[1] = '\0';
         // Joins three answers: the returned 'L', the directive "LM" and the language in capitals.
         // Without memory the first is a NUL and the others are empty, so just the "|" is left.
         std::strcat(std::strcat(std::strcat(b, directive), "|"), language);
       },
       "LLM|FRANCAIS DE BELGIQUE", "|"},
      {"a kind and a language", "", 8,
       [](char* b) {
         // Puts two answers into one number: 51 is kind 5 and language 1, and 0 means that neither
         // was found.
         WriteNumber(b, 10 * ParseDirectiveKind("EAN13:francais de belgique") +
                            ParseLanguageCode("EAN13:francais de belgique"));
       },
       "51", "0"},
      {"a standard mask", "~", 32,
       [](char* b) {
         // Drops the manager first, so that nothing it kept from earlier calls can serve this one.
         CFORMATMANAGER::DestroyInstance();
         GetStandardFormat(kFormatAmount, b);
       },
       "", ""},
      {"names", "", 64,
       [](char* b) {
         // Days and months count from 0, so 1 is Tuesday and 2 is March. The day's name must end
         // in a NUL, since its length says where the month goes.
         GetDayName(1, b);
         GetMonthName(2, b + std::strlen(b));
       },
       "mardimars", ""},
  });
}

TEST_CASE("arbitrary masks stay inside their buffers") {
  constexpr const char* kPieces[] = {"#",   "0",  "0000000000", ".",      ",",    " ",
                                     ";",   "\\", "/",          "/LM:ES", "/C39", "/EAN128",
                                     "@",   "&",  "!",          "[",      "]",    "[:,A,K,=,U,:,#]",
                                     "jjj", "mm", "aaaa",       "h",      "é"};
  // Without a seed of its own the generator gives the same masks in each run, so a failure can be
  // repeated.
  std::minstd_rand random;
  for (int round = 0; round < 1000; ++round) {
    std::string mask;
    for (int pieces = random() % 14; pieces > 0; --pieces) {
      mask += kPieces[random() % std::size(kPieces)];
    }
    CAPTURE(mask);
    const auto maximum = static_cast<short>(1 + random() % 40);
    // Extreme values on purpose: a number of 201 digits, a date far outside the calendar and the
    // smallest span, each through masks that were mostly not meant for them.
    const std::string results[] = {
        Masked(mask, round % 2 ? -1234567.891 : 1e200, kFormatAmount, maximum),
        MaskedAt(mask, "5901234123457", kFormatText, maximum),
        Masked(mask, CDATE(SHRT_MIN, SHRT_MAX, SHRT_MIN), kFormatLongDate, maximum),
        Masked(mask, CTIMESPAN::MINSPAN, kFormatTimeSpan, maximum),
    };
    // Strictly less, because the maximum includes the NUL.
    for (const std::string& result : results) REQUIRE(std::ssize(result) < maximum);

    // SetMaskDecimals is not told the size of the buffer and may lengthen the mask, so a short
    // mask gets 32 bytes. A longer one has no byte to spare and must not grow.
    const CFENCEDBUFFER buffer(std::max<size_t>(mask.size() + 1, 32));
    std::memcpy(buffer.Get(), mask.c_str(), mask.size() + 1);
    SetMaskDecimals(buffer.Get(), static_cast<short>(random() % 8));
  }
}
