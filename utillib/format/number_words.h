// The grammar of each language, behind NumberToWords (see amount_in_words.h). Every function that
// takes an `output` appends to the text there, which must hold 256 bytes; what does not fit is cut.
#pragma once

namespace QzWUtil {

// The words for a text of digits. They may end with a blank. Like NumberToWords, they write
// nothing for a text with anything but digits or with more than 15 significant digits.
void NumberToWordsFrench(char* output, const char* digits);
void NumberToWordsEnglish(char* output, const char* digits);
void NumberToWordsDutch(char* output, const char* digits);
void NumberToWordsSpanishPortuguese(char* output, const char* digits, bool portuguese);

// The word for one digit, without a blank after it. `digit` points into the NUL-terminated number,
// and `place` is its place in its group: 3 for the hundreds, 2 for the tens, 1 for the units. When
// the word covers the next digit too (twelve), `place` becomes 0 and the result is true.
bool HundredsToWordsFrench(char* output, const char* digit, short* place);
bool HundredsToWordsEnglish(char* output, const char* digit, short* place);
bool HundredsToWordsSpanishPortuguese(char* output, const char* digit, short* place,
                                      bool portuguese);
// Dutch says the units before the tens, so a tens digit waits in `pendingTens`. That is -1 at the
// start of a number, and 0 after a hundred or a group word. With `blank`, a blank follows every
// word but that of the hundreds.
bool HundredsToWordsDutch(char* output, const char* digit, bool blank, short* place,
                          short* pendingTens);

// A, E, I, O, U or Y, in either case.
bool IsVowel(char c);

// Whether the characters `first` to `last`, counted from 0, all exist and are "0".
bool AreDigitsZero(const char* text, short first, short last);

}  // namespace QzWUtil
