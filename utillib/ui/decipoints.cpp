#include "utillib/ui/decipoints.h"

#include "corelib/text/doubles.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr float kDecipointsPerInch = 720;

using CONVERSION = long (*)(short length, short resolution);

long Scale(float length, float numerator, float denominator) {
  if (denominator == 0) return 0;
  return static_cast<long>(RoundDecimals(length * numerator / denominator, 0));
}

CPOINT Convert(CONVERSION convert, const CPOINT& point, short horizontal, short vertical) {
  return {static_cast<short>(convert(static_cast<short>(point.x), horizontal)),
          static_cast<short>(convert(static_cast<short>(point.y), vertical))};
}

CRECT Convert(CONVERSION convert, const CRECT& rect, short horizontal, short vertical) {
  return {Convert(convert, rect.TopLeft(), horizontal, vertical),
          Convert(convert, rect.BottomRight(), horizontal, vertical)};
}

}  // namespace

long DecipointsToPixels(short length, short resolution) {
  return Scale(length, resolution, kDecipointsPerInch);
}

CPOINT& DecipointsToPixels(CPOINT& out, const CPOINT& point, short horizontal, short vertical) {
  return out = Convert(DecipointsToPixels, point, horizontal, vertical);
}

CRECT& DecipointsToPixels(CRECT& out, const CRECT& rect, short horizontal, short vertical) {
  return out = Convert(DecipointsToPixels, rect, horizontal, vertical);
}

long PixelsToDecipoints(short length, short resolution) {
  return Scale(length, kDecipointsPerInch, resolution);
}

CPOINT& PixelsToDecipoints(CPOINT& out, const CPOINT& point, short horizontal, short vertical) {
  return out = Convert(PixelsToDecipoints, point, horizontal, vertical);
}

CRECT& PixelsToDecipoints(CRECT& out, const CRECT& rect, short horizontal, short vertical) {
  return out = Convert(PixelsToDecipoints, rect, horizontal, vertical);
}

}  // namespace QzWUtil
