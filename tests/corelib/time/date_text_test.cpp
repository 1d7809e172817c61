/*
 * Checks how a date is written as text and read back: by a chosen format, by fixed positions, and
 * by the general reader that works out the layout itself. In the table of single formats each
 * reading starts from another known date, so a refused text can be seen to leave the date
 * unchanged.
 */
#include "corelib/time/date.h"
#include "tests/corelib/time/readings.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

constexpr CDATE kDate(1, 2, 2005);
constexpr CDATE kBefore(9, 9, 1999);

}  // namespace

TEST_CASE("a date is written in each format, and read back") {
  struct {
    DATEFORMAT format;
    std::string text;
  } cases[] = {
      {DATEFORMAT::ISO, "2005-02-01"},       {DATEFORMAT::ISOCOMPACT, "20050201"},
      {DATEFORMAT::YYMMDDDASH, "05-02-01"},  {DATEFORMAT::DDMMYYYY, "01022005"},
      {DATEFORMAT::DDMMYY, "010205"},        {DATEFORMAT::DDMMYYYYDASH, "01-02-2005"},
      {DATEFORMAT::DDMMYYDASH, "01-02-05"},  {DATEFORMAT::DDMMYYYYSLASH, "01/02/2005"},
      {DATEFORMAT::DDMMYYSLASH, "01/02/05"}, {{DATEORDERMDY, '.', 4}, "02.01.2005"},
      {{DATEORDERYMD, 0, 2}, "050201"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CHECK(kDate.Format(c.format) == c.text);
    CHECK(CDATE().Format(c.format) == "");
    CDATE date;
    CHECK(date.ParseFormat(c.text.c_str(), c.format));
    CHECK(date == kDate);
  }
  // Writing does not need a valid date: day 0 is raised to 1, month 13 lowered to 12, and the year
  // padded to four digits.
  CHECK(CDATE(0, 13, 5).Format(DATEFORMAT::DDMMYYYYSLASH) == "01/12/0005");
  CHECK(kDate.Format({DATEORDER{3}, '/', 4}) == "");
}

TEST_CASE("a format takes fields of digits that make a valid date") {
  struct {
    DATEFORMAT format;
    std::string text;
    CDATE expected;
  } cases[] = {
      {DATEFORMAT::DDMMYYSLASH, "01/02/27", {1, 2, 2027}},
      {DATEFORMAT::DDMMYYSLASH, "01/02/28", {1, 2, 1928}},
      {DATEFORMAT::DDMMYYSLASH, "01/02/2005", {1, 2, 3905}},
      {DATEFORMAT::DDMMYYSLASH, "01/02/", kBefore},
      {DATEFORMAT::DDMMYYSLASH, "01/02", kBefore},
      {DATEFORMAT::DDMMYYSLASH, "01/02/65535", kBefore},
      {DATEFORMAT::ISO, "2005-2-1", kDate},
      {DATEFORMAT::ISO, "-02-01", kBefore},
      {DATEFORMAT::ISO, "2005-02-65537", kBefore},
      {DATEFORMAT::ISO, "2005-02-01-07", kBefore},
      {DATEFORMAT::ISO, "2005/02/01", kBefore},
      {DATEFORMAT::DDMMYYYY, "0102200", kBefore},
      {DATEFORMAT::DDMMYYYY, "010220051", kBefore},
      {{DATEORDERDMY, 0, 3}, "1", kBefore},
      {{DATEORDER{3}, '/', 4}, "01/02/2005", kBefore},
  };
  // Two-digit years split at 28: 27 adds 2000, 28 adds 1900. The field may have more digits, so
  // 2005 adds 1900 as well and gives 3905.
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CDATE date = kBefore;
    // A row that expects kBefore holds a text to refuse.
    CHECK(date.ParseFormat(c.text.c_str(), c.format) == (c.expected != kBefore));
    CHECK(date == c.expected);
  }
}

TEST_CASE("the compact readers cut by position") {
  const CREADERCHECK longYear(&CDATE::ParseDDMMYYYY, kBefore);
  // The cut falls after two, two and four characters whatever they are: 1/12/2005 becomes "1/",
  // "12" and "/200", and the last reads as year 0.
  longYear.Reads({{"01022005xyz", kDate}, {" 1+22005", kDate}, {"1/12/2005", {1, 12, 0}}});
  longYear.Refuses({"0102200", "32012005", "01132005", "0102-200"});

  const CREADERCHECK shortYear(&CDATE::ParseDDMMYY, kBefore);
  // Two characters are taken for the year, so 29022005 is 29 February 2020, a leap year, while
  // 290201 means 2001 and is refused.
  shortYear.Reads({{"010205", kDate}, {"29022005", {29, 2, 2020}}});
  shortYear.Refuses({"01020", "290201"});
}

TEST_CASE("the general reader gives the date that a text spells, or none") {
  const CREADERCHECK parse(&CDATE::Parse, kBefore);
  for (const char* text : {"2005-02-01", "2005-02-01T10:00:00", "01022005", "010205", "01/02/2005",
                           "01-02-2005", "01--02--2005", "01/02/05", "1/2/2005", "1-2-2005",
                           "1.2.2005", "1/2/05", "01022005xyz", "010205 12", "01/02/05 10:30"}) {
    parse.Reads({{text, kDate}});
  }
  // Three pairs of digits with dashes are read year first, and the year stays 1; eight digits are
  // read day first, so 20050201 is 20 May 201.
  parse.Reads({{"01-02-05", {5, 2, 1}}, {"20050201", {20, 5, 201}}});
  parse.Refuses({"", "01.02.2005", "1/12/2005", "29022005", "29/02/2005", "2011-02-30", "01/02/",
                 "0102200", "010220051", "01/02/200", "01/02/20/05", "2005-02-65537",
                 "1960-02-01T10:00:00", std::string(300, '/')});
}
