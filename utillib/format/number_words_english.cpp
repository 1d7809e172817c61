#include "utillib/format/digit_groups.h"
#include "utillib/format/number_words.h"

namespace QzWUtil {

void NumberToWordsEnglish(char* output, const char* digits) {
  const auto writeDigit = [&](const DIGITGROUP& group, const char* digit, short* place) {
    if (*digit == '0') return;
    HundredsToWordsEnglish(output, digit, place);
    AppendText(output, *place == kTensPlace && group.Units() != 0 ? "-" : " ");
  };
  WalkDigitGroups(digits, writeDigit, [&](const DIGITGROUP& group) {
    AppendItem(output, kEnglishGroups, group.WordItem());
    AppendText(output, " ");
  });
}

bool HundredsToWordsEnglish(char* output, const char* digit, short* place) {
  const int value = DigitAt(digit);
  if (value == 0) return false;
  if (*place == kTensPlace) {
    if (value == 1) return AppendTwoDigitWord(output, kEnglishUnits, 1, digit, place);
    AppendItem(output, kEnglishTens, value - 1);
    return false;
  }
  AppendItem(output, kEnglishUnits, value);
  if (*place == kHundredsPlace) {
    AppendText(output, " ");
    AppendItem(output, kEnglishGroups, 1);
  }
  return false;
}

}  // namespace QzWUtil
