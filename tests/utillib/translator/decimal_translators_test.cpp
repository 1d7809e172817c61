#include "utillib/translator/decimal_translators.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "corelib/text/characters.h"
#include "corelib/text/doubles.h"
#include "tests/support/locale_formats.h"
#include "tests/support/scarce_memory.h"
#include "tests/utillib/translator/typing.h"
#include "utillib/format/mask_format.h"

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
      {kDisplayNever, "|", "0|0,5", null, zero, half},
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

TEST_CASE("a value opens as itself, or as a form that is refused until it is changed") {
  // In a field of six decimals. The library takes a number within 1e-5 of zero for zero, so the
  // field cannot take 0,000008 back: it is shown, and refused. A zero stands for the null value
  // only where the display mode says that zero does.
  const CLOCALEFORMATS formats(kFrance);
  const CVALUE null, zero(0.0), refused("refused");
  const struct {
    DWORD mode;
    double stored;
    std::string edit;
    CVALUE read;
  } cases[] = {
      {kDisplayAlways, 0.000008, "0,000008", refused},
      {kDisplayAlways, -0.000003, "-0,000003", refused},
      {kDisplayAlways, 0.0, "", zero},
      {kDisplayAlways, -1234.5, "-1234,5", CVALUE(-1234.5)},
      {kDisplayUnlessNull, 0.000008, "0,000008", refused},
      {kDisplayUnlessNull, -0.000003, "-0,000003", refused},
      {kDisplayUnlessNull, 0.0, "0", zero},
      {kDisplayUnlessNull, 0.000012, "0,000012", CVALUE(0.000012)},
      {kDisplayUnlessZero, 0.000008, "0,000008", refused},
      {kDisplayUnlessZero, -0.000003, "-0,000003", refused},
      {kDisplayUnlessZero, 0.0, "", null},
      {kDisplayUnlessZero, 1234.5, "1234,5", CVALUE(1234.5)},
      {kDisplayNever, 0.000008, "0,000008", refused},
      {kDisplayNever, -0.000003, "-0,000003", refused},
      {kDisplayNever, 0.0, "0", zero},
      {kDisplayNever, 1234.5, "1234,5", CVALUE(1234.5)},
  };
  CVALUETRANSLATORDOUBLE plain;
  plain.SetDecimals(6);
  CVALUETRANSLATORAMOUNT amount;
  amount.SetDecimals(6);
  CVALUETRANSLATORQUANTITY quantity;
  quantity.SetDecimals(6);
  CVALUETRANSLATORFMTDOUBLE masked("# ##0,000000");
  SetStandardFormat(kFormatQuantity, "0,000000");
  CVALUETRANSLATORFMTSTDDOUBLE standard(kFormatQuantity);
  for (CVALUETRANSLATORDECIMAL* translator : std::initializer_list<CVALUETRANSLATORDECIMAL*>{
           &plain, &amount, &quantity, &masked, &standard}) {
    REQUIRE(translator->GetDecimals() == 6);
    for (const auto& c : cases) {
      CAPTURE(c.mode);
      CAPTURE(c.stored);
      translator->SetDisplayMode(c.mode);
      const CVALUE stored(c.stored);
      CHECK(translator->FormatEdit(stored) == c.edit);
      if (c.read == refused) {
        CHECK_FALSE(translator->IsComplete(translator->FormatEdit(stored)));
      } else {
        CHECK(SurvivesEditing(*translator, stored, c.read));
      }
      if (c.mode != kDisplayAlways) CHECK(SurvivesEditing(*translator, null));
    }
  }
}

TEST_CASE("a number near zero is written with all its decimals, or refused without digits") {
  // An edit form holds 31 characters. One that would be cut there would spell 0, another number.
  const struct {
    LCID locale;
    short decimals;
    double stored;
    std::string edit;
  } cases[] = {
      {kFrance, 28, -1e-28, "-0,0000000000000000000000000001"},
      {kFrance, 29, 1e-29, "0,00000000000000000000000000001"},
      {kFrance, 30, 1e-29, "0,00000000000000000000000000001"},
      {kFrance, 29, -1e-29, "?"},
      {kFrance, 30, 1e-30, "?"},
      {kUnitedStates, 30, 1e-30, "?"},
      {kUnitedStates, 400, DBL_TRUE_MIN, "?"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.decimals);
    CAPTURE(c.stored);
    const CLOCALEFORMATS formats(c.locale);
    CVALUETRANSLATORDOUBLE translator;
    translator.SetDecimals(c.decimals);
    for (const DWORD mode :
         {kDisplayAlways, kDisplayUnlessNull, kDisplayUnlessZero, kDisplayNever}) {
      translator.SetDisplayMode(mode);
      CHECK(translator.FormatEdit(CVALUE(c.stored)) == c.edit);
      CHECK_FALSE(translator.IsComplete(c.edit));
    }
  }

  // At random, each is "?" or reads as the number that it stands for.
  const CLOCALEFORMATS formats(kFrance);
  CVALUETRANSLATORDOUBLE translator;
  translator.SetDisplayMode(kDisplayUnlessNull);
  std::mt19937 random(29);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  for (int i = 0; i < 2000; ++i) {
    const auto decimals = static_cast<short>(6 + i % 40);
    const double stored = mantissa(random) * std::pow(10.0, -6 - static_cast<int>(random() % 30));
    CAPTURE(decimals);
    CAPTURE(stored);
    translator.SetDecimals(decimals);
    const CVALUE rounded(RoundDecimals(stored, decimals));
    const std::string edit = translator.FormatEdit(CVALUE(stored));
    if (edit == "?" || rounded == CVALUE(0.0)) continue;
    CHECK(edit.size() < kShortFormatSize);
    CHECK(translator.Parse(edit) == rounded);
  }
}

TEST_CASE("a field of up to 16 decimals opens a number below 1 as a form that it accepts") {
  // The lone zero before the point is no digit of the budget; any other is.
  const CLOCALEFORMATS formats(kFrance);
  const struct {
    short decimals;
    std::string text, marked;
  } typed[] = {
      {16, "0,5", "ok"},  {16, "-0,25", "ok"}, {16, "0", "ok"},    {16, ",5", "ok"},
      {16, "05", "1-1"},  {16, "00", "1-1"},   {16, "1,5", "0-2"}, {15, "05,5", "1-3"},
      {15, "005", "1-2"}, {17, "0", "0-0"},    {17, ",5", "0-1"},  {2, "012345678901234", "14-14"},
  };
  CVALUETRANSLATORDOUBLE plain;
  for (const auto& c : typed) {
    CAPTURE(c.decimals);
    CAPTURE(c.text);
    plain.SetDecimals(c.decimals);
    CHECK(Marked(plain, c.text) == c.marked);
    CHECK(plain.IsComplete(c.text) == (c.marked == "ok"));
  }

  for (const short decimals : {15, 16, 17}) {
    CAPTURE(decimals);
    plain.SetDecimals(decimals);
    CVALUETRANSLATORAMOUNT amount;
    amount.SetDecimals(decimals);
    CVALUETRANSLATORQUANTITY quantity;
    quantity.SetDecimals(decimals);
    const std::string mask = "0," + std::string(decimals, '0');
    CVALUETRANSLATORFMTDOUBLE masked(mask);
    SetStandardFormat(kFormatQuantity, mask.c_str());
    CVALUETRANSLATORFMTSTDDOUBLE standard(kFormatQuantity);
    for (CVALUETRANSLATORDECIMAL* translator : std::initializer_list<CVALUETRANSLATORDECIMAL*>{
             &plain, &amount, &quantity, &masked, &standard}) {
      REQUIRE(translator->GetDecimals() == decimals);
      for (const DWORD mode :
           {kDisplayAlways, kDisplayUnlessNull, kDisplayUnlessZero, kDisplayNever}) {
        CAPTURE(mode);
        translator->SetDisplayMode(mode);
        for (const double number : {0.5, -0.25, 0.0}) {
          CAPTURE(number);
          const CVALUE stored(number);
          // No digit fits beyond 16 decimals; a zero opens as the empty text where it stands for
          // it.
          if (decimals > 16 && !translator->FormatEdit(stored).empty()) {
            CHECK_FALSE(translator->IsComplete(translator->FormatEdit(stored)));
          } else {
            const bool isNull = number == 0 && mode == kDisplayUnlessZero;
            CHECK(SurvivesEditing(*translator, stored, isNull ? CVALUE() : stored));
          }
        }
      }
    }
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

TEST_CASE("a plain number is not grouped by its decimal point") {
  constexpr LCID kGermany = 1031;  // groups with '.'
  const struct {
    LCID made, shown;
    char separator;  // set after the translator is made; 1 keeps the locale's
    short decimals;
    std::string mask, text;
  } cases[] = {
      {kFrance, kFrance, ',', 2, "0,##", "1234567,25"},
      {kFrance, kFrance, ',', 0, "0", "1234567"},
      {kUnitedStates, kUnitedStates, '.', 2, "0.##", "1234567.25"},
      {kUnitedStates, kUnitedStates, ',', 2, "#,##0.##", "1,234,567.25"},
      {kGermany, kUnitedStates, 1, 2, "0.##", "1234567.25"},
      {kGermany, kUnitedStates, 1, 0, "0", "1234567"},
      {kGermany, kGermany, 1, 2, "#.##0,##", "1.234.567,25"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.mask);
    const CLOCALEFORMATS made(c.made);
    CVALUETRANSLATORDOUBLE translator;
    translator.SetDecimals(c.decimals);
    if (c.separator != 1) translator.SetThousandsSeparator(c.separator);
    const CLOCALEFORMATS shown(c.shown);
    CHECK(translator.BuildDisplayMask() == c.mask);
    CHECK(translator.Format(CVALUE(1234567.25)) == c.text);
  }

  // The user may choose one character for both.
  const CLOCALEFORMATS formats(kFrance);
  const CUSERSEPARATORS user(",", ",");
  BuildLocaleFormats();
  const CVALUETRANSLATORDOUBLE translator;
  CHECK(translator.Format(CVALUE(1234.5)) == "1234,5");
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
    // Of the cents, those whose double the sum of their parts misses, too.
    for (const double number :
         {0.0, 0.25, -0.5, 7.0, -1234.75, 999999999999.5, 1.68, -4.81, -3.97, -2.78, -1.66}) {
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

TEST_CASE("without a decimal point, no fraction is edited away") {
  // No locale's formats are read yet, so there is no decimal point, and a translator whose
  // decimals come from a mask has none.
  REQUIRE(GetDecimalSeparator() == '\0');
  CVALUETRANSLATORDOUBLE translator;
  translator.SetDecimals(2);
  for (const double number : {1.5, -0.75, 1234.25, 0.01}) {
    CAPTURE(number);
    CHECK_FALSE(translator.IsComplete(translator.FormatEdit(CVALUE(number))));
  }
  CHECK(SurvivesEditing(translator, CVALUE(-1234.0)));
}

TEST_CASE("a number typed with many decimals is read as the double nearest to it") {
  const CLOCALEFORMATS formats(kUnitedStates);
  CVALUETRANSLATORDOUBLE translator;
  translator.SetDecimals(15);
  const CVALUE stored = translator.Parse("4.56");
  CHECK(stored == CVALUE(4.56));
  CHECK(translator.FormatEdit(stored) == "4.56");
  CHECK(SurvivesEditing(translator, stored));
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
  constexpr double kRefused = NAN;
  const struct {
    double number;
    std::string digits;  // of the display, with two decimals
    double edited;       // what the edit form reads as, when it is complete
  } cases[] = {
      {99999999999999.98, "9999999999999998", 99999999999999.98},
      {99999999999999.91, "9999999999999991", 99999999999999.91},  // the double of ,90 and ,91
      {-99999999999999.98, "-9999999999999998", -99999999999999.98},
      {2.5e14, "25000000000000000", kRefused},
      {-2.5e14, "-25000000000000000", kRefused},
      {1e15, "100000000000000000", kRefused},
      {1e30, "", kRefused},  // longer than a display
      {1e251, "", kRefused},
      {-1e300, "", kRefused},
      {DBL_MAX, "", kRefused},
      {-DBL_MAX, "", kRefused},
      {DBL_TRUE_MIN, "000", 0.0},  // the field's two decimals round it away
      {-DBL_TRUE_MIN, "000", 0.0},
      {INFINITY, "", kRefused},
      {-INFINITY, "", kRefused},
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
        if (std::isnan(c.edited)) {
          CHECK(!translator->IsComplete(edit));
          CHECK(Marked(*translator, edit) != "ok");
        } else {
          CHECK(SurvivesEditing(*translator, value, CVALUE(c.edited)));
        }
      }
      // A double reads it as ,98.
      CHECK(!translator->IsComplete("99999999999999,99"));
      CHECK(Marked(*translator, "99999999999999,99") == "16-16");
    }
  }
}

namespace {

// Whether `read` stands for `number` in a field of `decimals`.
bool IsRoundedFrom(double read, double number, short decimals) {
  const double halfStep = decimals < 0 ? 1.0 : 0.5 * std::pow(10.0, -decimals);
  const double slack = halfStep * (1 + 1e-9) + std::fabs(number) * 1e-15;
  return std::fabs(read - number) <= slack;
}

// Whether an edit form of `number` reads as it, when it is complete. A zero stands for the null
// value where the display mode says so.
bool EditsAsStored(const CVALUETRANSLATORDECIMAL& translator, double number,
                   const std::string& edit) {
  if (!translator.IsComplete(edit)) return true;
  const CVALUE read = translator.Parse(edit);
  const short decimals = translator.GetDecimals();
  if (!read.IsNull()) return IsRoundedFrom(read.GetDouble(), number, decimals);
  return translator.GetDisplayMode() == kDisplayUnlessZero && IsRoundedFrom(0, number, decimals);
}

// Whether the display of a plain number, when there is one, reads as it. A display may show a
// number within 1e-5 of zero as zero, as the library takes it for zero.
bool ShowsAsStored(const CVALUETRANSLATORDOUBLE& translator, double number) {
  std::string shown = translator.Format(CVALUE(number));
  std::erase(shown, GetThousandsSeparator());
  std::ranges::replace(shown, GetDecimalSeparator(), '.');
  const double read = ParseDoubleInvariant(shown);
  return shown.empty() || IsRoundedFrom(read, number, translator.GetDecimals()) ||
         (read == 0 && std::fabs(number) <= 1e-5);
}

}  // namespace

TEST_CASE("an edit form that reads as another number is never complete") {
  std::vector<double> numbers = {0.0,     DBL_TRUE_MIN, DBL_MIN, 1e-300, 0.125,   1.5,
                                 -1234.5, 2.5e14,       1e250,   1e251,  1e260,   1e300,
                                 DBL_MAX, -DBL_MAX,     8e-6,    1e-5,   9.96e-6, 1.2e-5};
  // Doubles of every size, from their bits.
  std::mt19937_64 random(17);
  while (numbers.size() < 204) {
    const uint64_t bits = random();
    double number;
    std::memcpy(&number, &bits, sizeof number);
    if (std::isfinite(number)) numbers.push_back(number);
  }

  const CLOCALEFORMATS formats(kFrance);
  CVALUETRANSLATORDOUBLE plain;
  CVALUETRANSLATORAMOUNT amount;
  CVALUETRANSLATORFMTDOUBLE masked("# ##0,00");
  CVALUETRANSLATORFMTSTDDOUBLE standard(kFormatDecimal);
  for (const DWORD mode : {kDisplayAlways, kDisplayUnlessNull, kDisplayUnlessZero, kDisplayNever}) {
    for (const short decimals : {SHRT_MIN, -1, 0, 2, 6, 16, 17, 400}) {
      CAPTURE(mode);
      CAPTURE(decimals);
      plain.SetDecimals(decimals);
      amount.SetDecimals(decimals);
      for (const double number : numbers) {
        CAPTURE(number);
        CHECK(ShowsAsStored(plain, number));
        CHECK(ShowsAsStored(plain, -number));
      }
      for (CVALUETRANSLATORDECIMAL* translator :
           std::initializer_list<CVALUETRANSLATORDECIMAL*>{&plain, &amount, &masked, &standard}) {
        translator->SetDisplayMode(mode);
        for (const double number : numbers) {
          CAPTURE(number);
          for (const double either : {number, -number}) {
            const std::string edit = translator->FormatEdit(CVALUE(either));
            CAPTURE(edit);
            CHECK(EditsAsStored(*translator, either, edit));
          }
        }
      }
    }
  }
  // The most decimals there are, for a few numbers: each is written with all of them.
  plain.SetDecimals(SHRT_MAX);
  for (const double number : {1.5, -DBL_TRUE_MIN, DBL_MAX}) {
    CAPTURE(number);
    CHECK(ShowsAsStored(plain, number));
    CHECK(EditsAsStored(plain, number, plain.FormatEdit(CVALUE(number))));
  }
}

TEST_CASE("an edit form that memory ran out for is never complete") {
  const CLOCALEFORMATS formats(kFrance);
  for (const double number : {1234.5, -0.25, 1e20, DBL_MAX}) {
    CAPTURE(number);
    const CVALUETRANSLATORDOUBLE translator;
    const CVALUE value(number);
    for (int allocations = 0;; ++allocations) {
      std::string edit;
      bool refused;
      try {
        const CSCARCEMEMORY memory(allocations);
        edit = translator.FormatEdit(value);
        refused = memory.Refused();
      } catch (const std::bad_alloc&) {
        continue;  // as any function that returns a long text; then nothing is edited
      }
      CAPTURE(edit);
      CHECK(EditsAsStored(translator, number, edit));
      if (!refused) break;
    }
  }
}

TEST_CASE("any character the user chooses as a separator is shown and read as that separator") {
  const CLOCALEFORMATS formats(kFrance);
  // The display of -1234.5 and 1234567.25 with two decimals, of -1234 without decimals, of -12.5 as
  // a quantity, and the edit form of -1234.5 with four. A digit cannot be told from the digits:
  // such a point is not typed, and a digit groups nothing.
  const struct {
    std::string point;
    std::string thousands;
    const char* negative;
    const char* large;
    const char* whole;
    const char* quantity;
    const char* edit;
  } cases[] = {
      {";", " ", "-1 234;5", "1 234 567;25", "-1 234", "-12;50", "-1234;5"},
      {"#", " ", "-1 234#5", "1 234 567#25", "-1 234", "-12#50", "-1234#5"},
      {"#;", " ", "-1 234#5", "1 234 567#25", "-1 234", "-12#50", "-1234#5"},
      {"0", " ", "-1 23405", "1 234 567025", "-1 234", "-12050", "?"},
      {"5", " ", "-1 23455", "1 234 567525", "-1 234", "-12550", "?"},
      {" ", "'", "-1'234 5", "1'234'567 25", "-1'234", "-12 50", "-1234 5"},
      {"\\", " ", "-1 234\\5", "1 234 567\\25", "-1 234", "-12\\50", "-1234\\5"},
      {"/", " ", "-1 234/5", "1 234 567/25", "-1 234", "-12/50", "-1234/5"},
      {";", ".", "-1.234;5", "1.234.567;25", "-1.234", "-12;50", "-1234;5"},
      {".", " ", "-1 234.5", "1 234 567.25", "-1 234", "-12.50", "-1234.5"},
      {",", ";", "-1;234,5", "1;234;567,25", "-1;234", "-12,50", "-1234,5"},
      {",", "#", "-1#234,5", "1#234#567,25", "-1#234", "-12,50", "-1234,5"},
      {",", "#;", "-1#234,5", "1#234#567,25", "-1#234", "-12,50", "-1234,5"},
      {",", "0", "-1234,5", "1234567,25", "-1234", "-12,50", "-1234,5"},
      {",", "5", "-1234,5", "1234567,25", "-1234", "-12,50", "-1234,5"},
      {",", "\\", "-1\\234,5", "1\\234\\567,25", "-1\\234", "-12,50", "-1234,5"},
      {",", "/", "-1/234,5", "1/234/567,25", "-1/234", "-12,50", "-1234,5"},
      {",", ".", "-1.234,5", "1.234.567,25", "-1.234", "-12,50", "-1234,5"},
      {",", ",", "-1234,5", "1234567,25", "-1234", "-12,50", "-1234,5"},
      {".", ",", "-1,234.5", "1,234,567.25", "-1,234", "-12.50", "-1234.5"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.point);
    CAPTURE(c.thousands);
    const CUSERSEPARATORS user(c.point.c_str(), c.thousands.c_str());
    BuildLocaleFormats();
    CVALUETRANSLATORDOUBLE plain;
    CHECK(plain.FormatEdit(CVALUE(-1234.5)) == c.edit);
    plain.SetDecimals(2);
    CHECK(plain.Format(CVALUE(-1234.5)) == c.negative);
    CHECK(plain.Format(CVALUE(1234567.25)) == c.large);
    CHECK(CVALUETRANSLATORFMTSTDDOUBLE(kFormatQuantity).Format(CVALUE(-12.5)) == c.quantity);
    CHECK(CVALUETRANSLATORQUANTITY().Format(CVALUE(-12.5)) == c.quantity);
    CVALUETRANSLATORDOUBLE whole;
    whole.SetDecimals(0);
    CHECK(whole.Format(CVALUE(-1234.0)) == c.whole);

    // Every field opens a value as itself, or as a form that it refuses, in every display mode.
    CVALUETRANSLATORDOUBLE sixDecimals;
    sixDecimals.SetDecimals(6);
    CVALUETRANSLATORDOUBLE fourDecimals;
    CVALUETRANSLATORAMOUNT amount;
    CVALUETRANSLATORFMTSTDDOUBLE standard[] = {CVALUETRANSLATORFMTSTDDOUBLE(kFormatDecimal),
                                               CVALUETRANSLATORFMTSTDDOUBLE(kFormatAmount),
                                               CVALUETRANSLATORFMTSTDDOUBLE(kFormatQuantity),
                                               CVALUETRANSLATORFMTSTDDOUBLE(kFormatFirstCurrency)};
    CVALUETRANSLATORDECIMAL* const translators[] = {
        &plain,       &whole,       &sixDecimals, &fourDecimals, &amount,
        &standard[0], &standard[1], &standard[2], &standard[3],
    };
    for (size_t i = 0; i < std::size(translators); ++i) {
      CVALUETRANSLATORDECIMAL& translator = *translators[i];
      for (const DWORD mode :
           {kDisplayAlways, kDisplayUnlessNull, kDisplayUnlessZero, kDisplayNever}) {
        translator.SetDisplayMode(mode);
        for (const double number : {-5.0, 1.5, 12.5, -12.5, 12345.678, 0.25, 1234567.0}) {
          CAPTURE(i);
          CAPTURE(mode);
          CAPTURE(number);
          const std::string edit = translator.FormatEdit(CVALUE(number));
          if (number == std::round(number)) CHECK(translator.IsComplete(edit));
          if (!translator.IsComplete(edit)) continue;
          // Zero, once rounded, is the null value of that mode.
          const double rounded = RoundDecimals(number, translator.GetDecimals());
          const CVALUE read = translator.Parse(edit);
          if (mode == kDisplayUnlessZero && rounded == 0) {
            CHECK(read.IsNull());
          } else {
            CHECK((!read.IsNull() && read.GetDouble() == rounded));
          }
        }
      }
    }
  }
}
