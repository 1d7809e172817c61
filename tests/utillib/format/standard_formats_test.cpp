#include "utillib/format/standard_formats.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "corelib/time/date.h"
#include "corelib/time/date_format.h"
#include "corelib/time/time_of_day.h"
#include "corelib/time/time_span.h"
#include "tests/support/child_process.h"
#include "tests/support/locale_formats.h"
#include "tests/support/testing.h"
#include "tests/utillib/format/masked.h"
#include "utillib/format/mask_decimals.h"
#include "utillib/format/mask_sections.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

// Marks the copy of this program that RunInProgramOfItsOwn starts.
constexpr const char* kOwnProgram = "FORMAT_TEST_OWN_PROGRAM";
// What that copy ends with when its one test has passed. A filter that selects no test would end
// it with 0.
constexpr int kRanAndPassed = 77;

bool IsProgramOfItsOwn() { return GetEnvironmentVariableA(kOwnProgram, nullptr, 0) != 0; }

// Runs one test in a new copy of this program, where it runs before anything else; returns the
// copy's exit code.
DWORD RunInProgramOfItsOwn(const std::string& testCase) {
  char path[MAX_PATH];
  REQUIRE(GetModuleFileNameA(nullptr, path, sizeof path) != 0);
  SetEnvironmentVariableA(kOwnProgram, "1");
  const DWORD exitCode = RunProgram(path, "program \"--test-case=" + testCase + "\"", true);
  SetEnvironmentVariableA(kOwnProgram, nullptr);
  return exitCode;
}

std::string StandardMask(short formatId) {
  const CFENCEDBUFFER mask(kMaxMaskLength + 1);
  GetStandardFormat(formatId, mask.Get());
  return mask.Get();
}

}  // namespace

TEST_CASE("nothing is known of the locale until the host asks") {
  // Earlier tests of this program build the formats and reset them, so a program of its own
  // makes this one first use.
  if (!IsProgramOfItsOwn()) {
    CHECK(RunInProgramOfItsOwn("nothing is known of the locale until the host asks") ==
          kRanAndPassed);
    return;
  }
  // All that the formatting layer knows of the locale at a program's first formatting.
  std::string known =
      MaskedAt("", "ABC", kFormatText) + Masked("", CDATE(5, 3, 2024), kFormatLongDate);
  for (short formatId = 0; formatId < kFormatCount; ++formatId) known += StandardMask(formatId);
  char designator[kMaxDesignator + 1];
  known += GetAmDesignator(designator);
  known += GetPmDesignator(designator);
  for (const long setting :
       {long{GetDateOrder()}, Is24HourClock(), long{GetDecimalSeparator()},
        long{GetThousandsSeparator()}, long{GetDateSeparator()}, long{GetTimeSeparator()}}) {
    if (setting != 0) known += std::to_string(setting) + ' ';
  }
  CHECK(known == "");
  std::exit(known.empty() ? kRanAndPassed : EXIT_FAILURE);
}

TEST_CASE("the standard masks follow the locale") {
  constexpr LCID kJapan = 1041;
  const struct {
    short FormatId;
    std::string France, UnitedStates, Japan;
  } cases[] = {
      {0, "0", "0", "0"},
      {1, "0,####", "0.####", "0.####"},
      {2, "@", "@", "@"},
      {3, "jj/mm/aa", "mm/jj/aa", "aa/mm/jj"},
      {4, "0", "0", "0"},
      {5, "#\xA0##0,00", "#,##0.00", "#,##0."},
      {6, "hh:mm:ss", "hh:mm:ssAM;hh:mm:ssPM", "hh:mm:ss"},
      {7, "@", "@", "@"},
      {8, "#\xA0##0,00", "#,##0.00", "#,##0.00"},
      {9, "", "", ""},
      {10, "jj/mm/aaaa", "mm/jj/aaaa", "aaaa/mm/jj"},
      {11, "0,####", "0.####", "0.####"},
      {50, "0,####", "0.####", "0.####"},
      {53, "hh:mm:ss", "hh:mm:ss", "hh:mm:ss"},
  };
  for (const LCID locale : {kFrance, kUnitedStates, kJapan}) {
    const CLOCALEFORMATS formats(locale);
    for (const auto& c : cases) {
      CAPTURE(c.FormatId);
      CHECK(StandardMask(c.FormatId) == (locale == kFrance  ? c.France
                                         : locale == kJapan ? c.Japan
                                                            : c.UnitedStates));
    }
  }
}

TEST_CASE("the settings and the empty mask follow the locale") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const CFENCEDBUFFER designator(kMaxDesignator + 1);
  CHECK(GetDateOrder() == 0);
  CHECK(Is24HourClock() == 0);
  CHECK(std::string(GetAmDesignator(designator.Get())) == "AM");
  CHECK(std::string(GetPmDesignator(designator.Get())) == "PM");
  CHECK(Masked("", 1234.5, kFormatAmount) == "1,234.50");
  CHECK(Masked("Standard", CTIME(13, 5, 9), kFormatTime) == "01:05:09PM");

  BuildLocaleFormats();  // the tests run in French
  CHECK(GetDateOrder() == 1);
  CHECK(Is24HourClock() == 1);
  CHECK(std::string{GetDateSeparator(), GetTimeSeparator(), GetDecimalSeparator(),
                    GetThousandsSeparator()} == "/:,\xA0");
  CHECK(Masked("", CDATE(5, 3, 2024), kFormatLongDate) == "05/03/2024");
  CHECK(Masked("standard", 5L, kFormatLong) == "standard5");
}

TEST_CASE("a thousands separator that is the decimal point groups nothing") {
  const CLOCALEFORMATS formats(kFrance);
  for (const std::string separator : {",", "."}) {
    const CUSERSEPARATORS user(separator.c_str(), separator.c_str());
    BuildLocaleFormats();
    CAPTURE(separator);
    CHECK(StandardMask(kFormatQuantity) == "0" + separator + "00");
    CHECK(StandardMask(kFormatAmount) == "0" + separator + "00");  // two decimals in French
    CHECK(Masked("", 1234567.25, kFormatQuantity) == "1234567" + separator + "25");
  }
  BuildLocaleFormats();  // the user's own again
  CHECK(StandardMask(kFormatQuantity) == "#\xA0##0,00");
}

TEST_CASE("the letters of a designator are not taken for fields") {
  constexpr LCID kNewZealand = 5129;
  const CLOCALEFORMATS formats(kNewZealand);
  CHECK(Masked("", CTIME(13, 5, 9), kFormatTime) == "01:05:09pm");
}

TEST_CASE("the two ids of a date share their mask, and other numbers have none") {
  const CLOCALEFORMATS formats(kFrance);
  SetStandardFormat(kFormatShortDate, "j.m");
  SetStandardFormat(kFormatPackedDate32, "aaaa");
  CHECK(StandardMask(kFormatPackedDate16) == "j.m");
  CHECK(StandardMask(kFormatLongDate) == "aaaa");

  for (const short formatId : {-1, 54}) {
    SetStandardFormat(formatId, "0");
    CHECK(StandardMask(formatId) == "");
  }
}

TEST_CASE("days and months are named from 0") {
  char name[kMaxCalendarName + 1];
  CHECK(std::string(GetDayName(0, name)) == "lundi");
  CHECK(std::string(GetMonthName(11, name)) == "décembre");
  CHECK(std::string(GetDayName(7, name)) == "");
  CHECK(std::string(GetMonthName(-1, name)) == "");
}

namespace {

// Items of the user's locale, as set in the control panel, for a scope.
class CUSERITEMS {
 public:
  CUSERITEMS(std::initializer_list<std::pair<LCTYPE, std::string>> items) {
    for (const auto& [item, text] : items) {
      Saved.emplace_back(item, ReadLocaleText(LOCALE_USER_DEFAULT, item));
      SetLocaleInfoA(LOCALE_USER_DEFAULT, item, text.c_str());
    }
  }
  CUSERITEMS(const CUSERITEMS&) = delete;
  CUSERITEMS& operator=(const CUSERITEMS&) = delete;
  ~CUSERITEMS() {
    for (const auto& [item, text] : Saved) SetLocaleInfoA(LOCALE_USER_DEFAULT, item, text.c_str());
  }

 private:
  std::vector<std::pair<LCTYPE, std::string>> Saved;
};

}  // namespace

TEST_CASE("a separator or a designator that masks read otherwise goes into them as itself") {
  // Wine does not give back the date and time separators that it was given, so they are not set
  // here; BuildLocaleFormats makes its masks with these functions.
  for (const char separator : {'a', 'j', 'm', 'h', 's', ';', '\\', '/', '#', '0'}) {
    const std::string s(1, separator);
    CAPTURE(s);
    const CDATE date(5, 3, 2024);
    CHECK(Masked(BuildOrderedDateMask(DATEORDERDMY, separator, true), date, kFormatLongDate) ==
          "05" + s + "03" + s + "2024");
    CHECK(Masked(BuildOrderedDateMask(DATEORDERYMD, separator, false), date, kFormatLongDate) ==
          "24" + s + "03" + s + "05");
    const std::string clock = BuildClockMask(separator);
    CHECK(Masked(clock, CTIME(13, 5, 9), kFormatTime) == "13" + s + "05" + s + "09");
    CHECK(Masked(clock, CTIMESPAN(short{1}, short{2}, short{3}), kFormatTimeSpan) ==
          "01" + s + "02" + s + "03");
  }

  const CLOCALEFORMATS formats(kFrance);

  const CUSERITEMS clock({{LOCALE_ITIME, "0"}, {LOCALE_S1159, "a;m"}, {LOCALE_S2359, "p\\/"}});
  BuildLocaleFormats();
  CHECK(Masked("", CTIME(1, 5, 9), kFormatTime) == "01:05:09a;m");
  CHECK(Masked("", CTIME(13, 5, 9), kFormatTime) == "01:05:09p\\/");

  // Without decimals, only "." and "," can end the places, and a lone group separator would be
  // taken for the point.
  for (const auto& [thousands, shown] : {std::pair{" ", "-1 234"},
                                         {".", "-1.234"},
                                         {"'", "-1'234"},
                                         {"/", "-1/234"},
                                         {";", "-1234"},
                                         {"", "-1234"}}) {
    CAPTURE(thousands);
    const CUSERITEMS user(
        {{LOCALE_SDECIMAL, ";"}, {LOCALE_STHOUSAND, thousands}, {LOCALE_ICURRDIGITS, "0"}});
    BuildLocaleFormats();
    CHECK(Masked("", -1234.4, kFormatAmount) == shown);
    CHECK(GetMaskDecimals(StandardMask(kFormatAmount).c_str()) == 0);
    CHECK(Masked("", -1234.4, kFormatQuantity) == std::string(shown) + ";40");
    CHECK(GetMaskDecimals(StandardMask(kFormatQuantity).c_str()) == 2);
  }
}

TEST_CASE("a mask of the locale's numbers keeps its point through a change of decimals") {
  const CLOCALEFORMATS formats(kFrance);
  for (const char point : {'.', ',', ';', '\\', '#', '0', '/', ' ', '*'}) {
    for (const char group : {'\0', ',', '.', ' ', ';', '\''}) {
      const std::string p(1, point);
      const std::string g(group == '\0' ? 0 : 1, group);
      CAPTURE(p);
      CAPTURE(g);
      const CUSERITEMS user({{LOCALE_SDECIMAL, p}, {LOCALE_STHOUSAND, g}});
      BuildLocaleFormats();
      for (const size_t from : {0, 2, 4}) {
        for (short to = 0; to <= 6; ++to) {
          CAPTURE(from);
          CAPTURE(to);
          char mask[kMaxMaskLength + 1];
          const std::string built = BuildNumberMask(group, point, from, '0');
          mask[built.copy(mask, kMaxMaskLength)] = '\0';
          SetMaskDecimals(mask, to);
          CHECK(GetMaskDecimals(mask) == (to > 0 ? to : 0));
          CHECK(Masked(mask, -1234.5, kFormatDecimal) ==
                Masked(BuildNumberMask(group, point, to, '0'), -1234.5, kFormatDecimal));
        }
      }
    }
  }
}

TEST_CASE("a locale without a decimal point writes whole numbers") {
  const CLOCALEFORMATS formats(kFrance);
  const CUSERITEMS user({{LOCALE_SDECIMAL, ""}, {LOCALE_ICURRDIGITS, "2"}});
  BuildLocaleFormats();
  REQUIRE(GetDecimalSeparator() == '\0');
  for (const WORD formatId : {kFormatDecimal, kFormatFirstCurrency, kFormatLastCurrency}) {
    CHECK(Masked("", 1.5, formatId) == "2");
    CHECK(Masked("", 42.0, formatId) == "42");
  }
  CHECK(Masked("", 1234.75, kFormatAmount) ==
        "1\xA0"
        "235");
  CHECK(Masked("", 1234.75, kFormatQuantity) ==
        "1\xA0"
        "235");
}
