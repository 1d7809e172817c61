#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"
#include "utillib/validator/bank_accounts.h"
#include "utillib/validator/tax_numbers.h"

using namespace QzWUtil;

namespace {

using VALIDATOR = short (*)(std::string_view);

// Takes the bank, branch, account and key as one text, with '|' between them.
template <auto kValidate>
short InParts(std::string_view text) {
  std::string_view parts[4];
  for (auto& part : parts) {
    part = text.substr(0, text.find('|'));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
  }
  return kValidate(parts[0], parts[1], parts[2], parts[3]);
}

constexpr VALIDATOR kBelgian = InParts<ValidateBelgianAccount>;
constexpr VALIDATOR kRib = InParts<ValidateRibKey>;
constexpr VALIDATOR kCcc = InParts<ValidateCcc>;
constexpr VALIDATOR kNib = InParts<ValidateNib>;

struct IDENTIFIER {
  VALIDATOR validate;
  std::string text;
};

// The bank accounts are the examples of the IBAN registry.
const IDENTIFIER kPublished[] = {
    {ValidateSiret, "732829320"},
    {ValidateSiret, "73282932000074"},
    {ValidateBelgianVat, "BE 0403019261"},
    {ValidateSpanishNif, "12345678Z"},
    {ValidateSpanishNif, "54362315k"},
    {ValidateSpanishNif, "X2482300W"},
    {ValidateSpanishNif, "Y1234567X"},
    {ValidateSpanishNif, "z1234567r"},
    {ValidateSpanishNif, "A58818501"},
    {ValidateSpanishNif, "Q2826000H"},
    {ValidateIban, "GB29NWBK60161331926819"},
    {ValidateIban, "fr1420041010050500013m02606"},
    {ValidateIban, "MT84MALT011000012345MTLCAST001S"},
    {kBelgian, "539||0075470|34"},
    {kRib, "20041|01005|0500013M026|06"},
    {kCcc, "2100|0418|0200051332|45"},
    {kNib, "0002|0123|12345678901|54"},
};

}  // namespace

TEST_CASE("published identifiers are valid, and are not once a digit is mistyped") {
  for (const auto& c : kPublished) {
    CAPTURE(c.text);
    CHECK(c.validate(c.text) == 0);
    for (size_t i = 0; i < c.text.size(); ++i) {
      if (!QzCore::IsDigit(c.text[i])) continue;
      for (const char typo : {c.text[i] == '5' ? '8' : '5', '-', 'é'}) {
        const std::string mistyped = std::string(c.text).replace(i, 1, 1, typo);
        CAPTURE(mistyped);
        CHECK(c.validate(mistyped) == -1);
      }
    }
  }
}

TEST_CASE("the validators allow for optional numbers, padding and keys at their bounds") {
  const IDENTIFIER cases[] = {
      {ValidateSiret, "73282932000074x"},   {ValidateBelgianVat, ""},
      {ValidateBelgianVat, "0000009797"},   {ValidateSpanishNif, ""},
      {ValidateSpanishNif, "K1234567L"},    {kBelgian, " 539|unused|0075470|34 "},
      {kBelgian, "000||0000097|97"},        {kRib, "20041 | 1005|500013m026| 6"},
      {kRib, "00000|00000|00000000097|97"}, {kRib, "00000|00000|00000AIJRSZ|05"},
      {kCcc, "0000|0000|0000000002|01"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CHECK(c.validate(c.text) == 0);
  }
}

TEST_CASE("junk is invalid even when its key adds up") {
  const IDENTIFIER cases[] = {
      {ValidateSiret, ""},
      {ValidateSiret, "000000000000"},
      {ValidateBelgianVat, "0ABCDEFG97"},
      {ValidateBelgianVat, "BE"},
      {ValidateBelgianVat, "04030192610"},
      {ValidateSpanishNif, "1ABCDEFGR"},
      {ValidateSpanishNif, "X1ABCDEFR"},
      {ValidateSpanishNif, "00000000T"},
      {ValidateSpanishNif, "00000001r"},
      {ValidateSpanishNif, "99999999R"},
      {ValidateSpanishNif, "X0000000T"},
      {ValidateSpanishNif, "A5881850A"},
      {ValidateSpanishNif, "Q28260008"},
      {ValidateSpanishNif, "I1234567L"},
      {ValidateSpanishNif, "1234567L"},
      {ValidateIban, "!!00"},
      {ValidateIban, "F00"},
      {ValidateIban, "GB00 NWBK"},
      {kBelgian, "+539||0075470|34"},
      {kBelgian, "539||0075470|34x"},
      {kRib, "abc|00000|00000000097|97"},
      {kRib, "00000|00000|00000000097|00"},
      {kCcc, "21x0|0418|0200051332|45"},
      {kCcc, "2100|0418|90200051332|45"},
      {kCcc, "2100|0418|0200051332|450"},
      {kNib, "x002|0123|12345678901|54"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.text);
    CHECK(c.validate(c.text) == -1);
  }
}

TEST_CASE("keys and control characters are computed") {
  const CFENCEDBUFFER key(3);
  GetIbanKey("BE??539007547034", key.Get());
  CHECK(key.Text() == "68");
  GetIbanKey("BE68", key.Get());
  CHECK(key.Text() == "00");
  GetCccKey("2100", "0418", "9990200051332", key.Get());
  CHECK(key.Text() == "45");
  GetNibKey("0002", "0123", "12345678901999", key.Get());
  CHECK(key.Text() == "54");

  CHECK(GetNifLetter("12345678-9") == 'Z');
  CHECK(GetCifControl("58818501", false) == '1');
  CHECK(GetCifControl("0000000", true) == 'J');
}

TEST_CASE("in a key, any character counts for its distance from '0'") {
  const CFENCEDBUFFER key(3);
  GetCccKey("", "", "A", key.Get());  // 17 x 6 = 9 x 11 + 3
  CHECK(key.Text() == "08");
  GetNibKey("A", "", "", key.Get());  // 17 x 73 = 12 x 97 + 77
  CHECK(key.Text() == "21");
  CHECK(GetCifControl("zB00000", false) == '9');  // 2 x 74 = 148, and 1 + 4 + 8 + 18 = 31
  CHECK(QzCore::IsDigit(GetCifControl("  -  - ", false)));
}
