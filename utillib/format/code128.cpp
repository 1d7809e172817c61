/*
 * Turns a text into the symbol values of a GS1-128 barcode, and those into the characters of a
 * font. GetGs1128Values writes the start symbol, FNC1, the data and the check value. It takes the
 * data from GetNextGs1128Value, which advances the position and the current set that its caller
 * keeps. EncodeGs1128 adds the stop symbol last, outside the check sum.
 */
#include "utillib/format/code128.h"

#include <algorithm>
#include <array>
#include <vector>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "utillib/format/memory_shortage.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr BYTE kSwitchToC = 99;
constexpr BYTE kSwitchToB = 100;
constexpr BYTE kSwitchToA = 101;
constexpr BYTE kFnc1 = 102;
constexpr BYTE kStartA = 103;
constexpr BYTE kStartB = 104;
constexpr BYTE kStartC = 105;
constexpr BYTE kStop = 106;
constexpr size_t kCheckModulus = 103;

// Set A has the control characters after its printable ones.
constexpr BYTE kFirstControlValue = 64;

// The font draws the values 1 to 94 with the characters that set B gives them.
char FontCharacter(BYTE value) {
  constexpr BYTE kFirstSpecial = 95;
  constexpr std::array<BYTE, 13> kSpecial = {229, 196, 197, 199, 201, 209, 214,
                                             220, 225, 224, 226, 228, 231};
  constexpr BYTE kZero = 227;
  if (value >= kFirstSpecial) return static_cast<char>(kSpecial[value - kFirstSpecial]);
  // Value 33 gives 32 + 33 = 65, "A". Value 0 would come out as a blank, so it has its own
  // character.
  return static_cast<char>(value == 0 ? kZero : ' ' + value);
}

// Set C packs two digits into one value, so a last digit on its own goes to set B. Set A is left
// for the control characters.
CODE128SET BestSet(const char* text) noexcept {
  if (IsDigit(text[0]) && IsDigit(text[1])) return kCode128SetC;
  return GetCode128CharSets(text[0]) & kCode128SetB ? kCode128SetB : kCode128SetA;
}

BYTE StartSymbol(CODE128SET set) noexcept {
  if (set == kCode128SetC) return kStartC;
  return set == kCode128SetB ? kStartB : kStartA;
}

BYTE SwitchSymbol(CODE128SET set) noexcept {
  if (set == kCode128SetC) return kSwitchToC;
  return set == kCode128SetB ? kSwitchToB : kSwitchToA;
}

}  // namespace

short GetCode128CharSets(char c) noexcept {
  const auto code = static_cast<BYTE>(c);
  return static_cast<short>((code <= '_' ? kCode128SetA : 0) |
                            (code >= ' ' && code <= '~' ? kCode128SetB : 0) |
                            (IsDigit(c) ? kCode128SetC : 0));
}

bool IsGs1128Encodable(const char* text) noexcept {
  const std::string_view characters = TextOrEmpty(text);
  return !characters.empty() && std::ranges::all_of(characters, GetCode128CharSets);
}

BYTE GetNextGs1128Value(const char** position, CODE128SET* set) noexcept {
  const char*& text = *position;
  if (*text == '\0') return kStop;
  // A switch takes no character from the text; the next call returns the data. From set B, "12"
  // gives 99 and then 12.
  if (const CODE128SET best = BestSet(text); best != *set) {
    *set = best;
    return SwitchSymbol(best);
  }
  const char c = *text++;
  if (GetCode128CharSets(c) == 0) return kStop;
  // The set is C here only when BestSet has just seen two digits, so the second can be read.
  if (*set == kCode128SetC) return static_cast<BYTE>(10 * DigitValue(c) + DigitValue(*text++));
  return static_cast<BYTE>(c < ' ' ? kFirstControlValue + c : c - ' ');
}

BYTE GetCode128CheckValue(const BYTE* values, size_t count) noexcept {
  size_t sum = 0;
  for (size_t i = 0; i < count; ++i) {
    // The start symbol and the value after it both weigh 1. For "12" the values are 105, 102 and
    // 12: 105 + 102 + 2 x 12 = 231, which leaves 25.
    const size_t weight = i == 0 ? 1 : i % kCheckModulus;
    sum = (sum + weight * values[i]) % kCheckModulus;
  }
  return static_cast<BYTE>(sum);
}

size_t GetGs1128Values(const char* text, BYTE* values) noexcept {
  if (!IsGs1128Encodable(text)) return 0;
  CODE128SET set = BestSet(text);
  size_t count = 0;
  values[count++] = StartSymbol(set);
  values[count++] = kFnc1;
  while (*text != '\0') values[count++] = GetNextGs1128Value(&text, &set);
  values[count] = GetCode128CheckValue(values, count);
  return count + 1;
}

std::string EncodeGs1128(const char* text) {
  // Each character takes at most two values, a switch and its own; the other three are the start,
  // FNC1 and the check value.
  std::vector<BYTE> values(2 * TextOrEmpty(text).size() + 3);
  values.resize(GetGs1128Values(text, values.data()));
  std::string encoded;
  for (const BYTE value : values) encoded += FontCharacter(value);
  return encoded + FontCharacter(kStop);
}

size_t EncodeGs1128(const char* text, char* output) {
  return UnlessMemoryRunsOut(
      [&] {
        // The text is built in full before the copy, so `output` is untouched when memory runs
        // out. No NUL is written.
        const std::string encoded = EncodeGs1128(text);
        return encoded.copy(output, encoded.size());
      },
      size_t{0});
}

}  // namespace QzWUtil
