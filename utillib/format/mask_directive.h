// The directive that may end a number or text section: "/", a kind, then optionally ":" and a
// language, as in 0,00/LM:FR. Case and accents do not matter, and only the beginning of each word
// is compared, so FRANCE stands for FR. A null text is the empty text.
#pragma once

#include "corelib/platform/windows.h"
#include "utillib/format/directive_kind.h"

namespace QzWUtil {

inline constexpr char kDirectiveMark = '/';

enum LANGUAGECODE : short {
  kLanguageDefault = 0,        // see GetDefaultLcid
  kLanguageFrench = 1,         // FR
  kLanguageBelgianFrench = 2,  // BEFR
  kLanguageDutch = 3,          // BEFL
  kLanguagePortuguese = 4,     // PO
  kLanguageSpanish = 5,        // ES
  kLanguageEnglish = 6,        // AN
};

// Copies the two words that follow the mask's first "/", in plain capitals, each into a buffer of
// 32 bytes that may be null. Returns the first character of the kind, 0 when there is none. It
// needs no memory, nor do the two below.
char GetMaskDirective(const char* mask, char* directive, char* language) noexcept;

// Both take the text that follows the "/".
DIRECTIVEKIND ParseDirectiveKind(const char* text) noexcept;
LANGUAGECODE ParseLanguageCode(const char* text) noexcept;

// Carries out the two directives that write words (see AmountToWords); any other kind leaves
// `output` as it is. The currency of an amount is that of the format id. `output` must hold
// `maximum` bytes. When memory runs out, it gets the empty text.
void FormatAmountInWords(short formatId, double value, WORD decimals, char decimalSeparator,
                         short directiveKind, short languageCode, char* output, short maximum);

}  // namespace QzWUtil
