#include "corelib/time/ranges.h"

#include "tests/support/testing.h"

using namespace QzCore;

namespace {

// Days of January 2005, and hours; 0 is an open end.
CDATERANGE January(short first, short last) {
  const auto date = [](short day) { return day ? CDATE(day, 1, 2005) : CDATE::NULLDATE; };
  return {date(first), date(last)};
}

CTIMERANGE Hours(short first, short last) { return {CTIME(first, 0, 0), CTIME(last, 0, 0)}; }

}  // namespace

static_assert(CDATERANGE::EMPTYRANGE.IsEmpty());

TEST_CASE("a range reaches forward or back from a point, but not outwards from a bound") {
  CHECK(CDATERANGE({15, 1, 2005}, 10) == January(15, 25));
  CHECK(CDATERANGE({15, 1, 2005}, -10) == January(5, 15));
  CHECK(CDATERANGE(CDATE::MAXDATE, 5).GetEnd() == CDATE::MAXDATE);
  CHECK(CDATERANGE(CDATE::MAXDATE, -5).GetLength() == 5);
  CHECK(CDATETIMERANGE(CDATETIME::MINDATETIME, CTIMESPAN(-1)).GetLength().IsZero());
  CHECK(CTIMERANGE({23, 0, 0}, CTIMESPAN(2, 0, 0)) == Hours(23, 1));
  CHECK(CTIMERANGE(CTIME::MINTIME, CTIMESPAN(-1)).IsEmpty());
}

TEST_CASE("the exclusive end is one step on, except for open ends and the bounds of dates") {
  CDATERANGE dates = January(1, 31);
  CHECK(dates.GetEndExclusive() == CDATE(1, 2, 2005));
  for (const CDATE& end : {CDATE::NULLDATE, CDATE::MINDATE, CDATE::MAXDATE}) {
    dates.SetEndExclusive(end);
    CHECK(dates.GetEnd() == end);
    CHECK(dates.GetEndExclusive() == end);
  }

  CDATETIMERANGE moments;
  moments.SetEndExclusive({1, 1, 2005, 0, 0, 0});
  CHECK(moments.GetEnd() == CDATETIME(31, 12, 2004, 23, 59, 59));

  CTIMERANGE times;
  times.SetEndExclusive(CTIME::MINTIME);
  CHECK(times.GetEnd() == CTIME::MAXTIME);
  CHECK(times.GetEndExclusive() == CTIME::MINTIME);
}

TEST_CASE("a date range contains its ends, and everything beyond an open one") {
  CHECK(January(5, 5).Contains({5, 1, 2005}));
  CHECK(!January(5, 5).Contains({6, 1, 2005}));
  CHECK(January(5, 0).Contains({1, 1, 2100}));
  CHECK(!January(5, 0).Contains({4, 1, 2005}));
  CHECK(January(0, 5).Contains({1, 1, 1990}));
  CHECK(!January(0, 5).Contains(CDATE::NULLDATE));
  CHECK(!CDATERANGE::EMPTYRANGE.Contains({5, 1, 2005}));
}

TEST_CASE("date ranges contain and intersect each other") {
  struct {
    CDATERANGE range, other;
    bool contains;
    CDATERANGE common;
  } cases[] = {
      {January(1, 31), January(1, 10), true, January(1, 10)},
      {January(1, 20), January(10, 0), false, January(10, 20)},
      {January(5, 0), January(10, 0), true, January(10, 0)},
      {January(5, 20), January(0, 5), false, January(5, 5)},
      {January(1, 9), January(10, 20), false, {}},
      {January(0, 20), {}, false, {}},
      {{}, January(1, 31), false, {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.range);
    CAPTURE(c.other);
    CHECK(c.range.ContainsRange(c.other) == c.contains);
    CHECK((c.range & c.other) == c.common);
    CHECK((c.other & c.range) == c.common);
  }
}

TEST_CASE("the empty time range is the whole day, and one across midnight holds midnight alone") {
  CHECK(Hours(22, 2).Contains({0, 0, 0}));
  CHECK(!Hours(22, 2).Contains({23, 0, 0}));
  CHECK(!Hours(8, 12).Contains({0, 0, 0}));
  CHECK(Hours(8, 0).Contains({23, 0, 0}));
  CHECK(!Hours(0, 12).ContainsRange(CTIMERANGE::EMPTYRANGE));

  CHECK(CTIMERANGE::EMPTYRANGE.Contains({12, 0, 0}));
  CHECK(CTIMERANGE::EMPTYRANGE.ContainsRange(Hours(8, 9)));
  CHECK(!CTIMERANGE::EMPTYRANGE.ContainsRange(Hours(22, 2)));
  CHECK((CTIMERANGE::EMPTYRANGE & Hours(8, 9)) == Hours(8, 9));
  CHECK((Hours(8, 12) & Hours(10, 14)) == Hours(10, 12));
  CHECK((Hours(8, 9) & Hours(10, 11)).IsEmpty());
}
