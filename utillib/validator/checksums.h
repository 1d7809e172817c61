// What the validators of identifiers share.
#pragma once

#include <string_view>

#include "corelib/text/characters.h"

namespace QzWUtil {

inline constexpr short kValid = 0;
inline constexpr short kInvalid = -1;

constexpr short Verdict(bool valid) noexcept { return valid ? kValid : kInvalid; }

// What a character counts for in a checksum: its distance from '0'. Those below '0' wrap around, so
// that no sum is negative and every key is made of digits.
constexpr int CharacterValue(char c) noexcept {
  return static_cast<unsigned char>(QzCore::DigitValue(c));
}

// The remainder of the number, of any length, that the leading digits of the text form.
constexpr int RemainderOf(std::string_view text, int modulus) noexcept {
  int remainder = 0;
  for (const char c : text) {
    if (!QzCore::IsDigit(c)) break;
    remainder = (remainder * 10 + QzCore::DigitValue(c)) % modulus;
  }
  return remainder;
}

// The digit that makes `digits` pass the Luhn check when it is put after them.
constexpr int LuhnCheckDigit(std::string_view digits) noexcept {
  int sum = 0;
  bool doubled = digits.size() % 2 != 0;
  for (const char c : digits) {
    const int value = CharacterValue(c) * (doubled ? 2 : 1);
    sum = (sum + (doubled ? value / 100 + value / 10 % 10 + value % 10 : value)) % 10;
    doubled = !doubled;
  }
  return (10 - sum) % 10;
}

}  // namespace QzWUtil
