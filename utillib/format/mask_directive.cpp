/*
 * Takes apart the directive at the end of a mask and, for the two kinds that write words, passes
 * the value to AmountToWords. Directive words are matched in plain capitals against two tables,
 * where the position, from 1, is the code returned. GetMaskDirective expects a whole mask, whereas
 * the two parsers expect the text behind the "/"; their codes are what FormatAmountInWords takes.
 */
#include "utillib/format/mask_directive.h"

#include <algorithm>
#include <climits>
#include <span>
#include <string>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/strings.h"
#include "utillib/format/amount_in_words.h"
#include "utillib/format/currencies.h"
#include "utillib/format/format_id.h"
#include "utillib/format/mask_sections.h"
#include "utillib/format/memory_shortage.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// In the order of their codes, from 1.
constexpr std::string_view kKindWords[] = {"LV", "LM", "C39", "EAN8", "EAN13", "EAN128"};
constexpr std::string_view kLanguageWords[] = {"FR", "BEFR", "BEFL", "PO", "ES", "AN"};

// Only as much of a text as the longest word counts.
constexpr size_t kLongestWord = 6;
constexpr auto kFits = [](std::string_view word) { return word.size() <= kLongestWord; };
// MatchWord compares at most kLongestWord characters, so a longer word in either table could never
// match.
static_assert(std::ranges::all_of(kKindWords, kFits) && std::ranges::all_of(kLanguageWords, kFits));

// `buffer` must hold one byte more than `maxLength`.
char* CopyInPlainCapitals(char* buffer, size_t maxLength, std::string_view text) noexcept {
  CopyBounded(buffer, maxLength, text);
  return ToPlainUpper(buffer);
}

// The empty text when there is no such mark.
std::string_view TextAfter(std::string_view text, size_t markIndex) noexcept {
  return markIndex == std::string_view::npos ? std::string_view() : text.substr(markIndex + 1);
}

std::string_view LanguageWord(std::string_view directive) noexcept {
  return TextAfter(directive, directive.find(':'));
}

// The number, from 1, of the word that `text` begins with; 0 when there is none.
short MatchWord(std::string_view text, std::span<const std::string_view> words) noexcept {
  char buffer[kLongestWord + 1];
  const std::string_view capitals = CopyInPlainCapitals(buffer, kLongestWord, text);
  for (size_t i = 0; i < words.size(); ++i) {
    // The first match wins, so no word may begin with an earlier one of its table. BEFLX begins
    // with BEFL, the third language word, and gives 3.
    if (capitals.starts_with(words[i])) return static_cast<short>(i + 1);
  }
  return 0;
}

WORD LcidOfLanguage(short languageCode) {
  switch (languageCode) {
    case kLanguageFrench: return kLcidFrench;
    case kLanguageBelgianFrench: return kLcidBelgianFrench;
    case kLanguageDutch: return kLcidDutch;
    case kLanguagePortuguese: return kLcidPortuguese;
    case kLanguageSpanish: return kLcidSpanish;
    case kLanguageEnglish: return kLcidEnglish;
    // kLanguageDefault ends up here, as does any code without a case above.
    default: return GetDefaultLcid();
  }
}

WORD CurrencyOfFormat(short formatId) {
  if (formatId == kFormatAmount) return GetDefaultCurrency();
  // Currency format ids follow the order of the currency codes, which start at 1:
  // kFormatFirstCurrency + 2 gives 3.
  return IsCurrencyFormat(formatId) ? formatId - kFormatFirstCurrency + 1 : kNoCurrency;
}

}  // namespace

char GetMaskDirective(const char* mask, char* directive, char* language) noexcept {
  const std::string_view text = TextOrEmpty(mask);
  // For 0,00/LM:FR this is LM:FR, which gives LM, FR and the returned L. Without a ":" the kind is
  // the whole text and the language is empty.
  const std::string_view words = TextAfter(text, FindUnescaped(text, kDirectiveMark));
  // A local copy, because the first character is returned even when `directive` is null.
  char kind[kMaxMaskLength + 1];
  CopyInPlainCapitals(kind, kMaxMaskLength, words.substr(0, words.find(':')));
  if (directive) CopyBounded(directive, kMaxMaskLength, kind);
  if (language) CopyInPlainCapitals(language, kMaxMaskLength, LanguageWord(words));
  return kind[0];
}

DIRECTIVEKIND ParseDirectiveKind(const char* text) noexcept {
  return DIRECTIVEKIND{MatchWord(TextOrEmpty(text), kKindWords)};
}

LANGUAGECODE ParseLanguageCode(const char* text) noexcept {
  // The language is looked for behind the ":", so the kind must still be in the text: LM:FR gives
  // 1, FR alone gives 0.
  return LANGUAGECODE{MatchWord(LanguageWord(TextOrEmpty(text)), kLanguageWords)};
}

void FormatAmountInWords(short formatId, double value, WORD decimals, char decimalSeparator,
                         short directiveKind, short languageCode, char* output, short maximum) {
  const bool withCurrency = directiveKind == kDirectiveAmountInWords;
  if (maximum <= 0 || (!withCurrency && directiveKind != kDirectiveNumberInWords)) return;

  char words[kMaxWordsLength + 1];
  const bool written = UnlessMemoryRunsOut(
      [&] {
        // A WORD above 32767 would turn negative as a short, so 40000 is passed on as 32767.
        AmountToWords(value, std::min<int>(decimals, SHRT_MAX), decimalSeparator,
                      withCurrency ? CurrencyOfFormat(formatId) : kNoCurrency,
                      LcidOfLanguage(languageCode), words);
        return true;
      },
      false);
  // After a shortage `words` may be unset or half written, so it is not read.
  CopyBounded(output, maximum - 1, written ? words : "");
}

}  // namespace QzWUtil
