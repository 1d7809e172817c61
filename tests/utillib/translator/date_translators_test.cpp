#include "utillib/translator/date_translators.h"

#include "tests/support/locale_formats.h"
#include "tests/utillib/translator/typing.h"

using namespace QzCore;
using namespace QzWUtil;

TEST_CASE("a date is refused at the first character that rules it out") {
  const struct {
    const char* text;
    bool longYear;
    std::string marked;
    bool complete;
  } cases[] = {
      {"", false, "ok", true},           {"010119", false, "ok", true},
      {"1/2/05", false, "ok", true},     {"29/02/1996", false, "ok", true},
      {"1/12/2027", false, "ok", true},  {"31/0", false, "ok", false},
      {"290219", false, "ok", false},    {"32", false, "1-1", false},
      {"00", false, "1-1", false},       {"0113", false, "3-3", false},
      {"31/04/", false, "4-5", false},   {"1/0/", false, "3-3", false},
      {"0101/", false, "4-4", false},    {"12x0", false, "2-2", false},
      {"12x4", false, "2-3", false},     {"1///15", false, "2-5", false},
      {"29021997", false, "7-7", false}, {"010120190", false, "8-8", false},
      {"01011928", false, "ok", true},   {"31121927", false, "7-7", false},
      {"0101190", false, "6-6", false},  {"01011900", true, "ok", true},
      {"010100", true, "ok", true},      {"01010000", true, "6-7", false},
      {"0101189", true, "6-6", false},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    const CVALUETRANSLATORDATE translator(c.longYear);
    CHECK(Marked(translator, c.text) == c.marked);
    CHECK(translator.IsComplete(c.text) == c.complete);
  }

  std::string text = "01";
  WORD first = 0, last = 0;
  CVALUETRANSLATORDATE(false).ValidatePartial(text, first, last);
  CHECK((first == 0xFFFF && last == 0xFFFF));
}

TEST_CASE("a date is read day first, whatever the locale") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const struct {
    const char* text;
    CVALUE expected;
  } cases[] = {
      {"", CVALUE(CDATE::NULLDATE)},
      {"1/2/05", CVALUE(CDATE(1, 2, 2005))},
      {"1/12/2005", CVALUE(CDATE(1, 12, 2005))},
      {"1//2/5/", CVALUE(CDATE(1, 2, 2005))},
      {"2004-01-02", CVALUE(CDATE(2, 1, 2004))},
      {"1/2/0", {}},
      {"29/2/2005", {}},
      {"/", {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CHECK(CVALUETRANSLATORDATE(false).Parse(c.text) == c.expected);
  }
}

TEST_CASE("a date is shown by its settings, its mask or the standard mask") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const CVALUE date(CDATE(5, 3, 2024));
  CVALUETRANSLATORDATE plain(false);
  CHECK(plain.Format(date) == "03/05/24");
  CHECK(plain.FormatEdit(date) == "050324");
  plain.SetLongYear(true);
  plain.SetDateOrder(DATEORDERYMD);
  plain.SetDateSeparator('\0');
  CHECK(plain.Format(date) == "20240305");
  CHECK(plain.FormatEdit(date) == "05032024");
  plain.SetDateOrder(3);
  CHECK(plain.Format(date) == "03/05/24");
  for (const CVALUE& none : {CVALUE(), CVALUE(CDATE::NULLDATE)}) {
    CHECK(plain.Format(none) + plain.FormatEdit(none) == "");
  }
  CHECK(RaisedCode([&] { plain.Format(CVALUE(1L)); }) == kErrorWrongValueType);

  CHECK(CVALUETRANSLATORFMTDATE("j.m.aaaa", false).Format(date) == "5.3.2024");
  CVALUETRANSLATORFMTSTDDATE standard(false);
  CHECK(standard.Format(date) == "03/05/24");
  standard.SetLongYear(true);
  CHECK(standard.Format(date) == "03/05/2024");
  CHECK(RaisedCode([&] { standard.Format(CVALUE()); }) == kErrorWrongValueType);
}

TEST_CASE("dates survive editing") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const auto check = [](const CDATE& date, bool longYear) {
    CAPTURE(date);
    CHECK(SurvivesEditing(CVALUETRANSLATORDATE(longYear), CVALUE(date)));
    CHECK(SurvivesEditing(CVALUETRANSLATORFMTDATE("jjjj j mmmm", longYear), CVALUE(date)));
    CHECK(SurvivesEditing(CVALUETRANSLATORFMTSTDDATE(longYear), CVALUE(date)));
  };
  for (CDATE date(1, 1, 2000); date.GetYear() == 2000; ++date) check(date, false);
  for (short year = 1928; year <= 2027; ++year) {
    for (const bool longYear : {false, true}) check(CDATE::EndOfMonth({1, 2, year}), longYear);
  }
  for (const CDATE& date : {CDATE::NULLDATE, CDATE::MINDATE, CDATE::MAXDATE}) check(date, true);
}

TEST_CASE("the edit form keeps a century that two digits would lose") {
  const CVALUETRANSLATORDATE translator(false);
  for (const CDATE& date : {CDATE(31, 12, 1927), CDATE(1, 1, 2028)}) {
    const std::string text = translator.FormatEdit(CVALUE(date));
    CHECK(translator.Parse(text) == date);
    CHECK(!translator.IsComplete(text));
    CHECK(CVALUETRANSLATORDATE(true).IsComplete(text));
  }
}
