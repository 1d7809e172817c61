// What the readers of dates, times and spans have in common.
#pragma once

#include <optional>
#include <string_view>

namespace QzCore {

// The first 255 characters, which are all that a reader looks at. Empty for a null pointer.
std::string_view ReadablePart(const char* text);

// Ends `text` before the first `separator` and returns what follows that. Without one, `text` stays
// whole and there is no result.
std::optional<std::string_view> CutAt(std::string_view& text, char separator);

// The value of a field of digits, 0 for an empty one. None when it holds anything else or more than
// a short does.
std::optional<short> ReadDigits(std::string_view field);

// What atoi makes of a field of up to four characters: blanks and a sign may lead, the first other
// character ends the number, and no digits give 0.
short ReadLooseNumber(std::string_view field);

template <class T>
T ParsedOrDefault(const char* text) {
  T value;
  value.Parse(text);
  return value;
}

}  // namespace QzCore
