#include "tests/support/fenced_buffer.h"
#include "tests/support/locale_formats.h"
#include "tests/support/testing.h"
#include "tests/utillib/format/masked.h"
#include "utillib/format/mask_decimals.h"
#include "utillib/format/mask_directive.h"
#include "utillib/format/mask_sections.h"

using namespace QzWUtil;

namespace {

std::string WithDecimals(std::string_view mask, short decimals) {
  const CFENCEDBUFFER buffer(kMaxMaskLength + 1);
  buffer.Get()[mask.copy(buffer.Get(), kMaxMaskLength)] = '\0';
  SetMaskDecimals(buffer.Get(), decimals);
  return buffer.Get();
}

}  // namespace

TEST_CASE("sections end at each semicolon that is not escaped") {
  const struct {
    const char* Mask;
    std::string Sections[3];
  } cases[] = {
      {"a;b;c;d", {"a", "b", "c"}},
      {"a\\;b;;c\\", {"a\\;b", "", "c\\"}},
      {"a\\\\;b", {"a\\\\", "b", ""}},
      {"0123456789012345678901234567890123;b", {"0123456789012345678901234567890", "b", ""}},
      {nullptr, {}},
  };
  const auto getters = {GetMaskFirstSection, GetMaskSecondSection, GetMaskThirdSection};
  const CFENCEDBUFFER section(kMaxMaskLength + 1);
  for (const auto& c : cases) {
    const std::string* expected = c.Sections;
    for (const auto get : getters) {
      CHECK(get(c.Mask, section.Get()) == (*expected)[0]);
      CHECK(section.Get() == *expected++);
    }
  }
}

TEST_CASE("the decimal point and the decimals are those of the first section") {
  const struct {
    std::string Mask;
    short Point;
    WORD Decimals;
  } cases[] = {
      {"#,##0.00", 5, 2},   {"#,##0", 1, 3},       {"0,", 1, 0},           {"0", -1, 0},
      {"", -1, 0},          {"# ##0", 1, 0},       {"0€00", 1, 0},         {"Fr. 0.00", 5, 2},
      {"0.00 F.", 1, 2},    {"0.00;-0.000", 1, 2}, {"# ### ##0,0#", 9, 2}, {"#,###,##0", -1, 0},
      {"0,00/LM:FR", 1, 2}, {"0\\;00", 2, 2},      {"0\\ 00", 2, 2},       {"# ##0\\#00", 6, 2},
      {"0\\.0", 2, 1},      {"0\\€00", 2, 2},      {"0\\;", -1, 0},
  };
  for (auto c : cases) {
    CAPTURE(c.Mask);
    CHECK(GetMaskDecimals(c.Mask.c_str()) == c.Decimals);
    CHECK(FindMaskDecimalPoint(c.Mask.c_str()) == c.Point);
    CHECK(GetMaskDecimalPoint(c.Mask.c_str()) == (c.Point < 0 ? '\0' : c.Mask[c.Point]));

    // A "\" already there serves the new point too.
    std::string expected = c.Mask;
    if (c.Point >= 0) expected.replace(c.Point, 1, c.Mask[c.Point - 1] == '\\' ? "*" : "\\*");
    std::string changed = c.Mask;
    changed.resize(kMaxMaskLength + 1);
    SetMaskDecimalPoint(changed.data(), '*');
    CHECK(changed.c_str() == expected);
  }
}

TEST_CASE("a new decimal point is written so that the mask still reads it as the point") {
  for (const char point : {'.', ';', '\\', '#', '0', '/', ' ', '*'}) {
    const std::string p(1, point);
    CAPTURE(p);
    char mask[kMaxMaskLength + 1] = "#,##0.00;-0.0";
    SetMaskDecimalPoint(mask, point);
    CHECK(GetMaskDecimals(mask) == 2);
    CHECK(Masked(mask, 1234.5, kFormatDecimal) == "1,234" + p + "50");
    CHECK(Masked(mask, -1.5, kFormatDecimal) == "-1.5");
  }

  // A backslash that is itself escaped does not make the point plain.
  char literal[kMaxMaskLength + 1] = "0\\\\.00";
  SetMaskDecimalPoint(literal, ';');
  CHECK(std::string(literal) == "0\\\\\\;00");
  CHECK(GetMaskDecimals(literal) == 2);
  // One section still, so the sign stays.
  const std::string negative = Masked(literal, -7.25, kFormatDecimal);
  CAPTURE(negative);
  CHECK(negative.starts_with("-7"));
  CHECK(negative.ends_with(";25"));

  // The "\" needs a 32nd character.
  const std::string full = "0.00 and a very long suffix...";
  for (const auto& [mask, expected] :
       {std::pair{full, full.substr(0, 1) + "\\;" + full.substr(2)}, {full + "x", full + "x"}}) {
    std::string changed = mask;
    changed.resize(kMaxMaskLength + 1);
    SetMaskDecimalPoint(changed.data(), ';');
    CHECK(changed.c_str() == expected);
  }
}

TEST_CASE("a mask gains and loses decimals") {
  const struct {
    std::string Mask;
    short Decimals;
    std::string Expected;
  } cases[] = {
      {"0.00", 0, "0."},
      {"0.00", -3, "0."},
      {"0.00", 9, "0.000000"},
      {"Fr. 0.00;-0.00", 1, "Fr. 0.0;-0.00"},
      {"0,## F.", 3, "0,##0 F."},
      {"#,##0. $", 2, "#,##0.00 $"},
      {"0", 2, "0.00"},
      {"# ##0 F", 1, "# ##0.0 F"},
      {"#.###.##0", 2, "#.###.##0,00"},
      {"text", 2, "text"},
      {"0.00 and a very long suffix..", 4, "0.0000 and a very long suffix.."},
      {"0.00 and a very long suffix..", 5, "0.00 and a very long suffix.."},
      {"0\\;00 F", 1, "0\\;0 F"},
      {"0\\;00 F", 0, "0 F"},
      {"# ##0\\;00", 0, "# ##0"},
      {"#,##0\\;00", 0, "#,###,##0"},
      {"#,###,##0", 2, "#,###,##0.00"},
      {"#\\;##0\\#0", 0, "#\\;###\\;##0"},
      {"0\\\\.00", 0, "0\\\\."},
      {"0\\\\\\;00", 0, "0\\\\"},
  };
  for (const auto& c : cases) CHECK(WithDecimals(c.Mask, c.Decimals) == c.Expected);

  const CLOCALEFORMATS formats(kFrance);
  CHECK(WithDecimals("0", 2) == "0,00");
  CHECK(WithDecimals("", 2) == "#\xA0##0,00");
  CHECK(WithDecimals("Standard", 3) == "#\xA0##0,000");
}

TEST_CASE("a directive is read without regard to case and accents") {
  char directive[kMaxMaskLength + 1];
  char language[kMaxMaskLength + 1];
  CHECK(GetMaskDirective("0\\/0/lm:français", directive, language) == 'L');
  CHECK(std::string(directive) == "LM");
  CHECK(std::string(language) == "FRANCAIS");
  CHECK(GetMaskDirective("@/ean8", nullptr, nullptr) == 'E');
  CHECK(GetMaskDirective("0\\/LV", directive, language) == '\0');
  CHECK(std::string(directive) + language == "");

  const struct {
    const char* Text;
    short Kind;
    short Language;
  } cases[] = {
      {"LV:FRANCE", 1, 1}, {"lm:befr", 2, 2},  {"C39:BEFL", 3, 3},
      {"éan8:po", 4, 4},   {"EAN13:ES", 5, 5}, {"EAN128:AN", 6, 6},
      {"EAN:BE", 0, 0},    {"FR", 0, 0},       {nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    CHECK(ParseDirectiveKind(c.Text) == c.Kind);
    CHECK(ParseLanguageCode(c.Text) == c.Language);
  }
}
