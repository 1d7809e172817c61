#include <climits>

#include "corelib/geometry/point.h"
#include "corelib/geometry/rect.h"
#include "corelib/geometry/size.h"
#include "tests/support/geometry_text.h"
#include "tests/support/testing.h"

using namespace QzCore;

TEST_CASE("each edit of a rectangle changes the sides it should") {
  static constexpr CRECT kOther(1, 2, 16, 7);
  const struct {
    void (*edit)(CRECT&);
    const char* expected;
  } cases[] = {
      {[](CRECT& r) {
         r.SetTopLeft({1, 2});
       },
       "1 2 30 60"},
      {[](CRECT& r) {
         r.SetTopRight({1, 2});
       },
       "10 2 1 60"},
      {[](CRECT& r) {
         r.SetBottomLeft({1, 2});
       },
       "1 20 30 2"},
      {[](CRECT& r) {
         r.SetBottomRight({1, 2});
       },
       "10 20 1 2"},
      {[](CRECT& r) { r.SetPoints(r.TopRight(), r.BottomLeft()); }, "30 20 10 60"},
      {[](CRECT& r) {
         r.SetPointsNormalized({9, 1}, {2, 8});
       },
       "2 1 9 8"},
      {[](CRECT& r) { r.SetSize(1, 2); }, "10 20 11 22"},
      {[](CRECT& r) {
         r.SetSizeCentered({5, 45});
       },
       "17 18 22 63"},
      {[](CRECT& r) {
         r.SetSizeCenteredX({5, 45});
       },
       "17 20 22 65"},
      {[](CRECT& r) {
         r.SetSizeCenteredY({5, 45});
       },
       "10 18 15 63"},
      {[](CRECT& r) { r += kOther; }, "11 22 46 67"},
      {[](CRECT& r) { r -= kOther; }, "9 18 14 53"},
      {[](CRECT& r) { r *= kOther; }, "10 40 480 420"},
      {[](CRECT& r) { r /= kOther; }, "10 10 1 8"},
      {[](CRECT& r) { r = r + CSIZE(1, 2); }, "11 22 31 62"},
      {[](CRECT& r) { r = -r / CSIZE(4, 7); }, "-2 -2 -7 -8"},
      {[](CRECT& r) { r.Deflate(kOther); }, "11 22 14 53"},
      {[](CRECT& r) { r.Deflate(CSIZE(1, 2)); }, "11 22 29 58"},
      {[](CRECT& r) { r &= CRECT(CPOINT(25, 0), 50, 25); }, "25 20 30 25"},
      {[](CRECT& r) { r &= kOther; }, "0 0 0 0"},
      {[](CRECT& r) { r |= kOther; }, "1 2 30 60"},
      {[](CRECT& r) { r |= CRECT(5, 5, 5, 5); }, "10 20 30 60"},
      {[](CRECT& r) { r.AlignLeft(kOther); }, "1 20 21 60"},
      {[](CRECT& r) { r.AlignRight(kOther); }, "-4 20 16 60"},
      {[](CRECT& r) { r.AlignTop(kOther); }, "10 2 30 42"},
      {[](CRECT& r) { r.AlignBottom(kOther); }, "10 -33 30 7"},
      {[](CRECT& r) { r.CenterIn(kOther); }, "-1 -15 19 25"},
      {[](CRECT& r) { r.CenterHorizontallyIn(kOther); }, "-1 20 19 60"},
      {[](CRECT& r) { r.CenterVerticallyIn(kOther); }, "10 -15 30 25"},
      {[](CRECT& r) {
         r.MapBetween({0, 0, 10, 10}, {1, 2, 21, 7});
       },
       "21 12 61 32"},
      {[](CRECT& r) { r.MapBetween(r, kOther); }, "1 2 16 7"},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    CRECT rect(10, 20, 30, 60);
    c.edit(rect);
    CHECK(Text(rect) == c.expected);
  }
  CHECK(Text(CRECT(-5, 0, 0, 5).CenterPoint()) == "-3 2");
}

TEST_CASE("right and bottom lie outside a rectangle, and only all zeros is empty") {
  const CRECT rect(0, 0, 10, 10);
  CHECK(rect.ContainsPoint({0, 0}));
  CHECK(!rect.ContainsPoint({10, 5}));
  CHECK(rect.ContainsRect({5, 5, 10, 10}));
  CHECK(!rect.ContainsRect({5, 5, 11, 10}));
  CHECK(rect.Intersects({9, 9, 20, 20}));
  CHECK(!rect.Intersects({10, 0, 20, 20}));
  CHECK(CRECT().IsEmpty());
  CHECK(!CRECT(5, 5, 5, 5).IsEmpty());
  CHECK(CRECT(5, 5, 5, 5).IsNormalized());
  CHECK(!CRECT(0, 5, 9, 4).IsNormalized());
}

TEST_CASE("points compute and compare on both coordinates") {
  CPOINT point(7, -9);
  CHECK(Text(point * CSIZE(2, 3) - CPOINT(1, 2)) == "13 -29");
  CHECK(Text(point++) == "7 -9");
  CHECK(Text(point /= CSIZE(3, 5)) == "2 -1");
  CHECK(Text(point--) == "2 -1");
  CHECK(Text(-point) == "-1 2");

  CHECK((CPOINT(2, 6) > CPOINT(1, 5)));
  CHECK((CPOINT(2, 6) >= CPOINT(2, 5)));
  CHECK(!(CPOINT(1, 7) < CPOINT(2, 6)));
  CHECK(!(CPOINT(1, 7) >= CPOINT(2, 6)));

  point = {12, -3};
  point.ClampToRect({0, 0, 10, 10});
  CHECK(Text(point) == "10 0");
}

TEST_CASE("the distance is to the infinite line, or to the point that stands for one") {
  CHECK(CPOINT(50, 5).DistanceToLine({0, 0}, {10, 0}) == 5);
  CHECK(CPOINT(-3, 4).DistanceToLine({1, 1}, {4, 5}) == 5);
  CHECK(CPOINT(0, 0).DistanceToLine({3, 4}, {3, 4}) == 5);
  CHECK(CPOINT(0, 7).DistanceToLine({LONG_MIN, 0}, {LONG_MAX, 0}) == 7);
}

TEST_CASE("packed halves are signed") {
  CHECK(Text(CSIZE(DWORD{0xFFFF0001})) == "1 -1");
  CHECK(CSIZE(1, -1).ToDword() == 0xFFFF0001);
  CHECK(CPOINT(-2, 3).ToDword() == 0x0003FFFE);
}

TEST_CASE("overflow wraps around and a division by zero gives zero") {
  CHECK(Text(CSIZE(LONG_MAX, 0) + CSIZE(1, 0)) == "-2147483648 0");
  CHECK(Text(CRECT(LONG_MIN, 5, 6, 7) / CRECT(-1, 0, 2, 0)) == "-2147483648 0 3 0");

  CPOINT point(5, 1);
  point.MapBetween({3, 0, 3, 1}, {100, 0, 120, 0x10002});
  CHECK(Text(point) == "100 2");
  point = {LONG_MIN, 0};
  point.MapBetween({0, 0, 1, 1}, {0, 0, LONG_MIN, 1});
  CHECK(point.IsZero());
}
