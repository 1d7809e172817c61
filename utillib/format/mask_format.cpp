/*
 * Turns a value into text by a mask and copies it, cut to size, into the caller's buffer.
 * WriteValue resolves the mask and splits it into sections; the format id then decides how the
 * bytes behind the pointer are read and which writer gets them. FormatNumberWithMask skips these
 * steps for a caller that has already chosen a section.
 */
#include "utillib/format/mask_format.h"

#include <cstring>

#include "corelib/text/bounded_copy.h"
#include "corelib/time/date.h"
#include "corelib/time/time_of_day.h"
#include "corelib/time/time_span.h"
#include "utillib/format/mask_writers.h"
#include "utillib/format/memory_shortage.h"
#include "utillib/format/standard_formats.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// The value may lie in a packed record, at any alignment.
template <class T>
T Read(const void* value) {
  T copy;
  std::memcpy(&copy, value, sizeof copy);
  return copy;
}

double ReadNumber(const void* value, WORD formatId) {
  switch (formatId) {
    case kFormatLong: return Read<long>(value);
    case kFormatShort: return Read<short>(value);
    default: return Read<double>(value);
  }
}

std::string_view ReadText(const void* value, WORD formatId) {
  const auto* text = static_cast<const char*>(value);
  if (formatId == kFormatText) return text;
  // The first byte is one more than the length: 6 gives the 5 characters after it. A byte of 0 or
  // 1, or a negative one, gives the empty text.
  return std::string_view(text + 1, std::max(Read<signed char>(value) - 1, 0));
}

CDATE ReadDate(const void* value, WORD formatId) {
  switch (formatId) {
    case kFormatPackedDate16: return CDATE::FromPacked16(Read<WORD>(value));
    case kFormatPackedDate32: return CDATE::FromPacked32(Read<DWORD>(value));
    default: return Read<CDATE>(value);
  }
}

std::string WriteValue(const char* mask, const void* value, WORD formatId, size_t maxLength) {
  if (!value) return {};
  const auto id = static_cast<short>(formatId);
  const MASKSECTIONS sections = SplitMask(ResolveMask(mask, id));
  switch (GetFormatKind(id)) {
    // WriteText alone gets maxLength, since it must drop a barcode that would not fit; the other
    // results are simply cut by the caller.
    case kFormatKindText: return WriteText(sections.First, ReadText(value, formatId), maxLength);
    case kFormatKindNumber: return WriteNumber(sections, ReadNumber(value, formatId), formatId);
    case kFormatKindDate: return WriteDate(sections.First, ReadDate(value, formatId));
    case kFormatKindTime:
      return formatId == kFormatTime ? WriteTime(sections, Read<CTIME>(value))
                                     : WriteTimeSpan(sections.First, Read<CTIMESPAN>(value));
    default: return {};
  }
}

}  // namespace

char* FormatWithMask(const char* mask, const void* value, WORD formatId, char* output,
                     short maximum) {
  // Must come before maximum - 1 is used as a size_t, where -1 would become a huge length.
  if (maximum <= 0) return output;
  const std::string text = UnlessMemoryRunsOut(
      [&] { return WriteValue(mask, value, formatId, maximum - 1); }, std::string());
  CopyBounded(output, maximum - 1, text);
  return output;
}

void FormatNumberWithMask(const char* section, double value, WORD formatId, char* output,
                          short maximum, bool ownNegativeSection) {
  if (maximum <= 0) return;
  // The section is passed on unresolved and unsplit, so an empty one does not stand for the
  // standard mask here.
  const std::string text = UnlessMemoryRunsOut(
      [&] { return WriteNumberSection(TextOrEmpty(section), value, formatId, ownNegativeSection); },
      std::string());
  CopyBounded(output, maximum - 1, text);
}

}  // namespace QzWUtil
