// EAN-8, EAN-13 and SSCC numbers as texts of digits, and their GS1 check digit. An `output` may be
// the input's own buffer. Only the two functions that return a std::string need memory, and throw
// std::bad_alloc when it runs out.
#pragma once

#include <string>
#include <string_view>

namespace QzWUtil {

// With the check digit.
inline constexpr size_t kEan8Length = 8;
inline constexpr size_t kEan13Length = 13;
inline constexpr size_t kSsccLength = 18;

// The check digit, 0 to 9, of the first 7, 12 or 17 digits. One that is missing counts as 0.
// They are not checked: other characters give some digit too.
short GetEan8CheckDigit(std::string_view digits) noexcept;
short GetEan13CheckDigit(std::string_view digits) noexcept;
short GetSsccCheckDigit(std::string_view digits) noexcept;

// The exact length, digits only, and the right check digit.
bool IsValidEan8(std::string_view text) noexcept;
bool IsValidEan13(std::string_view text) noexcept;
bool IsValidSscc(std::string_view text) noexcept;

// The digits, cut or padded on the right with '0' to `length` - 1, then their check digit.
// `length` must not be 0.
std::string WithGs1CheckDigit(std::string_view digits, size_t length);
// The same into an `output` of `length` + 1 bytes.
void WriteWithGs1CheckDigit(char* output, std::string_view digits, size_t length) noexcept;

// WithGs1CheckDigit into an `output` of 9 bytes for an EAN-8, 14 for an EAN-13.
void CompleteEan8(char* output, std::string_view text) noexcept;
void CompleteEan13(char* output, std::string_view text) noexcept;
void AppendEan13CheckDigit(char* output, std::string_view digits) noexcept;

// The number without its check digit: `output` must hold 8 or 13 bytes.
void GetEan8Body(std::string_view code, char* output) noexcept;
void GetEan13Body(std::string_view code, char* output) noexcept;

// The text right-aligned in `width` zeros; a longer one keeps its first characters. A negative
// width counts as 0. `output` must hold `width` + 1 bytes.
std::string PadLeftWithZeros(std::string_view text, short width);
void PadLeftWithZeros(char* output, std::string_view text, short width) noexcept;

}  // namespace QzWUtil
