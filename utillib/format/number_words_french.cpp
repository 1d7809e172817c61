#include "utillib/format/digit_groups.h"
#include "utillib/format/number_words.h"

namespace QzWUtil {

namespace {

// "Cent" and "quatre-vingt" take their "s" only at the very end of the number.
void AppendHundreds(char* output, int value, std::string_view digitsAfter) {
  if (value > 1) {
    AppendItem(output, kFrenchUnits, value);
    AppendText(output, " ");
  }
  AppendItem(output, kFrenchGroups, 1);
  if (value > 1 && digitsAfter == "00") AppendText(output, "s");
}

bool AppendTens(char* output, int value, const char* digit, short* place) {
  if (value == 1) return AppendTwoDigitWord(output, kFrenchUnits, 1, digit, place);

  // 72 is sixty and twelve, and 92 is eighty and twelve.
  const int units = DigitAt(digit + 1);
  if ((value == 7 || value == 9) && units >= 1 && units <= 6) {
    AppendItem(output, kFrenchTens, value - 2);
    AppendText(output, " ");
    if (value == 7 && units == 1) AppendItem(output, kFrenchConjunction, 1);
    return AppendTwoDigitWord(output, kFrenchUnits, 1, digit, place);
  }

  AppendItem(output, kFrenchTens, value - 1);
  if (std::string_view(digit) == "80") AppendText(output, "s");
  return false;
}

}  // namespace

void NumberToWordsFrench(char* output, const char* digits) {
  const auto writeDigit = [&](const DIGITGROUP& group, const char* digit, short* place) {
    if (*digit == '0' || group.IsOneThousand()) return;
    if (*place == kUnitsPlace && *digit == '1' && group.Tens() >= 2 && group.Tens() <= 6) {
      AppendItem(output, kFrenchConjunction, 1);
    }
    HundredsToWordsFrench(output, digit, place);
    AppendText(output, " ");
  };
  WalkDigitGroups(digits, writeDigit, [&](const DIGITGROUP& group) {
    AppendItem(output, kFrenchGroups, group.WordItem());
    AppendText(output, group.IsPlural() ? "s " : " ");
  });
}

bool HundredsToWordsFrench(char* output, const char* digit, short* place) {
  const int value = DigitAt(digit);
  if (value == 0) return false;
  switch (*place) {
    case kHundredsPlace: AppendHundreds(output, value, digit + 1); return false;
    case kTensPlace: return AppendTens(output, value, digit, place);
    default: AppendItem(output, kFrenchUnits, value); return false;
  }
}

}  // namespace QzWUtil
