#include "utillib/format/digit_groups.h"
#include "utillib/format/number_words.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr short kNothingPending = -1;
constexpr short kAfterHundredOrGroup = 0;

constexpr int kConjunctionItem = 1;
constexpr int kConjunctionAfterVowelItem = 2;

// Returns whether there was anything to write.
bool AppendUnitsAndTens(char* output, int units, int pendingTens) {
  const bool hasTens = pendingTens > 0;
  if (units != 0) {
    if (pendingTens == kAfterHundredOrGroup) {
      AppendItem(output, kDutchConjunction, kConjunctionItem);
      AppendText(output, " ");
    }
    AppendItem(output, kDutchUnits, units);
    if (hasTens) {
      const std::string_view words = output;
      const bool afterVowel = !words.empty() && IsVowel(words.back());
      AppendItem(output, kDutchConjunction,
                 afterVowel ? kConjunctionAfterVowelItem : kConjunctionItem);
    }
  }
  if (hasTens) AppendItem(output, kDutchTens, pendingTens - 1);
  return units != 0 || hasTens;
}

}  // namespace

void NumberToWordsDutch(char* output, const char* digits) {
  short pendingTens = kNothingPending;
  const auto writeDigit = [&](const DIGITGROUP& group, const char* digit, short* place) {
    if (group.IsOneThousand()) return;
    // Below a million the words run together.
    HundredsToWordsDutch(output, digit, group.IsMillionsOrMore(), place, &pendingTens);
  };
  WalkDigitGroups(digits, writeDigit, [&](const DIGITGROUP& group) {
    AppendItem(output, kDutchGroups, group.WordItem());
    AppendText(output, " ");
    pendingTens = kAfterHundredOrGroup;
  });
}

bool HundredsToWordsDutch(char* output, const char* digit, bool blank, short* place,
                          short* pendingTens) {
  const int value = DigitAt(digit);
  if (*place == kUnitsPlace) {
    if (AppendUnitsAndTens(output, value, *pendingTens) && blank) AppendText(output, " ");
  } else if (*place == kHundredsPlace && value != 0) {
    if (value > 1) AppendItem(output, kDutchUnits, value);
    AppendItem(output, kDutchGroups, 1);
    *pendingTens = kAfterHundredOrGroup;
  } else if (value == 1) {
    AppendTwoDigitWord(output, kDutchUnits, 1, digit, place);
    if (blank) AppendText(output, " ");
    *pendingTens = kNothingPending;
    return true;
  } else if (value != 0) {
    *pendingTens = static_cast<short>(value);
  }
  return false;
}

bool IsVowel(char c) {
  return std::string_view("AEIOUY").find(ToUpperAscii(c)) != std::string_view::npos;
}

}  // namespace QzWUtil
