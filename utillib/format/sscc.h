// The fields of a Serial Shipping Container Code, 18 digits with its check digit, and its
// application identifier "00". An `output` may be the input's own buffer. None of these needs
// memory.
#pragma once

#include <string_view>

namespace QzWUtil {

enum SSCCTEXTMODE : short { kSsccPlain = 0, kSsccWithPrefix = 1 };

// `output` must hold the number, the prefix if any, and a NUL. Any other mode writes nothing.
void FormatSsccText(short mode, std::string_view number, char* output) noexcept;

// These look at the first two characters only, so a bare number that begins with "00" loses them.
bool HasSsccPrefix(std::string_view text) noexcept;
// `output` must hold the text and a NUL.
void StripSsccPrefix(std::string_view text, char* output) noexcept;

enum class SSCCFIELD {
  kFirstDigit,  // digit 0
  kSecond,      // digits 1 and 2
  kThird,       // digits 3 to 7
  kFourth,      // digits 8 to 16
  kBody,        // digits 0 to 16
};

// As much of the field as `sscc` has. `output` must hold the field and a NUL.
void GetSsccDigits(SSCCFIELD field, std::string_view sscc, char* output) noexcept;

// Stores the digits as PadLeftWithZeros aligns them (the body is padded on the right instead), and
// renews the check digit. `sscc` must hold 19 bytes; digits that it lacks become zeros.
void SetSsccDigits(SSCCFIELD field, char* sscc, std::string_view digits) noexcept;

}  // namespace QzWUtil
