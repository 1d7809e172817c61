#include "utillib/format/gs1_numbers.h"

#include <algorithm>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "utillib/validator/checksums.h"
#include "utillib/validator/text_classes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// The weights alternate, and end with 3 on the digit before the check digit.
short CheckDigit(std::string_view digits, size_t length) {
  int sum = 0;
  int weight = length % 2 == 0 ? 3 : 1;
  for (const char c : digits.substr(0, length - 1)) {
    sum += weight * CharacterValue(c);
    weight = 4 - weight;
  }
  return static_cast<short>((10 - sum % 10) % 10);
}

bool IsValid(std::string_view text, size_t length) {
  return text.size() == length && IsAllDigits(text) &&
         DigitValue(text.back()) == CheckDigit(text, length);
}

}  // namespace

short GetEan8CheckDigit(std::string_view digits) noexcept {
  return CheckDigit(digits, kEan8Length);
}

short GetEan13CheckDigit(std::string_view digits) noexcept {
  return CheckDigit(digits, kEan13Length);
}

short GetSsccCheckDigit(std::string_view digits) noexcept {
  return CheckDigit(digits, kSsccLength);
}

bool IsValidEan8(std::string_view text) noexcept { return IsValid(text, kEan8Length); }

bool IsValidEan13(std::string_view text) noexcept { return IsValid(text, kEan13Length); }

bool IsValidSscc(std::string_view text) noexcept { return IsValid(text, kSsccLength); }

std::string WithGs1CheckDigit(std::string_view digits, size_t length) {
  std::string number(digits);
  number.resize(length, '0');
  number.back() = DigitCharacter(CheckDigit(digits, length));
  return number;
}

void CompleteEan8(char* output, std::string_view text) {
  CopyBounded(output, kEan8Length, WithGs1CheckDigit(text, kEan8Length));
}

void CompleteEan13(char* output, std::string_view text) {
  CopyBounded(output, kEan13Length, WithGs1CheckDigit(text, kEan13Length));
}

void AppendEan13CheckDigit(char* output, std::string_view digits) { CompleteEan13(output, digits); }

void GetEan8Body(std::string_view code, char* output) noexcept {
  CopyBounded(output, kEan8Length - 1, code);
}

void GetEan13Body(std::string_view code, char* output) noexcept {
  CopyBounded(output, kEan13Length - 1, code);
}

std::string PadLeftWithZeros(std::string_view text, short width) {
  const size_t length = std::max<short>(width, 0);
  text = text.substr(0, length);
  return std::string(length - text.size(), '0').append(text);
}

void PadLeftWithZeros(char* output, std::string_view text, short width) {
  const std::string padded = PadLeftWithZeros(text, width);
  CopyBounded(output, padded.size(), padded);
}

}  // namespace QzWUtil
