#include "corelib/time/ranges.h"

#include <algorithm>
#include <climits>
#include <random>
#include <type_traits>
#include <vector>

#include "tests/support/testing.h"

using namespace QzCore;

namespace {

// Days of January 2005, and hours; 0 is an open end.
CDATERANGE January(short first, short last) {
  const auto date = [](short day) { return day ? CDATE(day, 1, 2005) : CDATE::NULLDATE; };
  return {date(first), date(last)};
}

CTIMERANGE Hours(short first, short last) { return {CTIME(first, 0, 0), CTIME(last, 0, 0)}; }

// A moment of 5 January 2005, or of the day after.
CDATETIME Fifth(short hour, short minute = 0, short second = 0) {
  return {5, 1, 2005, hour, minute, second};
}
CDATETIME Sixth(short hour) { return {6, 1, 2005, hour, 0, 0}; }

constexpr CDATETIME kOpen;
constexpr CDATETIME kBeforeMin(31, 12, 1899, 23, 59, 59);
constexpr CDATETIME kAfterMax(1, 1, 10000, 0, 0, 0);

// Values counted in steps, days or seconds from day number 0, with the first and the last step that
// the calendar holds.
struct SCALE {
  long long StepsPerDay;
  long long First;
  long long Last;
};

long long DayNumberOf(const CDATE& date) { return date.GetDayNumber(); }

SCALE ScaleOf(long long stepsPerDay) {
  return {stepsPerDay, stepsPerDay * DayNumberOf({1, 1, SHRT_MIN}),
          stepsPerDay * (DayNumberOf({31, 12, SHRT_MAX}) + 1) - 1};
}

template <class VALUE>
VALUE ValueAt(long long step) {
  if constexpr (std::is_same_v<VALUE, CDATE>) {
    CDATE date;
    date.SetDayNumber(static_cast<long>(step));
    return date;
  } else {
    const long long day = (step >= 0 ? step : step - kSecondsPerDay + 1) / kSecondsPerDay;
    return {ValueAt<CDATE>(day), CTIME(CTIMESPAN(static_cast<long>(step - day * kSecondsPerDay)))};
  }
}

// Random ranges whose ends lie at, next to, between and beyond the bounds MIN and MAX, or are open,
// against what Contains says of the values where what a range holds can change: each end, the
// step before and after it, and the first and last of the calendar. The intersection holds a value
// exactly when both ranges do, and a range contains another that holds nothing it does not.
template <class VALUE, class AMOUNT>
void CheckAgainstContains(const SCALE& scale) {
  using RANGE = CRANGE<VALUE, AMOUNT>;
  const long long lowest = scale.StepsPerDay * DayNumberOf(CDATE::MINDATE);
  const long long highest = scale.StepsPerDay * (DayNumberOf(CDATE::MAXDATE) + 1) - 1;
  const long long anchors[] = {scale.First + 3, lowest - 3 * scale.StepsPerDay,  lowest,
                               lowest + 7,      (lowest + highest) / 2,          highest - 7,
                               highest,         highest + 3 * scale.StepsPerDay, scale.Last - 3};
  std::mt19937 random(17);
  const auto pickEnd = [&](std::vector<long long>& steps) {
    if (random() % 4 == 0) return VALUE();
    const long long step =
        anchors[random() % std::size(anchors)] + static_cast<int>(random() % 5) - 2;
    steps.push_back(step);
    return ValueAt<VALUE>(step);
  };

  for (int round = 0; round < 20000; ++round) {
    std::vector<long long> steps{scale.First, scale.Last};
    const RANGE one{pickEnd(steps), pickEnd(steps)};
    const RANGE other{pickEnd(steps), pickEnd(steps)};
    const RANGE common = one & other;
    CAPTURE(one);
    CAPTURE(other);
    CHECK(common == (other & one));

    bool holdsOnlyWhatOneHolds = true;
    for (const long long end : steps) {
      for (const long long step : {end - 1, end, end + 1}) {
        if (step < scale.First || step > scale.Last) continue;
        const VALUE value = ValueAt<VALUE>(step);
        CAPTURE(value);
        CHECK(common.Contains(value) == (one.Contains(value) && other.Contains(value)));
        holdsOnlyWhatOneHolds =
            holdsOnlyWhatOneHolds && (!other.Contains(value) || one.Contains(value));
      }
    }
    // A range whose end lies before its begin holds nothing, and is compared by its ends.
    const VALUE begin = other.GetBegin();
    const VALUE end = other.GetEnd();
    const bool inOrder = begin == VALUE() || end == VALUE() || begin <= end;
    if (!other.IsEmpty() && inOrder) CHECK(one.ContainsRange(other) == holdsOnlyWhatOneHolds);
  }
}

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

TEST_CASE("the exclusive end is one step on, MIN and MAX too, and an end with no neighbour") {
  constexpr CDATE kLastDay(31, 12, SHRT_MAX);
  const struct {
    CDATE end;
    CDATE exclusive;
  } dates[] = {
      {{31, 1, 2005}, {1, 2, 2005}},    {CDATE::NULLDATE, CDATE::NULLDATE},
      {{30, 12, 9999}, CDATE::MAXDATE}, {CDATE::MAXDATE, {1, 1, 10000}},
      {{31, 12, 1899}, CDATE::MINDATE}, {CDATE::MINDATE, {2, 1, 1900}},
      {{30, 12, SHRT_MAX}, kLastDay},   {kLastDay, kLastDay},
      {{31, 4, 2005}, {31, 4, 2005}},   {{0, 1, 2005}, {0, 1, 2005}},
      {{15, 13, 2005}, {15, 13, 2005}},
  };
  for (const auto& c : dates) {
    CAPTURE(c.end);
    CDATERANGE range({1, 1, 1800}, c.end);
    CHECK(range.GetEndExclusive() == c.exclusive);
    CDATERANGE other({1, 1, 1800}, {15, 6, 2005});
    other.SetEndExclusive(c.exclusive);
    CHECK(other.GetEnd() == (c.end == kLastDay ? CDATE(30, 12, SHRT_MAX) : c.end));
    range.SetEndExclusive(range.GetEndExclusive());
    CHECK(range.GetEnd() == c.end);
  }

  CDATETIMERANGE moments;
  moments.SetEndExclusive({1, 1, 2005, 0, 0, 0});
  CHECK(moments.GetEnd() == CDATETIME(31, 12, 2004, 23, 59, 59));
  moments.SetEnd({31, 12, 9999, 23, 59, 58});
  CHECK(moments.GetEndExclusive() == CDATETIME::MAXDATETIME);
  moments.SetEndExclusive(CDATETIME::MAXDATETIME);
  CHECK(moments.GetEnd() == CDATETIME(31, 12, 9999, 23, 59, 58));
  moments.SetEnd(CDATETIME::MAXDATETIME);
  CHECK(moments.GetEndExclusive() == CDATETIME(1, 1, 10000, 0, 0, 0));
  // No day and a time, and a time beyond the day.
  for (const CDATETIME& odd : {CDATETIME(0, 0, 0, 23, 59, 59), CDATETIME(1, 1, 2005, 25, 0, 0)}) {
    moments.SetEnd(odd);
    CHECK(moments.GetEndExclusive() == odd);
  }

  // A day or a month beyond 8 bits gives the key of the last day, but is no day of the calendar.
  const CDATE spilled(31, 4108, SHRT_MAX);
  CDATERANGE toLast({1, 1, 2005}, kLastDay);
  toLast.SetEndExclusive(spilled);
  CHECK(toLast.GetEnd().HasSameFields(spilled));
  CHECK(toLast.GetEndExclusive().HasSameFields(spilled));
  toLast.SetEndExclusive(kLastDay);
  CHECK(toLast.GetEnd().HasSameFields({30, 12, SHRT_MAX}));
  const CDATETIME spilledMoment(spilled, CTIME::MAXTIME);
  const CDATETIME lastMoment(kLastDay, CTIME::MAXTIME);
  CDATETIMERANGE toLastMoment({1, 1, 2005, 0, 0, 0}, lastMoment);
  toLastMoment.SetEndExclusive(spilledMoment);
  CHECK(toLastMoment.GetEnd().GetDate().HasSameFields(spilled));
  toLastMoment.SetEndExclusive(lastMoment);
  CHECK(toLastMoment.GetEnd().GetDate().HasSameFields(kLastDay));
  CHECK(toLastMoment.GetEnd().GetTime() == CTIME(23, 59, 58));

  // 00:00:00 is an open end and a time of the day as well, with a time before and after it.
  CTIMERANGE times;
  times.SetEndExclusive(CTIME::MINTIME);
  CHECK(times.GetEnd() == CTIME::MAXTIME);
  CHECK(times.GetEndExclusive() == CTIME::MINTIME);
  CHECK(CTIMERANGE({8, 0, 0}, CTIME::MINTIME).GetEndExclusive() == CTIME(0, 0, 1));
  times.SetEnd(CTIME(25, 0, 0));
  CHECK(times.GetEndExclusive() == CTIME(25, 0, 0));
}

namespace {

// Every end next to the bounds and the calendar's ends, and random ones between, gives its next
// value as the exclusive end, which stored back gives the end again, in the range it came from and
// in another.
template <class VALUE, class AMOUNT>
void CheckExclusiveEnds(const SCALE& scale) {
  using RANGE = CRANGE<VALUE, AMOUNT>;
  const long long lowest = scale.StepsPerDay * DayNumberOf(CDATE::MINDATE);
  const long long highest = scale.StepsPerDay * (DayNumberOf(CDATE::MAXDATE) + 1) - 1;
  std::vector<long long> steps;
  for (const long long anchor : {scale.First, lowest, highest, scale.Last}) {
    for (long long step = anchor - 3; step <= anchor + 3; ++step) {
      if (step >= scale.First && step <= scale.Last) steps.push_back(step);
    }
  }
  std::mt19937_64 random(21);
  for (int round = 0; round < 20000; ++round) {
    steps.push_back(scale.First + static_cast<long long>(random() % (scale.Last - scale.First)));
  }

  const VALUE begin = ValueAt<VALUE>(scale.First);
  for (const long long step : steps) {
    const VALUE end = ValueAt<VALUE>(step);
    CAPTURE(end);
    RANGE range(begin, end);
    const VALUE exclusive = range.GetEndExclusive();
    CHECK(exclusive == ValueAt<VALUE>(std::min(step + 1, scale.Last)));
    range.SetEndExclusive(exclusive);
    CHECK(range.GetEnd() == end);
    RANGE other(begin, VALUE());
    other.SetEndExclusive(exclusive);
    CHECK(other.GetEnd() == ValueAt<VALUE>(step < scale.Last ? step : step - 1));
  }
}

}  // namespace

TEST_CASE("storing back the exclusive end leaves every range as it was") {
  CheckExclusiveEnds<CDATE, long>(ScaleOf(1));
  CheckExclusiveEnds<CDATETIME, CTIMESPAN>(ScaleOf(kSecondsPerDay));
  for (long second = 0; second < kSecondsPerDay; ++second) {
    const CTIME end{CTIMESPAN(second)};
    CTIMERANGE range(CTIME(8, 0, 0), end);
    range.SetEndExclusive(range.GetEndExclusive());
    CHECK(range.GetEnd() == end);
  }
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

TEST_CASE("an open end reaches without bound, beyond MIN and MAX, in every operation") {
  const CDATERANGE early({1, 1, 1850}, {1, 1, 1880});
  const CDATERANGE openBegin(CDATE::NULLDATE, {1, 1, 1890});
  CHECK(openBegin.ContainsRange(early));
  CHECK((early & openBegin) == early);
  CHECK(!(early & openBegin).Contains({1, 1, 1700}));

  CheckAgainstContains<CDATE, long>(ScaleOf(1));
  CheckAgainstContains<CDATETIME, CTIMESPAN>(ScaleOf(kSecondsPerDay));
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

TEST_CASE("an open end of a time range reaches the times stored beyond the day") {
  const CTIMERANGE untilMax({8, 0, 0}, CTIME::MAXTIME);
  const CTIME late(25, 0, 0);
  CHECK(Hours(8, 0).Contains(late));
  CHECK(!untilMax.Contains(late));
  CHECK(Hours(8, 0).ContainsRange(Hours(10, 25)));
  CHECK(!untilMax.ContainsRange(Hours(10, 0)));
  CHECK((Hours(8, 0) & Hours(10, 25)) == Hours(10, 25));
  CHECK((Hours(8, 0) & untilMax) == untilMax);
  CHECK((untilMax & Hours(8, 0)) == untilMax);
}

TEST_CASE("a date-time range contains its ends, and everything beyond an open one") {
  struct {
    CDATETIMERANGE range;
    CDATETIME moment;
    bool contains;
  } cases[] = {
      {{Fifth(10), Fifth(12)}, Fifth(10), true},
      {{Fifth(10), Fifth(12)}, Fifth(12), true},
      {{Fifth(10), Fifth(12)}, Fifth(9, 59, 59), false},
      {{Fifth(10), Fifth(12)}, Fifth(12, 0, 1), false},
      {{Fifth(10), Fifth(12)}, Sixth(11), false},
      {{Fifth(23), Sixth(1)}, Sixth(0), true},
      {{Fifth(23), Sixth(1)}, Fifth(0), false},
      {{Fifth(10), kOpen}, kAfterMax, true},
      {{Fifth(10), kOpen}, Fifth(9), false},
      {{kOpen, Fifth(12)}, kBeforeMin, true},
      {{kOpen, Fifth(12)}, Fifth(12, 0, 1), false},
      {{kOpen, Fifth(12)}, kOpen, false},
      {{kBeforeMin, kAfterMax}, kOpen, false},
      {CDATETIMERANGE::EMPTYRANGE, Fifth(10), false},
  };
  for (const auto& c : cases) {
    CAPTURE(c.range);
    CAPTURE(c.moment);
    CHECK(c.range.Contains(c.moment) == c.contains);
  }
}

TEST_CASE("date-time ranges contain and intersect each other, an open end reaching past a bound") {
  struct {
    CDATETIMERANGE range, other;
    bool contains;
    CDATETIMERANGE common;
  } cases[] = {
      {{Fifth(10), Fifth(12)}, {Fifth(10), Fifth(12)}, true, {Fifth(10), Fifth(12)}},
      {{Fifth(10), Fifth(12)}, {Fifth(11), Fifth(13)}, false, {Fifth(11), Fifth(12)}},
      {{Fifth(11), Fifth(13)}, {Fifth(10), Fifth(12)}, false, {Fifth(11), Fifth(12)}},
      {{Fifth(10), Fifth(12)}, {Fifth(12), Fifth(14)}, false, {Fifth(12), Fifth(12)}},
      {{Fifth(10), Fifth(11, 59, 59)}, {Fifth(12), Fifth(14)}, false, {}},
      {{Fifth(10), Fifth(12)}, {Sixth(10), Sixth(12)}, false, {}},
      {{Fifth(10), Sixth(12)}, {Fifth(23), Sixth(1)}, true, {Fifth(23), Sixth(1)}},
      {{kOpen, Fifth(12)},
       {CDATETIME::MINDATETIME, Fifth(11)},
       true,
       {CDATETIME::MINDATETIME, Fifth(11)}},
      {{kOpen, Fifth(12)}, {kBeforeMin, Fifth(11)}, true, {kBeforeMin, Fifth(11)}},
      {{Fifth(10), kOpen},
       {Sixth(10), CDATETIME::MAXDATETIME},
       true,
       {Sixth(10), CDATETIME::MAXDATETIME}},
      {{Sixth(10), CDATETIME::MAXDATETIME},
       {Fifth(10), kOpen},
       false,
       {Sixth(10), CDATETIME::MAXDATETIME}},
      {{Fifth(10), kOpen}, {Sixth(10), kAfterMax}, true, {Sixth(10), kAfterMax}},
      {{Fifth(10), kOpen}, {Sixth(10), kOpen}, true, {Sixth(10), kOpen}},
      {{kOpen, Fifth(12)}, {Fifth(12), kOpen}, false, {Fifth(12), Fifth(12)}},
      {{kOpen, Fifth(12)}, {Sixth(10), kOpen}, false, {}},
      {{Fifth(10), kOpen}, CDATETIMERANGE::EMPTYRANGE, false, {}},
      {{kBeforeMin, kAfterMax}, CDATETIMERANGE::EMPTYRANGE, false, {}},
      {CDATETIMERANGE::EMPTYRANGE, {Fifth(10), Fifth(12)}, false, {}},
  };
  for (const auto& c : cases) {
    CAPTURE(c.range);
    CAPTURE(c.other);
    CHECK(c.range.ContainsRange(c.other) == c.contains);
    CHECK((c.range & c.other) == c.common);
    CHECK((c.other & c.range) == c.common);
  }
}
