// Conversions between pixels and the page unit, the decipoint (1/720 inch). A resolution is in
// pixels per inch; one of 0 gives 0. Results are computed in single precision and rounded to the
// nearest integer, halves away from zero.
//
// The coordinates of points and rectangles are cut to signed 16 bits, before and after. These forms
// return `out`, which may be their input.
#pragma once

#include "corelib/geometry/point.h"
#include "corelib/geometry/rect.h"

namespace QzWUtil {

long DecipointsToPixels(short length, short resolution);
QzCore::CPOINT& DecipointsToPixels(QzCore::CPOINT& out, const QzCore::CPOINT& point,
                                   short horizontal, short vertical);
QzCore::CRECT& DecipointsToPixels(QzCore::CRECT& out, const QzCore::CRECT& rect, short horizontal,
                                  short vertical);

long PixelsToDecipoints(short length, short resolution);
QzCore::CPOINT& PixelsToDecipoints(QzCore::CPOINT& out, const QzCore::CPOINT& point,
                                   short horizontal, short vertical);
QzCore::CRECT& PixelsToDecipoints(QzCore::CRECT& out, const QzCore::CRECT& rect, short horizontal,
                                  short vertical);

}  // namespace QzWUtil
