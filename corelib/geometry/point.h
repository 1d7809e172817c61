#pragma once

#include "corelib/platform/windows.h"

namespace QzCore {

// A POINT with arithmetic, which works on x and on y apart (see coordinate.h).
class CPOINT : public POINT {
 public:
  constexpr CPOINT() noexcept : CPOINT(0, 0) {}
  constexpr CPOINT(long pointX, long pointY) noexcept : CPOINT(POINT{pointX, pointY}) {}
  constexpr CPOINT(const POINT& point) noexcept : POINT(point) {}
  constexpr CPOINT(const SIZE& size) noexcept : CPOINT(size.cx, size.cy) {}

  bool IsZero() const noexcept { return x == 0 && y == 0; }
  // x in the low 16 bits and y in the high ones.
  DWORD ToDword() const noexcept { return MAKELONG(x, y); }

  // An operand may also be a POINT or a SIZE.
  CPOINT operator+(const CPOINT& other) const noexcept;
  CPOINT operator-(const CPOINT& other) const noexcept;
  CPOINT operator*(const CPOINT& other) const noexcept;
  CPOINT& operator*=(const CPOINT& other) noexcept { return *this = *this * other; }
  CPOINT& operator/=(const CPOINT& other) noexcept;
  CPOINT operator-() const noexcept { return CPOINT() - *this; }

  CPOINT& operator++() noexcept { return *this = *this + CPOINT(1, 1); }
  CPOINT& operator--() noexcept { return *this = *this - CPOINT(1, 1); }
  CPOINT operator++(int) noexcept;
  CPOINT operator--(int) noexcept;

  // True only when it holds for x and for y. This is no order to sort by.
  bool operator<(const CPOINT& other) const noexcept { return x < other.x && y < other.y; }
  bool operator<=(const CPOINT& other) const noexcept { return x <= other.x && y <= other.y; }
  bool operator>(const CPOINT& other) const noexcept { return other < *this; }
  bool operator>=(const CPOINT& other) const noexcept { return other <= *this; }

  void Offset(long dx, long dy) noexcept { *this = *this + CPOINT(dx, dy); }
  // Right and bottom count as inside, and win over left and top.
  void ClampToRect(const RECT& rect) noexcept;
  // Moves the point to the place in `to` that answers to its place in `from`. The distance from the
  // top-left corner is scaled in single precision, truncated, and cut to a signed 16-bit number; it
  // is 0 along a side of `from` that has no length.
  void MapBetween(const RECT& from, const RECT& to) noexcept;

  // To the infinite line through both points or, when they are the same, to that point.
  double DistanceToLine(const CPOINT& p1, const CPOINT& p2) const noexcept;
};

}  // namespace QzCore
