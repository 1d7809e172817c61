// Internal to the amounts in words: the walk over a number that all the languages share.
#pragma once

#include <string_view>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "corelib/text/strings.h"
#include "utillib/format/word_lists.h"

namespace QzWUtil {

inline constexpr short kUnitsPlace = 1;
inline constexpr short kTensPlace = 2;
inline constexpr short kHundredsPlace = 3;

// The word lists name the groups up to the trillions, group 4: fifteen digits.
inline constexpr size_t kMaxWordedDigits = 15;

// Whether a text of digits has no more significant digits than the groups have words for. The
// first digits of a longer number, written without the word of their group, would be another one.
inline bool HasGroupWords(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos || digits.size() - first <= kMaxWordedDigits;
}

// Three digits of a number; fewer in its highest group.
struct DIGITGROUP {
  int Tens() const { return Value / 10 % 10; }
  int Units() const { return Value % 10; }
  // Most languages say "thousand" rather than "one thousand".
  bool IsOneThousand() const { return Number == 1 && Value == 1; }
  bool IsMillionsOrMore() const { return Number >= 2; }
  // The thousands have no plural.
  bool IsPlural() const { return IsMillionsOrMore() && Value != 1; }
  int WordItem() const { return Number + 1; }

  int Number;  // 0 the units, 1 the thousands, and so on
  int Value;
};

// Any other character, the NUL included, counts as 0.
inline int DigitAt(const char* digit) {
  return QzCore::IsDigit(*digit) ? QzCore::DigitValue(*digit) : 0;
}

// Appends the one word for a tens digit and the units digit after it, which ends their group.
inline bool AppendTwoDigitWord(char* output, WORD list, int tens, const char* digit, short* place) {
  AppendItem(output, list, tens * 10 + DigitAt(digit + 1));
  *place = 0;
  return true;
}

// For each group other than 000, from the highest: calls writeDigit(group, digit, &place) for its
// digits from left to right, until that sets the place to 0; then, except for the last group,
// writeGroupWord(group). Does nothing when the text holds anything but digits, or has more
// significant digits than the groups have words for.
template <class WRITEDIGIT, class WRITEGROUPWORD>
void WalkDigitGroups(const char* digits, const WRITEDIGIT& writeDigit,
                     const WRITEGROUPWORD& writeGroupWord) {
  std::string_view rest = QzCore::TextOrEmpty(digits);
  if (!QzCore::IsAllDigits(rest) || !HasGroupWords(rest)) return;

  while (!rest.empty()) {
    const auto size = static_cast<short>((rest.size() - 1) % 3 + 1);
    DIGITGROUP group = {.Number = static_cast<int>((rest.size() - 1) / 3), .Value = 0};
    for (const char c : QzCore::Take(rest, size)) {
      group.Value = group.Value * 10 + QzCore::DigitValue(c);
    }
    if (group.Value == 0) continue;

    for (short place = size; place > 0; --place) writeDigit(group, rest.data() - place, &place);
    if (group.Number != 0) writeGroupWord(group);
  }
}

}  // namespace QzWUtil
