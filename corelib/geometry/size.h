#pragma once

#include "corelib/geometry/coordinate.h"
#include "corelib/platform/windows.h"

namespace QzCore {

// A SIZE with arithmetic (see coordinate.h).
class CSIZE : public SIZE {
 public:
  static const CSIZE ZEROSIZE;

  constexpr CSIZE() noexcept : CSIZE(0, 0) {}
  constexpr CSIZE(long width, long height) noexcept : CSIZE(SIZE{width, height}) {}
  constexpr CSIZE(const SIZE& size) noexcept : SIZE(size) {}
  constexpr explicit CSIZE(const POINT& point) noexcept : CSIZE(point.x, point.y) {}
  // From ToDword. Both halves are signed.
  constexpr explicit CSIZE(DWORD packed) noexcept
      : CSIZE(static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))) {}

  bool IsZero() const noexcept { return cx == 0 && cy == 0; }
  // cx in the low 16 bits and cy in the high ones.
  DWORD ToDword() const noexcept { return MAKELONG(cx, cy); }

  CSIZE operator+(const CSIZE& other) const noexcept {
    return {Coordinate::Add(cx, other.cx), Coordinate::Add(cy, other.cy)};
  }
  CSIZE operator-(const CSIZE& other) const noexcept {
    return {Coordinate::Subtract(cx, other.cx), Coordinate::Subtract(cy, other.cy)};
  }
  CSIZE& operator+=(const CSIZE& other) noexcept { return *this = *this + other; }
  CSIZE& operator-=(const CSIZE& other) noexcept { return *this = *this - other; }
};

inline constexpr CSIZE CSIZE::ZEROSIZE;

}  // namespace QzCore
