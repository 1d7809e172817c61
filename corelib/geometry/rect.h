#pragma once

#include "corelib/geometry/point.h"
#include "corelib/geometry/size.h"
#include "corelib/platform/windows.h"

namespace QzCore {

// A RECT with arithmetic (see coordinate.h). Right and bottom lie outside it. Only
// SetPointsNormalized reorders its sides.
class CRECT : public RECT {
 public:
  static const CRECT EMPTYRECT;

  constexpr CRECT() noexcept : RECT{} {}
  constexpr CRECT(long x1, long y1, long x2, long y2) noexcept : RECT{x1, y1, x2, y2} {}
  constexpr CRECT(const RECT& rect) noexcept : RECT(rect) {}
  constexpr CRECT(const CPOINT& topLeft, const CPOINT& bottomRight) noexcept
      : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
  CRECT(const CPOINT& topLeft, const SIZE& size) noexcept : CRECT(topLeft, topLeft + size) {}
  CRECT(const CPOINT& topLeft, long cx, long cy) noexcept : CRECT(topLeft, CSIZE(cx, cy)) {}

  CPOINT TopLeft() const noexcept { return {left, top}; }
  CPOINT TopRight() const noexcept { return {right, top}; }
  CPOINT BottomLeft() const noexcept { return {left, bottom}; }
  CPOINT BottomRight() const noexcept { return {right, bottom}; }
  CPOINT CenterPoint() const noexcept;
  CSIZE Size() const noexcept { return CSIZE(BottomRight() - TopLeft()); }

  // Each sets the two sides that meet at its corner.
  void SetTopLeft(const CPOINT& p) noexcept { *this = {p.x, p.y, right, bottom}; }
  void SetTopRight(const CPOINT& p) noexcept { *this = {left, p.y, p.x, bottom}; }
  void SetBottomLeft(const CPOINT& p) noexcept { *this = {p.x, top, right, p.y}; }
  void SetBottomRight(const CPOINT& p) noexcept { *this = {left, top, p.x, p.y}; }

  void SetPoints(const CPOINT& p1, const CPOINT& p2) noexcept { *this = {p1, p2}; }
  // From any two opposite corners.
  void SetPointsNormalized(const CPOINT& p1, const CPOINT& p2) noexcept;
  void SetPointSize(const CPOINT& topLeft, const CSIZE& size) noexcept { *this = {topLeft, size}; }

  // These keep the top-left corner.
  void SetSize(const CSIZE& size) noexcept { SetPointSize(TopLeft(), size); }
  void SetSize(long cx, long cy) noexcept { SetSize({cx, cy}); }
  // These set width and height, and keep the centre: wholly, across (with the top), or down (with
  // the left side).
  void SetSizeCentered(const CSIZE& size) noexcept;
  void SetSizeCenteredX(const CSIZE& size) noexcept;
  void SetSizeCenteredY(const CSIZE& size) noexcept;

  // Side by side.
  CRECT operator+(const CRECT& other) const noexcept;
  CRECT operator-(const CRECT& other) const noexcept;
  CRECT operator*(const CRECT& other) const noexcept;
  CRECT operator/(const CRECT& other) const noexcept;
  CRECT& operator+=(const CRECT& other) noexcept { return *this = *this + other; }
  CRECT& operator-=(const CRECT& other) noexcept { return *this = *this - other; }
  CRECT& operator*=(const CRECT& other) noexcept { return *this = *this * other; }
  CRECT& operator/=(const CRECT& other) noexcept { return *this = *this / other; }
  CRECT operator-() const noexcept { return EMPTYRECT - *this; }

  // Left and right with cx, top and bottom with cy.
  CRECT operator+(const CSIZE& size) const noexcept { return *this + Sides(size); }
  CRECT operator-(const CSIZE& size) const noexcept { return *this - Sides(size); }
  CRECT operator*(const CSIZE& size) const noexcept { return *this * Sides(size); }
  CRECT operator/(const CSIZE& size) const noexcept { return *this / Sides(size); }
  CRECT& operator+=(const CSIZE& size) noexcept { return *this += Sides(size); }
  CRECT& operator-=(const CSIZE& size) noexcept { return *this -= Sides(size); }
  CRECT& operator*=(const CSIZE& size) noexcept { return *this *= Sides(size); }
  CRECT& operator/=(const CSIZE& size) noexcept { return *this /= Sides(size); }

  // Moves each side inwards by its margin.
  void Deflate(const CRECT& margins) noexcept;
  void Deflate(const CSIZE& margins) noexcept { Deflate(Sides(margins)); }

  // The common part, and the smallest rectangle around both. A rectangle without area counts as
  // nothing, and nothing comes out as EMPTYRECT.
  CRECT operator&(const CRECT& other) const noexcept;
  CRECT operator|(const CRECT& other) const noexcept;
  CRECT& operator&=(const CRECT& other) noexcept { return *this = *this & other; }
  CRECT& operator|=(const CRECT& other) noexcept { return *this = *this | other; }

  bool Intersects(const CRECT& other) const noexcept { return !(*this & other).IsEmpty(); }
  // Whether the common part is all of `other`.
  bool ContainsRect(const CRECT& other) const noexcept;
  bool ContainsPoint(const CPOINT& point) const noexcept { return PtInRect(this, point); }
  // True for EMPTYRECT alone, not for other rectangles without area.
  bool IsEmpty() const noexcept { return EqualRect(this, &EMPTYRECT); }
  bool IsNormalized() const noexcept { return TopLeft() <= BottomRight(); }

  // These move the rectangle and keep its size.
  void Offset(const CPOINT& distance) noexcept { OffsetRect(this, distance.x, distance.y); }
  void AlignLeft(const CRECT& other) noexcept { Offset({(other - *this).left, 0}); }
  void AlignRight(const CRECT& other) noexcept { Offset({(other - *this).right, 0}); }
  void AlignTop(const CRECT& other) noexcept { Offset({0, (other - *this).top}); }
  void AlignBottom(const CRECT& other) noexcept { Offset({0, (other - *this).bottom}); }
  void CenterIn(const CRECT& other) noexcept;
  void CenterHorizontallyIn(const CRECT& other) noexcept;
  void CenterVerticallyIn(const CRECT& other) noexcept;

  // CPOINT::MapBetween of both corners. `from` or `to` may be this rectangle.
  void MapBetween(const CRECT& from, const CRECT& to) noexcept;

 private:
  static CRECT Sides(const CSIZE& size) noexcept { return {size.cx, size.cy, size.cx, size.cy}; }
};

inline constexpr CRECT CRECT::EMPTYRECT;

}  // namespace QzCore
