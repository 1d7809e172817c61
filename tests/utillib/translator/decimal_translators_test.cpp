#include "utillib/translator/decimal_translators.h"

#include "tests/support/locale_formats.h"
#include "tests/utillib/translator/typing.h"

using namespace QzCore;
using namespace QzWUtil;

TEST_CASE("a number has one sign, one point and a budget of digits") {
  const CLOCALEFORMATS formats(kFrance);
  const struct {
    const char* text;
    short decimals;
    std::string marked;
  } cases[] = {
      {"-12,5", 2, "ok"},
      {"1-2", 2, "1-1"},
      {"1ab2c", 2, "1-2"},
      {"1,2.3", 2, "3-3"},
      {"1,2345", 2, "4-5"},
      {"1,2", 0, "1-1"},
      {"12", -3, "ok"},
      {"12345678901234,12", 2, "ok"},
      {"123456789012345", 0, "14-14"},
      {"1234567890123,1", 4, "12-14"},
  };
  CVALUETRANSLATORDOUBLE translator;
  for (const auto& c : cases) {
    CAPTURE(c.text);
    translator.SetDecimals(c.decimals);
    CHECK(Marked(translator, c.text) == c.marked);
    CHECK(translator.IsComplete(c.text) == (c.marked == "ok"));
  }
  translator.SetSigned(false);
  CHECK(Marked(translator, "-1") == "0-0");
}

TEST_CASE("either point is typed and read as the locale's") {
  for (const LCID locale : {kFrance, kUnitedStates}) {
    const CLOCALEFORMATS formats(locale);
    const CVALUETRANSLATORDOUBLE translator;
    for (std::string text : {"1.5", "1,5"}) {
      CHECK(translator.Parse(text) == 1.5);
      WORD first, last;
      CHECK(translator.ValidatePartial(text, first, last));
      CHECK(text == (locale == kFrance ? "1,5" : "1.5"));
    }
  }
  CHECK(Marked(CVALUETRANSLATORDOUBLE(), "1.5") == "1-1");  // without a locale there is none
}

TEST_CASE("the display mode says what the empty text stands for") {
  const CLOCALEFORMATS formats(kFrance);
  const CVALUE null, zero(0.0), half(0.5);
  const struct {
    DWORD mode;
    std::string display, edit;  // of a zero, then of a half
    CVALUE ofEmpty, ofJunk, ofHalf;
  } cases[] = {
      {kDisplayAlways, "0|0,5", "|0,5", zero, zero, half},
      {kDisplayUnlessNull, "0|0,5", "0|0,5", null, zero, half},
      {kDisplayUnlessZero, "|0,5", "|0,5", null, null, half},
      {kDisplayNever, "|", "|0,5", null, zero, half},
      {4, "|", "|", null, null, null},
  };
  CVALUETRANSLATORDOUBLE translator;
  for (const auto& c : cases) {
    CAPTURE(c.mode);
    translator.SetDisplayMode(c.mode);
    CHECK(translator.Format(CVALUE(1e-6)) + "|" + translator.Format(half) == c.display);
    CHECK(translator.FormatEdit(CVALUE(1e-6)) + "|" + translator.FormatEdit(half) == c.edit);
    CHECK(translator.Parse("") == c.ofEmpty);
    CHECK(translator.Parse("abc") == c.ofJunk);
    CHECK(translator.Parse("0,50004") == c.ofHalf);
    const short raised = c.mode == kDisplayAlways ? kErrorWrongValueType : 0;
    CHECK(RaisedCode([&] { CHECK(translator.Format(null) == ""); }) == raised);
    CHECK(RaisedCode([&] { CHECK(translator.FormatEdit(null) == ""); }) == raised);
  }
}

TEST_CASE("a plain number is shown by its decimals, style and separator") {
  const CLOCALEFORMATS formats(kFrance);
  const struct {
    short decimals;
    DWORD style;
    char separator;
    std::string mask, text;
  } cases[] = {
      {2, 0, ' ', "# ##0,##", "1 234,5"}, {2, 1, ' ', "# ##0,00", "1 234,50"},
      {2, 0, '\0', "0,##", "1234,5"},     {0, 0, ' ', "# ##0", "1 235"},
      {0, 0, '.', "#.##0,", "1.235"},     {-1, 1, '\0', "0", "1234"},
  };
  CVALUETRANSLATORDOUBLE translator;
  for (const auto& c : cases) {
    translator.SetDecimals(c.decimals);
    translator.SetStyle(c.style);
    translator.SetThousandsSeparator(c.separator);
    CHECK(translator.BuildDisplayMask() == c.mask);
    CHECK(translator.Format(CVALUE(1234.5)) == c.text);
  }
}

TEST_CASE("the other numbers take their look and their decimals from a mask") {
  const CLOCALEFORMATS formats(kUnitedStates);
  SetStandardFormat(kFormatQuantity, "0.000 kg");
  const auto both = [](const IVALUEFORMATTER& formatter) {
    return formatter.Format(CVALUE(1234.5678)) + "|" + formatter.FormatEdit(CVALUE(1234.5678));
  };
  CVALUETRANSLATORAMOUNT amount;
  CHECK(both(amount) == "1,234.57|1234.57");
  amount.SetDecimals(1);
  CHECK(both(amount) == "1,234.60|1234.6");
  CHECK(both(CVALUETRANSLATORQUANTITY()) == "1234.568 kg|1234.568");
  CHECK(both(CVALUETRANSLATORFMTDOUBLE("Fr. 0.00")) == "Fr. 1234.57|1234.57");
  CHECK(both(CVALUETRANSLATORFMTDOUBLE("Standard")) == "1234.5678|1234.5678");
  CHECK(both(CVALUETRANSLATORFMTSTDDOUBLE(kFormatQuantity)) == "1234.568 kg|1234.568");
  CHECK(both(CVALUETRANSLATORFMTSTDDOUBLE(kFormatText)) == "|1235");
}

TEST_CASE("numbers survive editing") {
  for (const LCID locale : {kFrance, kUnitedStates}) {
    const CLOCALEFORMATS formats(locale);
    for (const double number : {0.0, 0.25, -0.5, 7.0, -1234.75, 999999999999.5}) {
      CAPTURE(number);
      const CVALUE value(number);
      CHECK(SurvivesEditing(CVALUETRANSLATORDOUBLE(), value));
      CHECK(SurvivesEditing(CVALUETRANSLATORAMOUNT(), value));
      CHECK(SurvivesEditing(CVALUETRANSLATORQUANTITY(), value));
      CHECK(SurvivesEditing(CVALUETRANSLATORFMTDOUBLE("#,##0.00;(#,##0.00)"), value));
      CHECK(SurvivesEditing(CVALUETRANSLATORFMTSTDDOUBLE(kFormatFirstCurrency), value));
    }
  }
}
