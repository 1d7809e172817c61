#include "utillib/format/sscc.h"

#include <algorithm>

#include "corelib/text/bounded_copy.h"
#include "utillib/format/gs1_numbers.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr std::string_view kPrefix = "00";

struct PLACE {
  size_t Offset;
  short Width;
};

PLACE PlaceOf(SSCCFIELD field) noexcept {
  switch (field) {
    case SSCCFIELD::kFirstDigit: return {0, 1};
    case SSCCFIELD::kSecond: return {1, 2};
    case SSCCFIELD::kThird: return {3, 5};
    case SSCCFIELD::kFourth: return {8, 9};
    case SSCCFIELD::kBody: return {0, 17};
  }
  return {};
}

}  // namespace

void FormatSsccText(short mode, std::string_view number, char* output) noexcept {
  if (mode != kSsccPlain && mode != kSsccWithPrefix) return;
  const std::string_view prefix = mode == kSsccWithPrefix ? kPrefix : "";
  CopyBounded(output + prefix.size(), number.size(), number);
  prefix.copy(output, prefix.size());
}

bool HasSsccPrefix(std::string_view text) noexcept { return text.starts_with(kPrefix); }

void StripSsccPrefix(std::string_view text, char* output) noexcept {
  if (HasSsccPrefix(text)) text.remove_prefix(kPrefix.size());
  CopyBounded(output, text.size(), text);
}

void GetSsccDigits(SSCCFIELD field, std::string_view sscc, char* output) noexcept {
  const auto [offset, width] = PlaceOf(field);
  CopyBounded(output, width, sscc.substr(std::min(offset, sscc.size())));
}

void SetSsccDigits(SSCCFIELD field, char* sscc, std::string_view digits) noexcept {
  if (field == SSCCFIELD::kBody) return WriteWithGs1CheckDigit(sscc, digits, kSsccLength);

  const auto [offset, width] = PlaceOf(field);
  char number[kSsccLength + 1];
  PadLeftWithZeros(number, "", kSsccLength);
  std::string_view(sscc).copy(number, kSsccLength);
  char fieldDigits[kSsccLength + 1];
  PadLeftWithZeros(fieldDigits, digits, width);
  std::copy_n(fieldDigits, width, number + offset);
  WriteWithGs1CheckDigit(sscc, number, kSsccLength);
}

}  // namespace QzWUtil
