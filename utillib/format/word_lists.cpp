/*
 * Appends list words to a fixed buffer whose end is found by strlen on each call, so the output
 * must already be a terminated string.
 */
#include "utillib/format/word_lists.h"

#include <cstring>
#include <utility>

#include "corelib/text/bounded_copy.h"
#include "utillib/format/amount_in_words.h"
#include "utillib/resources/resource_strings.h"

namespace QzWUtil {

using namespace QzCore;

void AppendText(char* output, std::string_view text) {
  const size_t length = std::strlen(output);
  if (length < kMaxWordsLength) CopyBounded(output + length, kMaxWordsLength - length, text);
}

void AppendItem(char* output, WORD list, int item) {
  // AppendWord adds 1 as an int, so word 32767 arrives as 32768 and is dropped here instead of
  // wrapping to -32768.
  if (!std::in_range<short>(item)) return;
  char text[kMaxResourceText + 1];
  AppendText(output, GetStrListItem(nullptr, list, static_cast<short>(item), text));
}

void AppendWord(char* output, short word, WORD list) { AppendItem(output, list, word + 1); }

}  // namespace QzWUtil
