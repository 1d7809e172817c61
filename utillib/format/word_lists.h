// The "STR#" lists that a host provides for amounts in words, with the items that are read.
//
// A conjunction brings its own blank ("et "), except in Dutch. The word of group g (1 thousand,
// 2 million, up to 4 trillion) is item g + 1 of its list; no later item is read.
#pragma once

#include <string_view>

#include "corelib/platform/windows.h"

namespace QzWUtil {

enum WORDLIST : WORD {
  kFrenchUnits = 10,        // 1 to 19
  kFrenchTens = 11,         // 20 to 90
  kFrenchGroups = 12,       // hundred, then the groups; the plural adds "s"
  kFrenchConjunction = 13,  // of 21 and 71

  kEnglishUnits = 14,   // 1 to 19
  kEnglishTens = 15,    // 20 to 90
  kEnglishGroups = 16,  // hundred, then the groups

  kDutchUnits = 18,        // 1 to 19
  kDutchTens = 19,         // 20 to 90
  kDutchGroups = 20,       // hundred, then the groups
  kDutchConjunction = 21,  // then its form after a vowel

  kSpanishUnits = 22,     // 1 to 29
  kSpanishTens = 23,      // 30 to 90
  kSpanishHundreds = 24,  // 100 (before more digits) to 900, then the items below
  kSpanishGroups = 25,    // the plural adds "es", or "s" in group 3
  kSpanishConjunction = 26,

  kPortugueseUnits = 27,  // these three as in Spanish
  kPortugueseTens = 28,
  kPortugueseHundreds = 29,
  kPortugueseGroups = 30,  // in the singular; groups 1 and 3 have no other form
  kPortuguesePluralGroups = 31,
  kPortugueseConjunction = 32,
};

// In the lists of the hundreds.
inline constexpr int kShortOneItem = 10;            // 1 alone, or before million and above
inline constexpr int kRoundHundredItem = 11;        // 100 with no digit after it
inline constexpr int kAfterRoundMillionsItem = 12;  // Spanish only, with its leading blank

// Each appends to the text in `output`, which must hold 256 bytes; what does not fit is cut.
void AppendText(char* output, std::string_view text);
// Items are numbered from 1.
void AppendItem(char* output, WORD list, int item);
// Words are numbered from 0.
void AppendWord(char* output, short word, WORD list);

}  // namespace QzWUtil
