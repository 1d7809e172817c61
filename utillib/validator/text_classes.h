// What a whole text is made of. Letters are those of ASCII.
#pragma once

#include <string_view>

#include "corelib/text/strings.h"

namespace QzWUtil {

// The empty text passes all of these.
using QzCore::IsAllDigits;
bool IsAllLetters(std::string_view text) noexcept;
bool IsAllUpper(std::string_view text) noexcept;
bool IsAllAlphanumeric(std::string_view text) noexcept;
bool IsAllDigitsOrUpper(std::string_view text) noexcept;
// Digits in the first three places, digits or capitals after them.
bool IsDigitPrefixedCode(std::string_view text) noexcept;
// Digits, capitals and % + / $ . - _
bool IsCode39Text(std::string_view text) noexcept;

// A sign or blanks, not both, then digits with at most one '.' or ','. The empty text and a text of
// blanks pass too.
bool IsNumberText(std::string_view text) noexcept;

// Any blanks, an optional sign, digits with at most one '.' or ',', then a '%', without which the
// text does not pass.
bool IsNumberOrPercentText(std::string_view text) noexcept;

}  // namespace QzWUtil
