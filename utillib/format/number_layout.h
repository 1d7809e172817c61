// Internal to the library: what one number section asks for.
#pragma once

#include <string>
#include <string_view>

namespace QzWUtil {

constexpr bool IsDigitPlace(char c) noexcept { return c == '#' || c == '0'; }
constexpr bool IsPointOrComma(char c) noexcept { return c == '.' || c == ','; }
// A space or a no-break space: the separators that group digits even when they stand alone.
constexpr bool IsMaskBlank(char c) noexcept { return c == ' ' || c == '\xA0'; }

struct NUMBERLAYOUT {
  static constexpr size_t kNowhere = std::string_view::npos;

  std::string Prefix;
  std::string Suffix;
  char GroupSeparator = '\0';
  char DecimalSeparator = '\0';
  size_t GroupSize = 0;  // 0 when the digits are not grouped
  size_t Decimals = 0;
  size_t MandatoryIntegerDigits = 0;
  size_t MandatoryDecimals = 0;

  // Indexes into the section.
  size_t FirstPlaceIndex = kNowhere;
  size_t LastPlaceIndex = kNowhere;
  size_t PointIndex = kNowhere;      // also that of a lone blank, although it separates groups
  bool PointEscaped = false;         // made plain by the escape just before it
  size_t DirectiveIndex = kNowhere;  // just after the "/"
};

NUMBERLAYOUT ReadNumberLayout(std::string_view section);

}  // namespace QzWUtil
