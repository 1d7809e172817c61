#include "utillib/format/digit_groups.h"
#include "utillib/format/number_words.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

struct DIGITLISTS {
  WORDLIST Units;
  WORDLIST Tens;
  WORDLIST Hundreds;
};

constexpr DIGITLISTS ListsOf(bool portuguese) {
  return portuguese ? DIGITLISTS{kPortugueseUnits, kPortugueseTens, kPortugueseHundreds}
                    : DIGITLISTS{kSpanishUnits, kSpanishTens, kSpanishHundreds};
}

constexpr int kBillionsGroup = 3;
constexpr size_t kDigitsOfMillion = 7;

void AppendConjunction(char* output, const DIGITGROUP& group, short place, bool portuguese) {
  if (portuguese) {
    const bool followsDigit =
        (place == kTensPlace && group.Value >= 100) || (place == kUnitsPlace && group.Value >= 10);
    if (followsDigit) AppendItem(output, kPortugueseConjunction, 1);
  } else if (place == kUnitsPlace && group.Tens() >= 3) {
    AppendItem(output, kSpanishConjunction, 1);
  }
}

void AppendGroupWord(char* output, const DIGITGROUP& group, bool portuguese) {
  const bool billions = group.Number == kBillionsGroup;
  if (portuguese) {
    const bool plural = group.IsPlural() && !billions;
    AppendItem(output, plural ? kPortuguesePluralGroups : kPortugueseGroups, group.WordItem());
  } else {
    AppendItem(output, kSpanishGroups, group.WordItem());
    if (group.IsPlural()) AppendText(output, billions ? "s" : "es");
  }
  AppendText(output, " ");
}

bool IsNumberOne(std::string_view digits) {
  return digits.ends_with('1') && digits.find_first_not_of('0') == digits.size() - 1;
}

}  // namespace

void NumberToWordsSpanishPortuguese(char* output, const char* digits, bool portuguese) {
  if (IsNumberOne(TextOrEmpty(digits))) {
    AppendItem(output, ListsOf(portuguese).Hundreds, kShortOneItem);
    AppendText(output, " ");
    return;
  }

  const auto writeDigit = [&](const DIGITGROUP& group, const char* digit, short* place) {
    if (*digit == '0' || group.IsOneThousand()) return;
    AppendConjunction(output, group, *place, portuguese);
    HundredsToWordsSpanishPortuguese(output, digit, place, portuguese);
    AppendText(output, " ");
  };
  WalkDigitGroups(digits, writeDigit,
                  [&](const DIGITGROUP& group) { AppendGroupWord(output, group, portuguese); });
}

bool HundredsToWordsSpanishPortuguese(char* output, const char* digit, short* place,
                                      bool portuguese) {
  const DIGITLISTS lists = ListsOf(portuguese);
  const int value = DigitAt(digit);
  if (value == 0) return false;

  if (*place == kHundredsPlace) {
    const bool round = value == 1 && AreDigitsZero(digit, 1, 2);
    AppendItem(output, lists.Hundreds, round ? kRoundHundredItem : value);
  } else if (*place == kTensPlace) {
    if (value <= 2) return AppendTwoDigitWord(output, lists.Units, value, digit, place);
    AppendItem(output, lists.Tens, value - 2);
  } else if (value == 1 && std::string_view(digit).size() >= kDigitsOfMillion) {
    AppendItem(output, lists.Hundreds, kShortOneItem);
  } else {
    AppendItem(output, lists.Units, value);
  }
  return false;
}

bool AreDigitsZero(const char* text, short first, short last) {
  const std::string_view digits = TextOrEmpty(text);
  for (int i = first; i <= last; ++i) {
    if (i < 0 || i >= std::ssize(digits) || digits[i] != '0') return false;
  }
  return true;
}

}  // namespace QzWUtil
