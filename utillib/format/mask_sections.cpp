/*
 * Splits masks at each ";" that is not escaped, and escapes single characters for use in a mask.
 * FindUnescaped does the searching; SplitMask returns views that are valid only as long as the
 * mask's text, and the three getters copy one of them out.
 */
#include "utillib/format/mask_sections.h"

#include "corelib/text/bounded_copy.h"
#include "corelib/text/strings.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

std::string_view TakeSection(std::string_view& rest) {
  const std::string_view section = Take(rest, FindUnescaped(rest, ';'));
  Take(rest, 1);
  return section;
}

char CopySection(const char* mask, std::string_view MASKSECTIONS::*which, char* section) noexcept {
  CopyBounded(section, kMaxMaskLength, SplitMask(TextOrEmpty(mask)).*which);
  return section[0];
}

}  // namespace

char GetMaskFirstSection(const char* mask, char* section) noexcept {
  return CopySection(mask, &MASKSECTIONS::First, section);
}

char GetMaskSecondSection(const char* mask, char* section) noexcept {
  return CopySection(mask, &MASKSECTIONS::Second, section);
}

char GetMaskThirdSection(const char* mask, char* section) noexcept {
  return CopySection(mask, &MASKSECTIONS::Third, section);
}

MASKSECTIONS SplitMask(std::string_view mask) noexcept {
  // Each call shortens `mask`, and a braced list is evaluated from left to right, so the sections
  // come out in order.
  return {TakeSection(mask), TakeSection(mask), TakeSection(mask)};
}

std::string MaskLiteral(char character, std::string_view signs) {
  if (character == '\0') return {};
  const bool sign =
      character == ';' || character == kMaskEscape || signs.find(character) != signs.npos;
  return sign ? std::string{kMaskEscape, character} : std::string(1, character);
}

size_t FindUnescaped(std::string_view mask, char character) noexcept {
  for (size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == character) return i;
    // Steps over the escaped character: in 0\;0;1 the search for ";" passes index 2 and returns 4.
    if (mask[i] == kMaskEscape) ++i;
  }
  return std::string_view::npos;
}

}  // namespace QzWUtil
