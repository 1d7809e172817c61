#include "utillib/translator/decimal_translators.h"

#include <cmath>

#include "corelib/text/characters.h"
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
      {"99999999999999,98", 2, "ok"},
      {"-99999999999999,99", 2, "17-17"},  // a double holds ,98 there, but not ,99
      {"9999999999999,001", 3, "16-16"},
  };
  CVALUETRANSLATORDOUBLE translator;
  for (const auto& c : cases) {
    CAPTURE(c.text);
    translator.SetDecimals(c.decimals);
    CHECK(Marked(translator, c.text) == c.marked);
    CHECK(translator.IsComplete(c.text) == (c.marked == "ok"));
  }
  // A double cannot hold ,90 there either, but the next digit may still make a number that it
  // holds.
  translator.SetDecimals(2);
  CHECK(Marked(translator, "99999999999999,9") == "ok");
  CHECK(!translator.IsComplete("99999999999999,9"));
  CHECK(translator.IsComplete("99999999999999,91"));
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
    std::string mask, text, editMask;
  } cases[] = {
      {2, 0, ' ', "# ##0,##", "1 234,5", "0,##"}, {2, 1, ' ', "# ##0,00", "1 234,50", "0,##"},
      {2, 0, '\0', "0,##", "1234,5", "0,##"},     {0, 0, ' ', "# ##0", "1 235", "0,"},
      {0, 0, '.', "#.##0,", "1.235", "0,"},       {-1, 1, '\0', "0", "1234", "0,"},
  };
  CVALUETRANSLATORDOUBLE translator;
  for (const auto& c : cases) {
    translator.SetDecimals(c.decimals);
    translator.SetStyle(c.style);
    translator.SetThousandsSeparator(c.separator);
    CHECK(translator.BuildDisplayMask() == c.mask);
    CHECK(translator.Format(CVALUE(1234.5)) == c.text);
    CHECK(translator.BuildEditMask() == c.editMask);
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

namespace {

// The digits and the minus sign of a display.
std::string ShownDigits(const std::string& display) {
  std::string digits;
  for (const char c : display) {
    if (IsDigit(c) || c == '-') digits += c;
  }
  return digits;
}

}  // namespace

TEST_CASE("no number changes in editing, and none is shown as another") {
  const struct {
    double number;
    std::string digits;  // of the display, with two decimals
    bool editable;
  } cases[] = {
      {99999999999999.98, "9999999999999998", true},
      {99999999999999.91, "9999999999999991", true},  // the double that ,90 and ,91 both give
      {-99999999999999.98, "-9999999999999998", true},
      {2.5e14, "25000000000000000", false},
      {-2.5e14, "-25000000000000000", false},
      {1e15, "100000000000000000", false},
      {1e30, "", false},  // longer than a display
      {INFINITY, "", false},
      {-INFINITY, "", false},
  };
  for (const LCID locale : {kFrance, kUnitedStates}) {
    const CLOCALEFORMATS formats(locale);
    CFORMATMANAGER* const manager = CFORMATMANAGER::GetInstance();
    const CVALUETRANSLATORAMOUNT amount;
    const CVALUETRANSLATORFMTDOUBLE masked("#,##0.00");
    const CVALUETRANSLATORQUANTITY quantity;
    // The manager's are of the class CVALUETRANSLATORFMTSTDDOUBLE.
    const IVALUETRANSLATOR* const translators[] = {manager->GetTranslator(kFormatAmount),
                                                   manager->GetTranslator(kFormatQuantity), &amount,
                                                   &quantity, &masked};
    for (const IVALUETRANSLATOR* translator : translators) {
      for (const auto& c : cases) {
        CAPTURE(locale);
        CAPTURE(c.number);
        const CVALUE value(c.number);
        const std::string edit = translator->FormatEdit(value);
        CAPTURE(edit);
        CHECK(ShownDigits(translator->Format(value)) == c.digits);
        if (c.editable) {
          CHECK(SurvivesEditing(*translator, value));
        } else {
          CHECK(!translator->IsComplete(edit));
          CHECK(Marked(*translator, edit) != "ok");
        }
      }
      // A double reads it as ,98.
      CHECK(!translator->IsComplete("99999999999999,99"));
      CHECK(Marked(*translator, "99999999999999,99") == "16-16");
    }
  }
}
