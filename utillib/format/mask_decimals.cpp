/*
 * Counts, finds and changes the decimals of a number mask, reading the layout of its first section
 * anew on each call. SetMaskDecimals edits a copy through WithDecimals and writes it back at the
 * end, whereas SetMaskDecimalPoint changes the caller's buffer in place. The public functions read
 * the layout under UnlessMemoryRunsOut, so a shortage ends in a fallback result or an unchanged
 * mask.
 */
#include "utillib/format/mask_decimals.h"

#include <algorithm>
#include <cstring>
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

// The first section starts at index 0, so the indexes in the layout hold for the whole mask too.
NUMBERLAYOUT ReadFirstSection(std::string_view mask) {
  return ReadNumberLayout(SplitMask(mask).First);
}

size_t CountDecimals(std::string_view mask, const NUMBERLAYOUT& layout) {
  if (layout.Decimals == 0) return 0;

  // Each unescaped point or comma restarts the count, so only the places after the last one
  // remain: #,##0.00 reaches 3 after the comma, then 2 after the point.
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
      // Once past the point, any other character ends the decimals; before it, a group blank as in
      // # ##0,00 is passed over.
      break;
    }
  }
  return afterPoint ? count : 0;
}

// The locale's point, made plain where the mask would read it otherwise. The group separator
// cannot serve: it would read as one more group.
std::string ChooseDecimalPoint(const NUMBERLAYOUT& layout) {
  const char point = GetDecimalSeparator();
  if (point != '\0' && point != layout.GroupSeparator) return MaskDecimalPoint(point);
  return layout.GroupSeparator == '.' ? "," : ".";
}

// A lone separator left before the places would read as the point: it is written twice, as
// BuildNumberMask does, so that it groups.
std::string WithoutLonePoint(std::string mask) {
  const NUMBERLAYOUT layout = ReadFirstSection(mask);
  if (layout.Decimals == 0) return mask;
  // The range takes in the "\" of an escaped separator. For #,##0 it is the comma at index 1, and
  // inserting ,### there gives #,###,##0.
  const size_t begin = layout.PointEscaped ? layout.PointIndex - 1 : layout.PointIndex;
  const std::string group = mask.substr(begin, layout.PointIndex + 1 - begin);
  return mask.insert(begin, group + "###");
}

std::string WithDecimals(std::string mask, size_t wanted) {
  const NUMBERLAYOUT layout = ReadFirstSection(mask);
  if (layout.LastPlaceIndex == NUMBERLAYOUT::kNowhere) return mask;

  const size_t present = CountDecimals(mask, layout);
  size_t end = layout.LastPlaceIndex + 1;
  // A point made plain reads as one only before a digit place: it goes with the last decimal.
  if (wanted == 0 && present > 0 && layout.PointEscaped) {
    return WithoutLonePoint(mask.erase(layout.PointIndex - 1, end - (layout.PointIndex - 1)));
  }
  // For 0.00 with 1 wanted, end is 4 and present 2, so one character goes at index 3 and 0.0 is
  // left. Equal counts erase nothing.
  if (wanted <= present) return mask.erase(end - (present - wanted), present - wanted);

  if (present == 0) {
    if (layout.PointIndex != end) {
      const std::string point = ChooseDecimalPoint(layout);
      mask.insert(end, point);
      end += point.size();
    } else {
      // The point already follows the last place, as in 0. with 2 wanted: the zeros go in at index
      // 2, giving 0.00.
      ++end;
    }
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
  const std::string_view text = TextOrEmpty(mask);
  const NUMBERLAYOUT layout =
      UnlessMemoryRunsOut([&] { return ReadFirstSection(text); }, NUMBERLAYOUT{});
  const size_t index = layout.PointIndex;
  if (index == NUMBERLAYOUT::kNowhere) return;
  const size_t length = text.size();
  const bool escape = point != '\0' && MaskDecimalPoint(point).size() > 1 && !layout.PointEscaped;
  if (!escape) {
    mask[index] = point;
  } else if (length < kMaxMaskLength) {
    // The move includes the closing NUL. Setting ";" in 0.00 shifts 4 bytes from index 1 to 2, and
    // the mask becomes 0\;00.
    std::memmove(mask + index + 1, mask + index, length + 1 - index);
    mask[index] = kMaskEscape;
    mask[index + 1] = point;
  }
}

void SetMaskDecimals(char* mask, short decimals) {
  // A mask already longer than 31 characters has its own length as the limit, so it may shrink but
  // not grow.
  const size_t room = std::max(TextOrEmpty(mask).size(), kMaxMaskLength);
  UnlessMemoryRunsOut([&] {
    const std::string original(ResolveMask(mask, kFormatAmount));
    const std::string changed =
        WithDecimals(original, std::clamp<short>(decimals, 0, kMaxDecimals));
    // The only write to the mask, made after the steps that may run out of memory. When the result
    // is too long the resolved mask is written, so an empty one still becomes the standard mask.
    CopyBounded(mask, room, changed.size() <= room ? changed : original);
  });
}

}  // namespace QzWUtil
