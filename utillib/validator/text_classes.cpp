#include "utillib/validator/text_classes.h"

#include <algorithm>

#include "corelib/text/characters.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

bool IsDigitOrUpper(char c) { return IsDigit(c) || IsUpper(c); }

bool IsCode39Character(char c) {
  return IsDigitOrUpper(c) || std::string_view("%+/$.-_").find(c) != std::string_view::npos;
}

std::string_view AfterBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view AfterSign(std::string_view text) {
  return text.substr(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
}

bool IsUnsignedNumber(std::string_view text) {
  const size_t point = text.find_first_of(".,");
  if (point == text.npos) return !text.empty() && IsAllDigits(text);
  return text.size() > 1 && IsAllDigits(text.substr(0, point)) &&
         IsAllDigits(text.substr(point + 1));
}

}  // namespace

bool IsAllLetters(std::string_view text) noexcept { return std::ranges::all_of(text, IsLetter); }

bool IsAllUpper(std::string_view text) noexcept { return std::ranges::all_of(text, IsUpper); }

bool IsAllAlphanumeric(std::string_view text) noexcept {
  return std::ranges::all_of(text, IsAlphanumeric);
}

bool IsAllDigitsOrUpper(std::string_view text) noexcept {
  return std::ranges::all_of(text, IsDigitOrUpper);
}

bool IsDigitPrefixedCode(std::string_view text) noexcept {
  return IsAllDigits(text.substr(0, 3)) && IsAllDigitsOrUpper(text);
}

bool IsCode39Text(std::string_view text) noexcept {
  return std::ranges::all_of(text, IsCode39Character);
}

bool IsNumberText(std::string_view text) noexcept {
  const std::string_view number = AfterBlanks(text);
  return number.empty() || IsUnsignedNumber(number) || IsUnsignedNumber(AfterSign(text));
}

bool IsNumberOrPercentText(std::string_view text) noexcept {
  if (!text.ends_with('%')) return false;
  text.remove_suffix(1);
  return IsUnsignedNumber(AfterSign(AfterBlanks(text)));
}

}  // namespace QzWUtil
