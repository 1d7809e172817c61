#include "utillib/format/amount_in_words.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "corelib/text/doubles.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"
#include "tests/utillib/format/masked.h"
#include "utillib/format/currencies.h"
#include "utillib/format/mask_directive.h"
#include "utillib/format/number_words.h"
#include "utillib/format/word_lists.h"

using namespace QzWUtil;

namespace {

constexpr WORD kEuro = 1;
constexpr WORD kPound = 40;

struct CWORDS {
  CWORDS() {
    SetCurrencyNames(kEuro, "euros", "cents");
    SetCurrencyNames(kPound, "pounds", "pence");
  }

  CREGISTEREDMODULE Module{SampleModule()};
};

std::string Amount(double value, short decimals, WORD currency, WORD lcid, char separator = ',') {
  const CFENCEDBUFFER output(kMaxWordsLength + 1);
  AmountToWords(value, decimals, separator, currency, lcid, output.Get());
  return output.Get();
}

std::string Words(WORD lcid, std::string_view digits) {
  const CFENCEDBUFFER input(digits);
  const CFENCEDBUFFER output(kMaxWordsLength + 1);
  output.Get()[0] = '\0';
  NumberToWords(lcid, output.Get(), input.Get());
  return output.Get();
}

void CheckWords(WORD lcid, std::initializer_list<std::pair<const char*, const char*>> cases) {
  for (const auto& [digits, expected] : cases) CHECK(Words(lcid, digits) == expected);
}

}  // namespace

TEST_CASE_FIXTURE(CWORDS, "numbers in French") {
  CheckWords(kLcidFrench, {
                              {"17", "dix-sept"},
                              {"21", "vingt et un"},
                              {"70", "soixante-dix"},
                              {"71", "soixante et onze"},
                              {"77", "soixante-dix sept"},
                              {"80", "quatre-vingts"},
                              {"81", "quatre-vingt un"},
                              {"91", "quatre-vingt onze"},
                              {"100", "cent"},
                              {"200", "deux cents"},
                              {"1234", "mille deux cent trente quatre"},
                              {"80000", "quatre-vingt mille"},
                              {"101001", "cent un mille un"},
                              {"200000", "deux cent mille"},
                              {"1001000", "un million mille"},
                              {"2000000061", "deux milliards soixante et un"},
                          });
  CHECK(Words(kLcidBelgianFrench, "96") == "quatre-vingt seize");
}

TEST_CASE_FIXTURE(CWORDS, "numbers in English") {
  CheckWords(kLcidEnglish, {
                               {"15", "fifteen"},
                               {"20", "twenty"},
                               {"121", "one hundred twenty-one"},
                               {"1000", "one thousand"},
                               {"2000013", "two million thirteen"},
                               {"90000000410005", "ninety trillion four hundred ten thousand five"},
                           });
}

TEST_CASE_FIXTURE(CWORDS, "numbers in Dutch") {
  CheckWords(kLcidDutch, {
                             {"7", "zeven"},
                             {"21", "eenentwintig"},
                             {"83", "drieëntachtig"},
                             {"112", "honderdtwaalf"},
                             {"240", "tweehonderdveertig"},
                             {"1005", "duizend en vijf"},
                             {"21000", "eenentwintigduizend"},
                             {"1000000", "een miljoen"},
                             {"12030345678",
                              "twaalf miljard dertig miljoen driehonderdvijfenveertigduizend "
                              "zeshonderdachtenzeventig"},
                         });
}

TEST_CASE_FIXTURE(CWORDS, "numbers in Spanish") {
  CheckWords(kLcidSpanish, {
                               {"1", "un"},
                               {"01", "un"},
                               {"22", "veintidós"},
                               {"31", "treinta y uno"},
                               {"100", "cien"},
                               {"101", "ciento uno"},
                               {"1516", "mil quinientos dieciséis"},
                               {"100000", "cien mil"},
                               {"31000000", "treinta y un millones"},
                               {"2001000040", "dos millardos un millon cuarenta"},
                           });
}

TEST_CASE_FIXTURE(CWORDS, "numbers in Portuguese") {
  CheckWords(kLcidPortuguese, {
                                  {"1", "um"},
                                  {"100", "cem"},
                                  {"105", "cento e cinco"},
                                  {"123", "cento e vinte e três"},
                                  {"1234", "mil duzentos e trinta e quatro"},
                                  {"1000000", "um milhão"},
                                  {"2000000", "dois milhões"},
                                  {"3000000000", "três mil milhões"},
                                  {"2000000000000", "dois biliões"},
                              });
}

TEST_CASE_FIXTURE(CWORDS, "amounts join their two parts with the names of the currency") {
  CHECK(Amount(1234.5, 2, kEuro, kLcidFrench) ==
        "Mille deux cent trente quatre euros, cinquante cents");
  CHECK(Amount(12.05, 2, kPound, kLcidEnglish, '.') == "Twelve pounds. five pence");
  CHECK(Amount(22.22, 2, kEuro, kLcidDutch) == "Tweeëntwintig euros, tweeëntwintig cents");
  CHECK(Amount(2e6, 2, kEuro, kLcidSpanish) == "Dos millones de euros");
  CHECK(Amount(2e6 + 0.01, 2, kEuro, kLcidSpanish) == "Dos millones euros, un cents");
  CHECK(Amount(2.3, 2, kEuro, kLcidPortuguese) == "Dois euros, e trinta cents");
  CHECK(Amount(0.5, 2, kEuro, kLcidPortuguese) == "Cinquenta cents");
  CHECK(Amount(12.5, 2, kEuro, 1031) == " euros, cents");
}

TEST_CASE_FIXTURE(CWORDS, "amounts are rounded to their decimals and lose their sign") {
  CHECK(Amount(-11.999, 2, kEuro, kLcidFrench) == "Douze euros");
  CHECK(Amount(12.5, 2, kEuro, kLcidFrench, '\0') == "Treize euros");
  CHECK(Amount(12.5, 1, kEuro, kLcidFrench) == "Douze euros, cinquante cents");
  CHECK(Amount(12.5, 1, kNoCurrency, kLcidFrench) == "Douze, cinq");
  CHECK(Amount(12.5, 3, kNoCurrency, kLcidFrench) == "Douze, cinq cents");
  CHECK(Amount(20000000000.01, 2, kEuro, kLcidFrench) == "Vingt milliards euros, un cents");
  for (const double nothing : {0.0, 0.001, double{NAN}, double{INFINITY}}) {
    CHECK(Amount(nothing, 2, kEuro, kLcidFrench) == "");
  }
  // Zero within 1e-5 once rounded.
  CHECK(Amount(0.000005, 6, kNoCurrency, kLcidEnglish) == "");
  CHECK(Amount(0.00001, 5, kNoCurrency, kLcidFrench) == "");
  CHECK(Amount(0.000012, 5, kNoCurrency, kLcidFrench) == "");
  CHECK(Amount(0.000015, 5, kNoCurrency, kLcidFrench) == "Deux");
}

TEST_CASE_FIXTURE(CWORDS, "an amount that rounding cannot hold has no words") {
  // QzCore::kMaxRounded, 99999999999999.98, is the greatest amount written; the next double up,
  // 1e14, is beyond it.
  const double greatest = QzCore::kMaxRounded;
  const double beyond = std::nextafter(greatest, INFINITY);
  REQUIRE(beyond == 1e14);
  CHECK(Amount(-greatest, 2, kPound, kLcidEnglish, '.') ==
        "Ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million "
        "nine hundred ninety-nine thousand nine hundred ninety-nine pounds. ninety-eight pence");
  CHECK(Amount(greatest, 2, kPound, kLcidEnglish, '\0') == "One hundred trillion pounds");
  for (const WORD lcid :
       {kLcidFrench, kLcidBelgianFrench, kLcidEnglish, kLcidDutch, kLcidSpanish, kLcidPortuguese}) {
    CAPTURE(lcid);
    for (const char separator : {',', '\0'}) {
      CHECK(Amount(greatest, 2, kEuro, lcid, separator) != "");
      for (const double value : {beyond, 1e15, 1e20, DBL_MAX}) {
        CAPTURE(value);
        CHECK(Amount(value, 2, kEuro, lcid, separator) == "");
        CHECK(Amount(-value, 2, kNoCurrency, lcid, separator) == "");
      }
    }
  }
  CHECK(Masked("0/LV:FR", 1e15, kFormatAmount) == "");
  CHECK(Masked("0.00/LM:AN", -1e14, kFormatAmount) == "");
}

TEST_CASE_FIXTURE(CWORDS,
                  "a mask's directive chooses the language and the format id the currency") {
  CHECK(Masked("0.00/LV:FR", 21.5, kFormatAmount) == "Vingt et un. cinquante");
  CHECK(Masked("0,00/LM:AN", 2.5, kFormatLastCurrency) == "Two pounds, fifty pence");
  CHECK(Masked("0/LM:BEFL", 2.0, kFormatAmount) == "Twee euros");
  CHECK(Masked("0/LM:PO", 2.0, kFormatQuantity) == "Dois");
  CHECK(Masked("0/LV:ES", 400L, kFormatLong, 7) == "Cuatro");
  CHECK(Masked("0/LM", 2.0, kFormatAmount) == "Deux euros");

  SetDefaultCurrency(kPound);
  SetDefaultLcid(kLcidEnglish);
  CHECK(Masked("0/LM", 2.0, kFormatAmount) == "Two pounds");
  CHECK(Amount(2, 0, kNoCurrency, 0) == "Two");
  SetDefaultCurrency(kEuro);
  SetDefaultLcid(kLcidFrench);
}

TEST_CASE_FIXTURE(CWORDS, "a number or a part beyond the trillions has no words") {
  const std::string fifteenNines(15, '9');
  for (const WORD lcid : {kLcidFrench, kLcidEnglish, kLcidDutch, kLcidSpanish, kLcidPortuguese}) {
    CAPTURE(lcid);
    CHECK(Words(lcid, fifteenNines) != "");
    CHECK(Words(lcid, "000" + fifteenNines) == Words(lcid, fifteenNines));
    for (const std::string& digits :
         {"1" + std::string(15, '0'), "0001" + std::string(15, '0'), "1" + fifteenNines,
          std::string("123456789012345678"), "1" + std::string(20, '0'), std::string(100, '7')}) {
      CAPTURE(digits);
      CHECK(Words(lcid, digits) == "");
    }
    // The decimals make the fraction a number of as many digits: 5 and fifteen zeros here.
    CHECK(Amount(1.5, 15, kNoCurrency, lcid) != "");
    for (const short decimals : {16, 20, SHRT_MAX}) {
      CAPTURE(decimals);
      CHECK(Amount(1.5, decimals, kNoCurrency, lcid) == "");
      CHECK(Amount(QzCore::kMaxRounded, decimals, kEuro, lcid) == "");
      CHECK(Amount(0.5, decimals, kEuro, lcid) == "");
    }
  }
  CHECK(Amount(1.5, 15, kNoCurrency, kLcidEnglish) == "One, five hundred trillion");
  // Ten billion ten-quadrillionths: sixteen decimals, eleven of them significant. Beyond 15
  // decimals, a fraction has words while its leading zeros keep it to fifteen digits.
  const struct {
    double value;
    short decimals;
    const char* words;
  } fractions[] = {
      {1.000001, 16, "One, ten billion"},
      {1.05, 16, "One, five hundred trillion"},
      {1.15, 16, ""},
      {1.000001, 20, "One, one hundred trillion"},
      {1.00001, 20, ""},
      {1.000009, 21, ""},
  };
  for (const auto& c : fractions) {
    CAPTURE(c.value);
    CAPTURE(c.decimals);
    CHECK(Amount(c.value, c.decimals, kNoCurrency, kLcidEnglish) == c.words);
  }
  CHECK(Amount(2, 16, kEuro, kLcidEnglish) == "Two euros");

  CHECK(Masked("0.0000000000000000/LV:AN", 1.5, kFormatAmount) == "");
  CHECK(Masked("0.00000000000000000000/LM:FR", 1.5, kFormatAmount) == "");
  for (const WORD decimals : {0x7FFF, 0x8000, 0xFFFF}) {
    char output[kMaxWordsLength + 1] = "untouched";
    FormatAmountInWords(kFormatAmount, 1.5, decimals, ',', kDirectiveAmountInWords,
                        kLanguageEnglish, output, sizeof output);
    CHECK(std::string(output) == "");
  }
}

TEST_CASE_FIXTURE(CWORDS, "words stay inside their buffer") {
  // The longest words of fifteen digits, in the most verbose language, are whole.
  CHECK(Words(kLcidFrench, "494494494494494") ==
        "quatre cent quatre-vingt quatorze billions quatre cent quatre-vingt quatorze milliards "
        "quatre cent quatre-vingt quatorze millions quatre cent quatre-vingt quatorze mille "
        "quatre cent quatre-vingt quatorze");
  // Fifteen decimals after such an amount run past the end of the buffer, and are cut there.
  const double longest = 94494494494494.49;
  CHECK(Amount(longest, 15, kEuro, kLcidFrench).size() == kMaxWordsLength);
  for (const WORD lcid : {kLcidFrench, kLcidEnglish, kLcidDutch, kLcidSpanish, kLcidPortuguese}) {
    CHECK(Words(lcid, "12x") == "");
    CHECK(Amount(longest, 15, kEuro, lcid).size() <= kMaxWordsLength);
    CHECK(Amount(1e300, SHRT_MAX, kEuro, lcid).size() <= kMaxWordsLength);
  }
}

TEST_CASE_FIXTURE(CWORDS, "a word that covers two digits ends their group") {
  char output[kMaxWordsLength + 1] = "";
  short place = 2;
  CHECK_FALSE(HundredsToWordsFrench(output, "62", &place));
  CHECK(place == 2);
  AppendWord(output, 0, kFrenchConjunction);
  CHECK(HundredsToWordsFrench(output, "12", &place));
  CHECK(place == 0);
  CHECK(std::string(output) == "soixanteet douze");
}

TEST_CASE("without word lists only the names are written") {
  SetCurrencyNames(kEuro, "euros", "cents");
  CHECK(Amount(12, 2, kEuro, kLcidFrench) == " euros");
}

TEST_CASE("currency names are cut, kept when null, and empty for an unknown currency") {
  CURRENCYNAMES names;
  SetCurrencyNames(2, "a name that is much too long", "cents");
  SetCurrencyNames(2, nullptr, "centimes");
  GetCurrencyNames(2, names.Unit, names.SubUnit);
  CHECK(std::string(names.Unit) == "a name that is much t");
  CHECK(std::string(names.SubUnit) == "centimes");

  for (const short currency : {0, 41}) {
    SetCurrencyNames(currency, "a", "b");
    GetCurrencyNames(currency, names.Unit, names.SubUnit);
    CHECK(std::string(names.Unit) + names.SubUnit == "");
  }
}
