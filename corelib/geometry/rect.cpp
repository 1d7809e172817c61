#include "corelib/geometry/rect.h"

#include <algorithm>

#include "corelib/geometry/coordinate.h"

namespace QzCore {
namespace {

static_assert(sizeof(CRECT) == sizeof(RECT) && sizeof(CPOINT) == sizeof(POINT) &&
              sizeof(CSIZE) == sizeof(SIZE));

CRECT SideBySide(const CRECT& a, const CRECT& b, long (*operation)(long, long)) {
  return {operation(a.left, b.left), operation(a.top, b.top), operation(a.right, b.right),
          operation(a.bottom, b.bottom)};
}

// The top-left corner of a rectangle of `size` in the middle of `frame`.
CPOINT CenteredCorner(const CSIZE& size, const CRECT& frame) {
  const CSIZE room = frame.Size() - size;
  return frame.TopLeft() + CPOINT(room.cx / 2, room.cy / 2);
}

}  // namespace

CPOINT CRECT::CenterPoint() const noexcept { return CenteredCorner(CSIZE::ZEROSIZE, *this); }

void CRECT::SetPointsNormalized(const CPOINT& p1, const CPOINT& p2) noexcept {
  *this = {std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::max(p1.x, p2.x), std::max(p1.y, p2.y)};
}

void CRECT::SetSizeCentered(const CSIZE& size) noexcept {
  SetPointSize(CenteredCorner(size, *this), size);
}

void CRECT::SetSizeCenteredX(const CSIZE& size) noexcept {
  SetPointSize({CenteredCorner(size, *this).x, top}, size);
}

void CRECT::SetSizeCenteredY(const CSIZE& size) noexcept {
  SetPointSize({left, CenteredCorner(size, *this).y}, size);
}

CRECT CRECT::operator+(const CRECT& other) const noexcept {
  return SideBySide(*this, other, Coordinate::Add);
}

CRECT CRECT::operator-(const CRECT& other) const noexcept {
  return SideBySide(*this, other, Coordinate::Subtract);
}

CRECT CRECT::operator*(const CRECT& other) const noexcept {
  return SideBySide(*this, other, Coordinate::Multiply);
}

CRECT CRECT::operator/(const CRECT& other) const noexcept {
  return SideBySide(*this, other, Coordinate::Divide);
}

void CRECT::Deflate(const CRECT& margins) noexcept {
  SetPoints(TopLeft() + margins.TopLeft(), BottomRight() - margins.BottomRight());
}

CRECT CRECT::operator&(const CRECT& other) const noexcept {
  CRECT common;
  return IntersectRect(&common, this, &other) ? common : EMPTYRECT;
}

CRECT CRECT::operator|(const CRECT& other) const noexcept {
  CRECT around;
  return UnionRect(&around, this, &other) ? around : EMPTYRECT;
}

bool CRECT::ContainsRect(const CRECT& other) const noexcept {
  const CRECT common = *this & other;
  return EqualRect(&common, &other);
}

void CRECT::CenterIn(const CRECT& other) noexcept {
  SetPointSize(CenteredCorner(Size(), other), Size());
}

void CRECT::CenterHorizontallyIn(const CRECT& other) noexcept {
  SetPointSize({CenteredCorner(Size(), other).x, top}, Size());
}

void CRECT::CenterVerticallyIn(const CRECT& other) noexcept {
  SetPointSize({left, CenteredCorner(Size(), other).y}, Size());
}

void CRECT::MapBetween(const CRECT& from, const CRECT& to) noexcept {
  CPOINT topLeft = TopLeft();
  CPOINT bottomRight = BottomRight();
  topLeft.MapBetween(from, to);
  bottomRight.MapBetween(from, to);
  SetPoints(topLeft, bottomRight);
}

}  // namespace QzCore
