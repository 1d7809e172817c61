#include "corelib/geometry/point.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "corelib/geometry/coordinate.h"

namespace QzCore {

using namespace Coordinate;

namespace {

long MapCoordinate(long value, long fromStart, long fromEnd, long toStart, long toEnd) {
  if (fromStart == fromEnd) return toStart;
  const auto span = [](long start, long end) { return static_cast<float>(Subtract(end, start)); };
  const float scaled = span(toStart, toEnd) / span(fromStart, fromEnd) * span(fromStart, value);
  // It is at most 2^62.
  return Add(toStart, static_cast<short>(static_cast<long long>(scaled)));
}

}  // namespace

CPOINT CPOINT::operator+(const CPOINT& other) const noexcept {
  return {Add(x, other.x), Add(y, other.y)};
}

CPOINT CPOINT::operator-(const CPOINT& other) const noexcept {
  return {Subtract(x, other.x), Subtract(y, other.y)};
}

CPOINT CPOINT::operator*(const CPOINT& other) const noexcept {
  return {Multiply(x, other.x), Multiply(y, other.y)};
}

CPOINT& CPOINT::operator/=(const CPOINT& other) noexcept {
  return *this = CPOINT(Divide(x, other.x), Divide(y, other.y));
}

CPOINT CPOINT::operator++(int) noexcept { return std::exchange(*this, ++CPOINT(*this)); }

CPOINT CPOINT::operator--(int) noexcept { return std::exchange(*this, --CPOINT(*this)); }

void CPOINT::ClampToRect(const RECT& rect) noexcept {
  x = std::min(std::max(x, rect.left), rect.right);
  y = std::min(std::max(y, rect.top), rect.bottom);
}

void CPOINT::MapBetween(const RECT& from, const RECT& to) noexcept {
  x = MapCoordinate(x, from.left, from.right, to.left, to.right);
  y = MapCoordinate(y, from.top, from.bottom, to.top, to.bottom);
}

double CPOINT::DistanceToLine(const CPOINT& p1, const CPOINT& p2) const noexcept {
  const auto difference = [](double a, double b) { return a - b; };
  const double lineX = difference(p2.x, p1.x);
  const double lineY = difference(p2.y, p1.y);
  const double pointX = difference(x, p1.x);
  const double pointY = difference(y, p1.y);
  if (lineX == 0 && lineY == 0) return std::hypot(pointX, pointY);
  return std::abs(pointX * lineY - pointY * lineX) / std::hypot(lineX, lineY);
}

}  // namespace QzCore
