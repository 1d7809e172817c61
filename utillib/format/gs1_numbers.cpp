/*
 * Computes, checks and writes the check digit of numbers of a fixed length, and pads texts of
 * digits. CheckDigit does the arithmetic for all the lengths; the public functions supply the
 * length, and IsValid or WriteWithGs1CheckDigit uses the result. Text is moved before zeros are
 * filled in, since input and output may be one buffer.
 */
#include "utillib/format/gs1_numbers.h"

#include <algorithm>
#include <cstring>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "utillib/validator/checksums.h"
#include "utillib/validator/text_classes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// The weights alternate, and end with 3 on the digit before the check digit.
short CheckDigit(std::string_view digits, size_t length) noexcept {
  int sum = 0;
  // The first weight depends on the length so that the last one is 3: lengths 8 and 18 start with
  // 3, length 13 with 1. Counting from the left lets missing digits at the end simply add nothing.
  int weight = length % 2 == 0 ? 3 : 1;
  for (const char c : digits.substr(0, length - 1)) {
    sum += weight * CharacterValue(c);
    weight = 4 - weight;
  }
  // For "1234567" the sum is 3 + 2 + 9 + 4 + 15 + 6 + 21 = 60; the outer remainder then turns 10
  // into 0.
  return static_cast<short>((10 - sum % 10) % 10);
}

bool IsValid(std::string_view text, size_t length) noexcept {
  // The length is compared first, so back() is not reached for an empty text.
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

void WriteWithGs1CheckDigit(char* output, std::string_view digits, size_t length) noexcept {
  // This must come before the writes below, which may overwrite `digits`.
  const short checkDigit = CheckDigit(digits, length);
  const size_t kept = std::min(digits.size(), length - 1);
  std::memmove(output, digits.data(), kept);
  std::fill(output + kept, output + length - 1, '0');
  output[length - 1] = DigitCharacter(checkDigit);
  output[length] = '\0';
}

std::string WithGs1CheckDigit(std::string_view digits, size_t length) {
  std::string number(length, '0');
  // The closing NUL lands on the string's own terminator, so `length` characters are enough.
  WriteWithGs1CheckDigit(number.data(), digits, length);
  return number;
}

void CompleteEan8(char* output, std::string_view text) noexcept {
  WriteWithGs1CheckDigit(output, text, kEan8Length);
}

void CompleteEan13(char* output, std::string_view text) noexcept {
  WriteWithGs1CheckDigit(output, text, kEan13Length);
}

void AppendEan13CheckDigit(char* output, std::string_view digits) noexcept {
  CompleteEan13(output, digits);
}

void GetEan8Body(std::string_view code, char* output) noexcept {
  CopyBounded(output, kEan8Length - 1, code);
}

void GetEan13Body(std::string_view code, char* output) noexcept {
  CopyBounded(output, kEan13Length - 1, code);
}

std::string PadLeftWithZeros(std::string_view text, short width) {
  std::string padded(std::max<short>(width, 0), '0');
  PadLeftWithZeros(padded.data(), text, width);
  return padded;
}

void PadLeftWithZeros(char* output, std::string_view text, short width) noexcept {
  const size_t length = std::max<short>(width, 0);
  const size_t kept = std::min(text.size(), length);
  // Moving first matters in a shared buffer, where the zeros would overwrite the text: "42" in
  // width 5 becomes "00042".
  std::memmove(output + (length - kept), text.data(), kept);
  std::fill(output, output + (length - kept), '0');
  output[length] = '\0';
}

}  // namespace QzWUtil
