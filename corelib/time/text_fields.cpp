/*
 * Turns pieces of a text into numbers: a reader bounds the text, cuts it at its separators, then
 * converts each field strictly or the way atoi does.
 */
#include "corelib/time/text_fields.h"

#include <climits>
#include <cstdlib>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "corelib/text/strings.h"

namespace QzCore {

std::string_view ReadablePart(const char* text) {
  constexpr size_t kMaxLength = 255;
  return TextOrEmpty(text).substr(0, kMaxLength);
}

std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
  const size_t position = text.find(separator);
  if (position == text.npos) return std::nullopt;
  // Taken before `text` is shortened, because the rest lies beyond its new end.
  const std::string_view rest = text.substr(position + 1);
  text = text.substr(0, position);
  return rest;
}

std::optional<short> ReadDigits(std::string_view field) {
  if (!IsAllDigits(field)) return std::nullopt;
  int value = 0;
  for (const char digit : field) {
    value = value * 10 + DigitValue(digit);
    // Checked after each digit, so `value` cannot pass 327679 and overflow the int: 32767 is kept,
    // 32768 stops here.
    if (value > SHRT_MAX) return std::nullopt;
  }
  return static_cast<short>(value);
}

short ReadLooseNumber(std::string_view field) {
  char text[5];
  CopyBounded(text, sizeof text - 1, field);
  return static_cast<short>(std::atoi(text));
}

}  // namespace QzCore
