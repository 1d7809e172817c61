// Coordinates as texts such as "1 2 3 4", which a failed check can show.
#pragma once

#include <string>

#include "corelib/platform/windows.h"

inline std::string Text(const POINT& point) {
  return std::to_string(point.x) + ' ' + std::to_string(point.y);
}

inline std::string Text(const SIZE& size) { return Text(POINT{size.cx, size.cy}); }

inline std::string Text(const RECT& rect) {
  return Text(POINT{rect.left, rect.top}) + ' ' + Text(POINT{rect.right, rect.bottom});
}
