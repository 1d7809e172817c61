/*
 * Calls the mask, barcode, number-in-words, validator and translator functions with damaged
 * arguments. Each test case makes one CINPUT from well-formed samples, and its SWEEP rows draw
 * texts, numbers and output buffers from it. The rows state no expected result; they give a
 * function a fenced buffer of a chosen size, so that size is part of what a row checks and has to
 * follow when the function's needs change. The helpers before the test cases pair arguments that
 * must agree, such as a format id and a value of its type. Locale, module and hook objects apply
 * to the rows in their scope.
 */
#include "corelib/time/date_time.h"
#include "tests/support/locale_formats.h"
#include "tests/sweep/damaged_resources.h"
#include "tests/sweep/sweep.h"
#include "utillib/convert/ebcdic.h"
#include "utillib/convert/html_entity.h"
#include "utillib/convert/number_text.h"
#include "utillib/format/amount_in_words.h"
#include "utillib/format/barcode.h"
#include "utillib/format/code128.h"
#include "utillib/format/currencies.h"
#include "utillib/format/ean_prefixes.h"
#include "utillib/format/format_id.h"
#include "utillib/format/format_manager.h"
#include "utillib/format/gs1_numbers.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_decimals.h"
#include "utillib/format/mask_directive.h"
#include "utillib/format/mask_format.h"
#include "utillib/format/mask_sections.h"
#include "utillib/format/number_words.h"
#include "utillib/format/sscc.h"
#include "utillib/format/standard_formats.h"
#include "utillib/format/word_lists.h"
#include "utillib/translator/date_translators.h"
#include "utillib/translator/decimal_translators.h"
#include "utillib/translator/time_translators.h"
#include "utillib/validator/bank_accounts.h"
#include "utillib/validator/checksums.h"
#include "utillib/validator/tax_numbers.h"
#include "utillib/validator/text_classes.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

// Masks and values share one pool, so OtherText() can hand a mask over as the value and a barcode
// can turn up as the mask. Damage also splices pieces of one sample into another.
const std::vector<std::string> kMasks = {
    "# ##0,00", "#,##0.00 kg;(0.00);\\zero", "0.####", "0,00/LM:FR", "0/LV:BEFL", "0.0/LM:ES",
    "0,00/lm:po", "0/LV:AN", "0/EAN13", "&&-!@", "@/C39", "@/EAN8", "@/EAN128", "&[:,A,K,=,U,:,#]@",
    "jjjj jj mmmm aaaa", "jjj\\j j/mmm/aa", "hh:mm:ssAM;h:m:sPM", "Standard",
    // And what goes through them.
    "4006381333931", "96385074", "AB12"};

// The last sample is written in three pieces because a hex escape takes in every hex digit that
// follows: in one literal, the 23ab would become part of \x1D.
const std::vector<std::string> kCodes = {"96385074",
                                         "4006381333931",
                                         "9782123456803",
                                         "9771234567003",
                                         "3781234012345",
                                         "3000123456781",
                                         "212345",
                                         "0212345012349",
                                         "2012345678903",
                                         "2512345",
                                         "2812345",
                                         "00106141411234567897",
                                         "106141411234567897",
                                         "01\x1D"
                                         "23ab\x7F"
                                         "4"};

// What the format id says, and not a byte more.
const void* AnyValue(CINPUT& in, short formatId) {
  // Copies the value into a buffer of exactly its own size, so that reading a double where the id
  // says short runs into the fence. memcpy returns its destination, which is the pointer wanted
  // here.
  const auto fenced = [&](auto value) {
    return std::memcpy(in.Out(sizeof value), &value, sizeof value);
  };
  switch (formatId) {
    case kFormatText: return in.OtherText();
    // The first byte of the subject sets the size, and Filled starts the new buffer with that same
    // byte. A subject that starts with '0' gives 48 bytes, the first of which is 48. A count below
    // 1 still gets one byte, so that the count itself can be read.
    case kFormatCountedText: return in.Filled(std::max<int>(*in.Filled(1), 1));
    case kFormatShort:
    case kFormatPackedDate16: return fenced(in.Short());
    case kFormatLong:
    case kFormatPackedDate32:
    case kFormatTime:
    case kFormatTimeSpan: return fenced(in.Long());
    case kFormatShortDate:
    case kFormatLongDate: return fenced(CDATE(in.Short(), in.Short(), in.Short()));
    // Takes the currencies and also ids that are no format at all, since callers pass any short.
    default: return fenced(in.Double());
  }
}

// The 40 currencies are much alike, and would crowd out the rest.
short AnyFormatId(CINPUT& in) {
  // Both ends of a range are included, and Around leaves it in one draw of eight, so ids that are
  // negative or far too high come up as well.
  return in.Flag() ? in.Around(kFormatLastCurrency, kFormatCount) : in.Around(0, 11);
}

// The size goes to the function as drawn, while Out makes a buffer of no bytes from a negative
// one. With a size of 0 or less, any write is therefore outside the buffer.
char* WriteWithMask(CINPUT& in, short formatId, short size) {
  return FormatWithMask(in.TextOrNull(), AnyValue(in, formatId), formatId, in.Out(size), size);
}

WORD AnyLanguage(CINPUT& in) {
  constexpr WORD kLanguages[] = {0,          kLcidFrench,  kLcidBelgianFrench, kLcidEnglish,
                                 kLcidDutch, kLcidSpanish, kLcidPortuguese,    0xFFFF};
  // Between includes its upper end, hence the - 1: the eight entries have the indexes 0 to 7.
  return kLanguages[in.Between(0, std::size(kLanguages) - 1)];
}

// A buffer for words, which is filled to any length already.
char* Words(CINPUT& in) {
  // Out fills the buffer with '~' and no NUL, so the one set below decides how long the existing
  // text is. At index 255 the buffer is full and no further character fits; at 0, as in half of
  // the calls, the text is empty.
  char* const words = in.Out(256);
  words[in.Flag() ? 0 : in.Between(0, 255)] = '\0';
  return words;
}

// Takes one translator through what an edit field asks of it: a single character, a partial text,
// a complete one, then parsing and both ways of formatting. ValidatePartial works on a std::string
// of its own, so IsComplete and Parse still see the subject unchanged.
void Type(CINPUT& in, const IVALUETRANSLATOR& translator, const CVALUE& extreme) {
  std::string text(in.View);
  WORD first;
  WORD last;
  translator.IsValidChar(*in.Filled(1));
  translator.ValidatePartial(text, first, last);
  translator.IsComplete(in.View);
  // Both values exist before the first Format, so Parse has already run by then. `extreme` brings
  // in values that no typed text might lead to.
  for (const CVALUE& value : {extreme, translator.Parse(in.View)}) {
    translator.Format(value);
    translator.FormatEdit(value);
  }
}

// The rvalue reference lets a row pass a temporary that can still be changed here. Order and
// separator are each set in about half of the calls only, so that the translator's own settings
// are tried too.
void TypeDate(CINPUT& in, CVALUETRANSLATORDATE&& translator) {
  if (in.Flag()) translator.SetDateOrder(in.Around(0, 3));
  if (in.Flag()) translator.SetDateSeparator(in.Char());
  Type(in, translator, CVALUE(CDATE(in.Short(), in.Short(), in.Short())));
}

// The time translators need no setting up, so a const reference is enough. The span can be any
// long, including negative ones and LONG_MAX.
void TypeTime(CINPUT& in, const IVALUETRANSLATOR& translator) {
  Type(in, translator, CVALUE(CTIMESPAN(in.Long())));
}

// Count serves as the number of decimals, so it may be negative or huge. When the flag is off, the
// decimals stay as the constructor left them.
void TypeNumber(CINPUT& in, CVALUETRANSLATORDECIMAL&& translator) {
  if (in.Flag()) translator.SetDecimals(in.Count);
  translator.SetSigned(in.Flag());
  translator.SetDisplayMode(in.Around(0, 3));
  Type(in, translator, CVALUE(in.Double()));
}

// Makes these two settings before TypeNumber, which sees its argument only as a
// CVALUETRANSLATORDECIMAL. The result is a temporary, as TypeNumber's parameter requires.
CVALUETRANSLATORDOUBLE AnyDoubleTranslator(CINPUT& in) {
  CVALUETRANSLATORDOUBLE translator;
  translator.SetStyle(in.Flag());
  translator.SetThousandsSeparator(in.Char());
  return translator;
}

}  // namespace

// The order of the rows matters: the setters near the end change masks that outlive a call, so a
// row that needs intact standard masks belongs before them.
TEST_CASE("masks") {
  CINPUT in(kMasks);
  const CREGISTEREDMODULE words(SampleModule());
  const CLOCALEFORMATS formats(kFrance);
  SWEEP(WriteWithMask(in, kFormatDouble, 256));
  SWEEP(WriteWithMask(in, kFormatText, in.Count));
  SWEEP(WriteWithMask(in, AnyFormatId(in), in.Count));
  // Uses Count twice because the value must be of the type that the id names. Two calls of Short()
  // would draw two different numbers. The next row relies on the same for a buffer and its size.
  SWEEP(FormatWithMaskShort(in.Text, AnyValue(in, in.Count), in.Count, in.Out(32)));
  SWEEP(FormatNumberWithMask(in.Text, in.Double(), in.Short(), in.Out(in.Count), in.Count, true));
  SWEEP(GetMaskFirstSection(in.TextOrNull(), in.Out(32)));
  SWEEP(GetMaskSecondSection(in.TextOrNull(), in.Out(32)));
  SWEEP(GetMaskThirdSection(in.TextOrNull(), in.Out(32)));
  SWEEP(SplitMask(in.View));
  SWEEP(FindUnescaped(in.View, in.Char()));
  SWEEP(GetMaskDecimals(in.TextOrNull()));
  SWEEP(FindMaskDecimalPoint(in.TextOrNull()));
  SWEEP(GetMaskDecimalPoint(in.TextOrNull()));
  // The function edits its argument in place, so the buffer holds the whole text with its NUL and
  // at least 32 bytes: 32 for a text of 5 characters, 41 for one of 40. The u suffix gives both
  // arguments of std::max one type where size_t is unsigned int.
  SWEEP(SetMaskDecimalPoint(in.TextIn(std::max(in.Length + 1, 32u)), in.Char()));
  SWEEP(SetMaskDecimals(in.TextIn(std::max(in.Length + 1, 32u)), in.Count));
  SWEEP(GetMaskDirective(in.TextOrNull(), in.Out(32), in.Out(32)));
  SWEEP(ParseDirectiveKind(in.TextOrNull()));
  SWEEP(ParseLanguageCode(in.TextOrNull()));
  SWEEP(ResolveMask(in.TextOrNull(), in.Count));
  SWEEP(CFORMATMANAGER::GetInstance()->GetTranslator(AnyFormatId(in)));
  SWEEP(BuildOrderedDateMask(in.Long(), in.Char(), in.Flag()));

  // From here on the standard masks are damaged too.
  SWEEP(CFORMATMANAGER::GetInstance()->SetFormat(AnyFormatId(in), in.View));
  // The expressions of a row belong to one call, so the mask is read back under the same Count
  // that it was set for.
  SWEEP(SetStandardFormat(in.Count, in.TextOrNull()), GetStandardFormat(in.Count, in.Out(32)));
  SWEEP(SetStandardFormat(in.Count, in.OtherText()), WriteWithMask(in, in.Count, 32));
  // Here the buffer stays at 32 bytes and the text is cut to 31 characters instead.
  SWEEP(SetStandardFormat(kFormatAmount, in.OtherText()), SetMaskDecimals(in.TextIn(32), in.Count));
}

TEST_CASE("barcodes") {
  CINPUT in(kCodes);
  const auto unit = [&] { return static_cast<EANUNIT>(in.Between(0, 2)); };
  // The cast to WORD comes before the remainder, since a negative Count would otherwise give a
  // negative field. As Count is fixed for a call, field() and fieldSize() agree within a row.
  const auto field = [&] { return static_cast<SSCCFIELD>(static_cast<WORD>(in.Count) % 5); };
  // Indexed by the field. The escapes are octal, so \11 is 9 and \21 is 17; the row that uses this
  // adds one byte for the NUL.
  const auto fieldSize = [&] { return "\1\2\5\11\21"[static_cast<int>(field())]; };
  const auto bytes = [&](size_t size) { return reinterpret_cast<BYTE*>(in.Out(size)); };
  // For functions that write their result over the text: room for the result, but never less than
  // the text and its NUL need.
  const auto withRoom = [&](size_t size) { return in.TextIn(std::max(size, in.Length + 1)); };
  // Declared outside the rows and not reset by them, so each call starts with the set that the one
  // before left.
  CODE128SET set = kCode128SetB;
  const char* position;
  SWEEP(EncodeBarcode(static_cast<DIRECTIVEKIND>(in.Around(3, 6)), in.View));
  // Encodes in place, with room that depends on the kind. For a text of 8 characters, this row and
  // the next three give 11, 12, 17 and 21 bytes; for one of 40, the EAN-8 row gives 41, as the
  // text must fit first.
  SWEEP(EncodeBarcode(kDirectiveCode39, in.Count, withRoom(in.Length + 3)));
  SWEEP(EncodeBarcode(kDirectiveEan8, in.Count, withRoom(12)));
  SWEEP(EncodeBarcode(kDirectiveEan13, in.Count, withRoom(17)));
  SWEEP(EncodeBarcode(kDirectiveGs1128, in.Count, withRoom(2 * in.Length + 5)));
  SWEEP(EncodeEan8(':', in.Char(), '=', in.Char(), ':', in.View, in.Out(11)));
  SWEEP(
      EncodeEan13(':', in.Char(), in.Char(), '=', in.Char(), ':', in.Char(), in.View, in.Out(16)));
  // Swaps the roles: the mask is a damaged literal and the subject is the value. Damage also
  // records the mask, so a failure shows it.
  SWEEP(FormatWithMask(in.Fence(in.Damage("[:,A,K,=,U,:,#]@").c_str()), in.Text, kFormatText,
                       in.Out(in.Count), in.Count));
  SWEEP(IsGs1128Encodable(in.Text));
  // An assignment yields the variable itself, so its address can be taken. Each call thus starts
  // again at the front of the text.
  SWEEP(GetNextGs1128Value(&(position = in.Text), &set));
  SWEEP(GetCode128CheckValue(reinterpret_cast<const BYTE*>(in.Begin), in.View.size()));
  SWEEP(GetGs1128Values(in.Text, bytes(2 * in.Length + 3)));
  SWEEP(EncodeGs1128(in.Text));
  SWEEP(EncodeGs1128(in.Text, in.Out(2 * in.Length + 4)));
  SWEEP(GetEan8CheckDigit(in.View));
  SWEEP(GetEan13CheckDigit(in.View));
  SWEEP(GetSsccCheckDigit(in.View));
  SWEEP(IsValidEan8(in.View));
  SWEEP(IsValidEan13(in.View));
  SWEEP(IsValidSscc(in.View));
  SWEEP(WithGs1CheckDigit(in.View, in.Between(1, 300)));
  // From here to the EAN parts, the rooms are the digits plus a NUL: 9 for a whole EAN-8, 14 for
  // an EAN-13, and one less for a body without its check digit.
  SWEEP(CompleteEan8(in.Out(9), in.View));
  SWEEP(CompleteEan13(in.Out(14), in.View));
  SWEEP(AppendEan13CheckDigit(in.Out(14), in.View));
  SWEEP(GetEan8Body(in.View, in.Out(8)));
  SWEEP(GetEan13Body(in.View, in.Out(13)));
  // Count is widened to int before the addition, so 32767 gives 32768 bytes. A negative Count
  // still gets one byte for the NUL.
  SWEEP(PadLeftWithZeros(in.Out(std::max(in.Count + 1, 1)), in.View, in.Count));
  SWEEP(GetEanPrefixClass(in.View));
  SWEEP(GetEanTextPrefixClass(in.View));
  SWEEP(BuildEan13FromText(in.View, in.Out(14)));
  SWEEP(GetEanPart(in.View, in.Flag(), in.Out(14)));
  SWEEP(GetEanLeadingPart(in.View, in.Flag(), in.Out(14)));
  SWEEP(SetEanPart(withRoom(14), in.OtherView()));
  SWEEP(GetEanEmbeddedNumber(in.View, unit()));
  SWEEP(SetEanEmbeddedNumber(withRoom(14), unit(), in.Double()));
  // Kind 1 gets two bytes more than the text and its NUL; for the others the result may not be
  // longer than the text.
  SWEEP(FormatSsccText(in.Count, in.View, in.Out(in.View.size() + (in.Count == 1 ? 3 : 1))));
  SWEEP(HasSsccPrefix(in.View));
  SWEEP(StripSsccPrefix(in.View, in.Out(in.View.size() + 1)));
  SWEEP(GetSsccDigits(field(), in.View, in.Out(fieldSize() + 1)));
  SWEEP(SetSsccDigits(field(), withRoom(19), in.OtherView()));
}

// `resources` keeps a pointer to `in`, so it is declared after it and destroyed before it. Within
// a call, each word list is damaged once and stays the same.
TEST_CASE("amounts in words, from damaged word lists") {
  CINPUT in({"1", "71", "80", "1000", "21000000", "999999999999999", "100101112", "euro"}, 100);
  const CDAMAGEDRESOURCES resources(in);
  short place;
  short tens;
  // Gives the function a variable that it can write to and that outlives the call. The value is
  // set anew each time, mostly to 1, 2 or 3.
  const auto anyPlace = [&] { return &(place = in.Around(1, 3)); };
  // Each digit costs a search of the resources, even when no room is left for its word.
  const auto digits = [&] { return in.TextIn(std::min(in.Length, 1024u) + 1); };
  // May also point at the NUL, so that a group of digits can be cut short or missing.
  const auto digit = [&] { return in.Text + in.Between(0, in.Length); };
  SWEEP(SetCurrencyNames(in.Count, in.TextOrNull(), in.OtherText()));
  SWEEP(GetCurrencyNames(in.Count, in.Out(22), in.Out(22)));
  SWEEP(AmountToWords(in.Double(), in.Count, in.Char(), in.Short(), AnyLanguage(in), in.Out(256)));
  SWEEP(FormatAmountInWords(AnyFormatId(in), in.Double(), in.Short(), in.Char(), in.Around(1, 2),
                            in.Around(0, 6), in.Out(in.Count), in.Count));
  SWEEP(NumberToWords(AnyLanguage(in), Words(in), digits()));
  SWEEP(NumberToWordsFrench(Words(in), digits()));
  SWEEP(NumberToWordsEnglish(Words(in), digits()));
  SWEEP(NumberToWordsDutch(Words(in), digits()));
  SWEEP(NumberToWordsSpanishPortuguese(Words(in), digits(), in.Flag()));
  SWEEP(HundredsToWordsFrench(Words(in), digit(), anyPlace()));
  SWEEP(HundredsToWordsEnglish(Words(in), digit(), anyPlace()));
  SWEEP(HundredsToWordsDutch(Words(in), digit(), in.Flag(), anyPlace(), &(tens = in.Count)));
  SWEEP(HundredsToWordsSpanishPortuguese(Words(in), digit(), anyPlace(), in.Flag()));
  SWEEP(EndsWithSixZeros(in.Text));
  SWEEP(AreDigitsZero(in.Text, in.Short(), in.Short()));
  SWEEP(AppendText(Words(in), in.View));
  SWEEP(AppendItem(Words(in), in.Around(10, 32), in.Long()));
  SWEEP(AppendWord(Words(in), in.Count, in.Around(10, 32)));
}

// `formats` is made before the hooks are in place and destroyed after them.
TEST_CASE("a damaged locale") {
  CINPUT in({",", "\xA0", "3;0", "1", "2", "AM", "HH:mm:ss", "septembre"}, 100);
  const CLOCALEFORMATS formats(kFrance);
  const CDAMAGEDRESOURCES resources(in);
  // Builds the formats anew in each call, because the texts that the hooks supply are drawn per
  // call. The getters then work on the result of that build.
  SWEEP(BuildLocaleFormats(), GetAmDesignator(in.Out(4)), GetPmDesignator(in.Out(4)));
  SWEEP(BuildLocaleFormats(),
        FormatWithMaskShort("", AnyValue(in, in.Count), in.Count, in.Out(32)));
  SWEEP(GetDayName(in.Count, in.Out(32)));
  SWEEP(GetMonthName(in.Count, in.Out(32)));
}

// The third part is the subject, so it is the one that is empty in round 0 and over-long in round
// 1. The other parts are separate draws. The key rows have room for two digits and a NUL.
TEST_CASE("the parts of bank accounts") {
  CINPUT in({"30002", "0550", "0000157845", "1578Z", " 06", "97"}, 500);
  const auto part = [&] { return in.OtherView(); };
  SWEEP(ValidateBelgianAccount(part(), part(), in.View, part()));
  SWEEP(ValidateRibKey(part(), part(), in.View, part()));
  SWEEP(ValidateCcc(part(), part(), in.View, part()));
  SWEEP(GetCccKey(part(), part(), in.View, in.Out(3)));
  SWEEP(ValidateNib(part(), part(), in.View, part()));
  SWEEP(GetNibKey(part(), part(), in.View, in.Out(3)));
}

TEST_CASE("validators and conversions") {
  CINPUT in({"FR1420041010050500013M02606", "73282932000074", "BE 0403170701", "X1234567L",
             "A58818501", "-12,5%", "2.10.3", "A-1$"});
  const CLOCALEFORMATS formats(kFrance);
  // The plus sign turns the short into an int, as std::max needs two arguments of one type. A
  // negative Count gives an empty buffer but is still passed on as the length.
  const auto bytes = [&] { return reinterpret_cast<BYTE*>(in.Filled(std::max(+in.Count, 0))); };
  SWEEP(ValidateIban(in.View));
  SWEEP(GetIbanKey(in.View, in.Out(3)));
  SWEEP(ValidateSiret(in.View));
  SWEEP(ValidateBelgianVat(in.View));
  SWEEP(ValidateSpanishNif(in.View));
  SWEEP(GetNifLetter(in.View));
  SWEEP(GetCifControl(in.View, in.Flag()));
  SWEEP(RemainderOf(in.View, 97));
  SWEEP(LuhnCheckDigit(in.View));
  SWEEP(QzWUtil::IsAllDigits(in.View));
  SWEEP(IsAllLetters(in.View));
  SWEEP(IsAllUpper(in.View));
  SWEEP(IsAllAlphanumeric(in.View));
  SWEEP(IsAllDigitsOrUpper(in.View));
  SWEEP(IsDigitPrefixedCode(in.View));
  SWEEP(IsCode39Text(in.View));
  SWEEP(IsNumberText(in.View));
  SWEEP(IsNumberOrPercentText(in.View));
  SWEEP(ParseVersion(in.TextOrNull()));
  SWEEP(ParseDecimalComma(in.TextOrNull()));
  SWEEP(ParsePercent(in.TextOrNull()));
  // Works on the subject itself, which has no byte to spare after its NUL, so the text may not
  // grow.
  SWEEP(FixDecimalSeparator(in.Text));
  SWEEP(DoubleToText(in.Double(), AnyFormatId(in), in.Out(32)));
  // The sum of two chars is an int, so codes outside the range of a single char come up too.
  SWEEP(GetHtmlEntity(*in.Filled(1) + in.Char(), in.Out(9)));
  SWEEP(AsciiToEbcdic(bytes(), in.Count));
  SWEEP(EbcdicToAscii(bytes(), in.Count));
}

// The samples are typed texts and masks together: View is what gets typed, and OtherView()
// supplies the mask for the translators that take one. With three locales, 50 rounds come to 150
// calls for each row, before any scaling.
TEST_CASE("translators") {
  CINPUT in({"050324", "29022024", "5/3/24", "31/12/9999", "23:59:59", "235959", "99:5", "-1234,5",
             "+.00001", "99999999999999.99", "# ##0,00;(0.0)", "0,00/LM:FR", "jjjj jj mmmm aaaa",
             "hh:mm:ssAM;h:m:sPM"},
            50);
  const CREGISTEREDMODULE words(SampleModule());
  for (const LCID locale : {kFrance, kUnitedStates, kUnknownLocale}) {
    const CLOCALEFORMATS formats(locale);
    // The translator is built inside the row, so each call gets a new one, made under the locale
    // of this pass.
    SWEEP(TypeDate(in, CVALUETRANSLATORDATE(in.Flag())));
    SWEEP(TypeDate(in, CVALUETRANSLATORFMTDATE(in.OtherView(), in.Flag())));
    SWEEP(TypeDate(in, CVALUETRANSLATORFMTSTDDATE(in.Flag())));
    SWEEP(CVALUETRANSLATORDATE::NormalizeDateText(in.View));
    SWEEP(TypeTime(in, CVALUETRANSLATORTIME()));
    SWEEP(TypeTime(in, CVALUETRANSLATORFMTTIME(in.OtherView())));
    SWEEP(TypeTime(in, CVALUETRANSLATORFMTSTDTIME()));
    SWEEP(TypeTime(in, CVALUETRANSLATORTIMESPAN(in.Long())));
    SWEEP(TypeTime(in, CVALUETRANSLATORFMTTIMESPAN(in.OtherView(), in.Long())));
    SWEEP(TypeTime(in, CVALUETRANSLATORFMTSTDTIMESPAN(in.Long())));
    SWEEP(TypeNumber(in, AnyDoubleTranslator(in)));
    SWEEP(TypeNumber(in, CVALUETRANSLATORAMOUNT()));
    SWEEP(TypeNumber(in, CVALUETRANSLATORQUANTITY()));
    SWEEP(TypeNumber(in, CVALUETRANSLATORFMTDOUBLE(in.OtherView())));
    SWEEP(TypeNumber(in, CVALUETRANSLATORFMTSTDDOUBLE(AnyFormatId(in))));
  }
}
