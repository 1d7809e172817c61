// Texts as the characters of a barcode font, one for each symbol: printed in that font, they draw
// the bars. A function that returns a std::string throws std::bad_alloc when memory runs out; the
// others do not throw.
#pragma once

#include <string>
#include <string_view>

#include "utillib/format/directive_kind.h"

namespace QzWUtil {

inline constexpr size_t kMaxBarcodeText = 255;

// The barcode of the text, for the standard fonts:
// - Code 39 puts the text, unchecked, between two '*'.
// - An EAN of its full length must be valid. A shorter one is padded on the right with zeros, and
//   gets its check digit: "9638507" gives ":JGDI=ZU\Y:".
// - For GS1-128 see code128.h; a NUL inside the text makes it one that cannot be encoded.
// A Code 39 or GS1-128 of a text longer than kMaxBarcodeText is the empty text, since the barcode
// of a part would stand for other data. Any other kind, and a text that is no such EAN, give the
// text unchanged.
std::string EncodeBarcode(DIRECTIVEKIND kind, std::string_view text);

// The same in place; the language is not used. `text` must have room for the result and its NUL:
// length + 3 bytes for Code 39, 12 for EAN-8, 17 for EAN-13, 2 x length + 5 for GS1-128; a text
// longer than kMaxBarcodeText is emptied. When memory runs out, the text stays as it is.
void EncodeBarcode(DIRECTIVEKIND kind, short language, char* text);

// Whether EncodeBarcode gives other than the text unchanged: a barcode, or the empty text.
bool IsBarcodeText(DIRECTIVEKIND kind, std::string_view text) noexcept;

inline constexpr size_t kEncodedEan8Length = 11;
inline constexpr size_t kMaxEncodedEan13Length = 16;

// For any EAN font: a digit d is drawn by the character `base` + d of its set. Both return the
// number of characters written, with no NUL after them: 0 unless `digits` is 8 or 13 digits and
// nothing else, so that no digit is left out. The check digit is not tested. They need no memory.
size_t EncodeEan8(char leftGuard, char setABase, char centreGuard, char rightBase, char rightGuard,
                  std::string_view digits, char* output) noexcept;
// The first digit is written before the left guard, unless `leadingBase` is 0. Its characters have
// a gap of one between those of 3 and 4.
size_t EncodeEan13(char leftGuard, char setABase, char setBBase, char centreGuard, char rightBase,
                   char rightGuard, char leadingBase, std::string_view digits,
                   char* output) noexcept;

}  // namespace QzWUtil
