// GS1-128: the Code 128 of ISO/IEC 15417, with FNC1 after the start symbol. A text of any length
// is encoded whole; EncodeBarcode (barcode.h) takes at most kMaxBarcodeText characters.
#pragma once

#include <string>

#include "corelib/platform/windows.h"

namespace QzWUtil {

enum CODE128SET : short {
  kCode128SetA = 1,  // characters 0 to 95
  kCode128SetB = 2,  // characters 32 to 126
  kCode128SetC = 4,  // digits, in pairs
};

// The sum of the sets that have the character.
short GetCode128CharSets(char c) noexcept;

// Not empty, and every character in set A or B.
bool IsGs1128Encodable(const char* text) noexcept;

// One step through a text: either the symbol that changes `*set`, or the symbol of the next
// character or pair of digits, which `*position` moves past. Set C is preferred, then B. Gives the
// stop symbol at the end of the text, and for a character in no set, which is skipped.
BYTE GetNextGs1128Value(const char** position, CODE128SET* set) noexcept;

// The check symbol for `values`, which begin with the start symbol.
BYTE GetCode128CheckValue(const BYTE* values, size_t count) noexcept;

// Writes the symbols from start to check, and returns their number: 0 for a text that is not
// encodable. `values` must hold 2 x length + 3 bytes.
size_t GetGs1128Values(const char* text, BYTE* values) noexcept;

// The font characters of those symbols and of the stop symbol, which stands alone for a text that
// is not encodable. Throws std::bad_alloc when memory runs out.
std::string EncodeGs1128(const char* text);
// Returns their number, and writes no NUL. `output` must hold 2 x length + 4 bytes, and may be the
// text's own buffer. When memory runs out, nothing is written and the result is 0.
size_t EncodeGs1128(const char* text, char* output);

}  // namespace QzWUtil
