#include "utillib/translator/time_translators.h"

#include "tests/support/locale_formats.h"
#include "tests/utillib/translator/typing.h"

using namespace QzCore;
using namespace QzWUtil;

TEST_CASE("a time is acceptable while zeros can complete it") {
  const CVALUETRANSLATORTIME translator;
  const struct {
    const char* text;
    std::string marked;
    CVALUE parsed;
  } cases[] = {
      {"", "ok", CVALUE(CTIME::NULLTIME)},
      {"2", "ok", {}},
      {"12:34", "ok", {}},
      {"123456", "ok", CVALUE(CTIME(12, 34, 56))},
      {"23:59:59", "ok", CVALUE(CTIME::MAXTIME)},
      {"1:", "0-1", {}},
      {"12:3a", "0-4", {}},
      {"12:34:567", "0-8", {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CHECK(Marked(translator, c.text) == c.marked);
    CHECK(translator.IsComplete(c.text) == !c.parsed.IsNull());
    CHECK(translator.Parse(c.text) == c.parsed);
  }
  CHECK(Marked(translator, std::string(70000, '1')) == "0-65535");
}

TEST_CASE("the length of a span is that of its hours") {
  CVALUETRANSLATORTIMESPAN translator(2);
  const struct {
    const char* text;
    std::string marked;
    CVALUE parsed;
  } cases[] = {
      {"", "ok", CVALUE(CTIMESPAN::ZEROSPAN)},
      {"12:5", "ok", CVALUE(CTIMESPAN(12, 5, 0))},
      {"99:59:59", "ok", CVALUE(CTIMESPAN(99, 59, 59))},
      {"99:60", "0-4", CVALUE(CTIMESPAN(100, 0, 0))},
      {"1:234", "0-4", {}},
      {"-1", "0-1", {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CHECK(Marked(translator, c.text) == c.marked);
    CHECK(translator.IsComplete(c.text) == (c.marked == "ok"));
    CHECK(translator.Parse(c.text) == c.parsed);
  }
  translator.SetMaxLength(3);
  CHECK(translator.IsComplete("100"));
}

TEST_CASE("the display text is edited as it is, unless it would read as something else") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const CVALUE time(CTIME(13, 5, 9)), negative(CTIMESPAN(-5400));
  const auto both = [](const IVALUEFORMATTER& formatter, const CVALUE& value) {
    CHECK(RaisedCode([&] { formatter.FormatEdit(CVALUE()); }) == kErrorWrongValueType);
    return formatter.Format(value) + " " + formatter.FormatEdit(value);
  };
  CHECK(both(CVALUETRANSLATORTIME(), CVALUE(CDATETIME(1, 1, 2000, 9, 5, 0))) ==
        "09:05:00 09:05:00");
  CHECK(both(CVALUETRANSLATORFMTTIME("hhmmss"), time) == "130509 130509");
  CHECK(both(CVALUETRANSLATORFMTSTDTIME(), time) == "01:05:09PM 13:05:09");
  CHECK(both(CVALUETRANSLATORTIMESPAN(2), negative) == "-1:30:00 -1:30:00");
  CHECK(both(CVALUETRANSLATORFMTTIMESPAN("h:mm", 2), CVALUE(CTIMESPAN(5400))) == "1:30 1:30");
  CHECK(both(CVALUETRANSLATORFMTTIMESPAN("h:mm", 2), time) == "13:05 13:05:09");
  CHECK(both(CVALUETRANSLATORFMTSTDTIMESPAN(2), negative) == "-01:30:00 -01:30:00");
}

TEST_CASE("times and spans survive editing") {
  for (const LCID locale : {kFrance, kUnitedStates}) {
    const CLOCALEFORMATS formats(locale);
    for (long seconds = 0; seconds < 100 * kSecondsPerHour; seconds += 1810) {
      CAPTURE(seconds);
      const CVALUE span{CTIMESPAN(seconds)}, time(span.GetTime());
      CHECK(SurvivesEditing(CVALUETRANSLATORTIME(), time));
      CHECK(SurvivesEditing(CVALUETRANSLATORFMTTIME("hh:mm:ss;hh:mm:ss"), time));
      CHECK(SurvivesEditing(CVALUETRANSLATORFMTSTDTIME(), time));
      CHECK(SurvivesEditing(CVALUETRANSLATORTIMESPAN(2), span));
      CHECK(SurvivesEditing(CVALUETRANSLATORFMTTIMESPAN("hhmmss", 2), span));
      CHECK(SurvivesEditing(CVALUETRANSLATORFMTSTDTIMESPAN(2), span));
    }
  }
}
