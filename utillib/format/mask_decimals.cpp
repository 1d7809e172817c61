#include "utillib/format/mask_decimals.h"

#include <algorithm>
#include <string>
#include <utility>

#include "corelib/text/bounded_copy.h"
#include "utillib/format/format_id.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_sections.h"
#include "utillib/format/memory_shortage.h"
#include "utillib/format/number_layout.h"
#include "utillib/format/standard_formats.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr short kMaxDecimals = 6;

NUMBERLAYOUT ReadFirstSection(std::string_view mask) {
  return ReadNumberLayout(SplitMask(mask).First);
}

size_t CountDecimals(std::string_view mask, const NUMBERLAYOUT& layout) {
  if (layout.Decimals == 0) return 0;

  size_t count = 0;
  bool afterPoint = false;
  for (size_t i = layout.FirstPlaceIndex; i <= layout.LastPlaceIndex; ++i) {
    // A character made plain is the point only where the number is written with it.
    const bool plain = mask[i] == kMaskEscape;
    if (plain) ++i;
    if (plain ? i == layout.PointIndex : IsPointOrComma(mask[i])) {
      count = 0;
      afterPoint = true;
    } else if (!plain && IsDigitPlace(mask[i])) {
      ++count;
    } else if (afterPoint) {
      break;
    }
  }
  return afterPoint ? count : 0;
}

// The group separator cannot serve: it would read as one more group.
char ChooseDecimalPoint(const NUMBERLAYOUT& layout) {
  const bool comma = IsPointOrComma(layout.GroupSeparator) ? layout.GroupSeparator == '.'
                                                           : GetDecimalSeparator() == ',';
  return comma ? ',' : '.';
}

std::string WithDecimals(std::string mask, size_t wanted) {
  const NUMBERLAYOUT layout = ReadFirstSection(mask);
  if (layout.LastPlaceIndex == NUMBERLAYOUT::kNowhere) return mask;

  const size_t present = CountDecimals(mask, layout);
  size_t end = layout.LastPlaceIndex + 1;
  if (wanted <= present) return mask.erase(end - (present - wanted), present - wanted);

  if (present == 0) {
    if (layout.PointIndex != end) mask.insert(end, 1, ChooseDecimalPoint(layout));
    ++end;
  }
  return mask.insert(end, wanted - present, '0');
}

}  // namespace

WORD GetMaskDecimals(const char* mask) {
  const std::string_view text = TextOrEmpty(mask);
  return UnlessMemoryRunsOut(
      [&] { return static_cast<WORD>(CountDecimals(text, ReadFirstSection(text))); }, WORD{0});
}

short FindMaskDecimalPoint(const char* mask) {
  const size_t index = UnlessMemoryRunsOut(
      [&] { return ReadFirstSection(TextOrEmpty(mask)).PointIndex; }, NUMBERLAYOUT::kNowhere);
  return std::in_range<short>(index) ? static_cast<short>(index) : -1;
}

char GetMaskDecimalPoint(const char* mask) {
  const short index = FindMaskDecimalPoint(mask);
  return index < 0 ? '\0' : mask[index];
}

void SetMaskDecimalPoint(char* mask, char point) {
  if (const short index = FindMaskDecimalPoint(mask); index >= 0) mask[index] = point;
}

void SetMaskDecimals(char* mask, short decimals) {
  const size_t room = std::max(TextOrEmpty(mask).size(), kMaxMaskLength);
  UnlessMemoryRunsOut([&] {
    const std::string original(ResolveMask(mask, kFormatAmount));
    const std::string changed =
        WithDecimals(original, std::clamp<short>(decimals, 0, kMaxDecimals));
    CopyBounded(mask, room, changed.size() <= room ? changed : original);
  });
}

}  // namespace QzWUtil
