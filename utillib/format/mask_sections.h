// The syntax that all masks share: sections are separated by ";", and "\" makes the next character
// plain. A null mask is the empty mask.
#pragma once

#include <string>
#include <string_view>

namespace QzWUtil {

// The longest mask, or piece of a mask, that a function writes into a caller's buffer. A mask
// buffer holds one byte more.
inline constexpr size_t kMaxMaskLength = 31;

inline constexpr char kMaskEscape = '\\';

// What a character means in each kind of mask, beside ";" and "\".
inline constexpr std::string_view kNumberMaskSigns = "#0/";
inline constexpr std::string_view kDateMaskSigns = "ajm";
inline constexpr std::string_view kTimeMaskSigns = "hms";

// The character as a mask of that kind reads it, as itself: with a "\" before it when it has a
// meaning there. A 0 for none gives the empty text.
std::string MaskLiteral(char character, std::string_view signs);

// Each copies one section, with its escapes, into a mask buffer and returns its first character:
// 0 when the section is empty or missing. They need no memory.
char GetMaskFirstSection(const char* mask, char* section) noexcept;
char GetMaskSecondSection(const char* mask, char* section) noexcept;
char GetMaskThirdSection(const char* mask, char* section) noexcept;

// Views into a mask. A missing section is empty; those past the third are ignored.
struct MASKSECTIONS {
  std::string_view First;
  std::string_view Second;
  std::string_view Third;
};

MASKSECTIONS SplitMask(std::string_view mask) noexcept;

// The index of the first `character` that no "\" makes plain, or npos.
size_t FindUnescaped(std::string_view mask, char character) noexcept;

}  // namespace QzWUtil
