#include <sstream>

#include "corelib/failure/raise.h"
#include "corelib/parsing/key_parser.h"
#include "corelib/text/base64.h"
#include "corelib/text/bounded_copy.h"
#include "corelib/text/doubles.h"
#include "corelib/text/format_string.h"
#include "corelib/text/four_char_code.h"
#include "corelib/text/hex.h"
#include "corelib/text/length_prefixed.h"
#include "corelib/text/mac_text.h"
#include "corelib/text/oem_text.h"
#include "corelib/text/strings.h"
#include "corelib/text/url_coding.h"
#include "corelib/text/utf16.h"
#include "corelib/text/utf8.h"
#include "corelib/time/clock_text.h"
#include "corelib/time/date_time.h"
#include "corelib/time/text_fields.h"
#include "corelib/value/value.h"
#include "tests/sweep/sweep.h"

#include <oleauto.h>

using namespace QzCore;

namespace {

DATEFORMAT AnyDateFormat(CINPUT& in) {
  return {static_cast<DATEORDER>(in.Around(0, 2)), "\0-/1T\xE9"[in.Between(0, 5)],
          static_cast<DWORD>(in.Around(2, 4))};
}

// As many characters as its first byte says.
char* LengthPrefixed(CINPUT& in) { return in.Filled(static_cast<BYTE>(*in.Filled(1)) + 1); }

BYTE* AsBytes(char* text) { return reinterpret_cast<BYTE*>(text); }

void ReadAllTokens(CKEYLEXER&& lexer) {
  while (lexer.NextToken() >= 0) lexer.GetIdentifier();
  lexer.GetText();
}

VARIANT AnsiVariant(CINPUT& in) {
  VARIANT variant{};
  variant.vt = VT_LPSTR;
  variant.byref = in.Text;
  return variant;
}

// Its bytes need not be whole characters, nor well-formed ones.
bool ReadWideVariant(CINPUT& in) {
  VARIANT variant{};
  variant.vt = VT_BSTR;
  variant.bstrVal = SysAllocStringByteLen(in.Begin, in.View.size());
  const bool same = CVALUE(variant) == variant;
  VariantClear(&variant);
  return same;
}

}  // namespace

TEST_CASE("dates and times") {
  CINPUT in({"01022005", "010205", "1/2/2005", "29/02/04 x", "31-12-9999", "2005-02-01", "20050201",
             "2005-02-01T23:59:59.123+01:30", "9999-12-31T99:99:99-99:99", "19700101T000000Z",
             "10:75:00", "235959", "101500-0130", "32767:99:99", " -12"});
  SWEEP(CDATE().Parse(in.TextOrNull()));
  SWEEP(CDATE().ParseIso(in.TextOrNull()));
  SWEEP(CDATE().ParseDDMMYYYY(in.TextOrNull()));
  SWEEP(CDATE().ParseDDMMYY(in.TextOrNull()));
  SWEEP(CDATE().ParseFormat(in.TextOrNull(), AnyDateFormat(in)));
  SWEEP(CDATE().ParseFormatWithTime(in.TextOrNull(), AnyDateFormat(in)));
  SWEEP(CDATE::FromText(in.TextOrNull()));
  SWEEP(CDATE::IsDateText(in.TextOrNull()));
  SWEEP(CDATE::IsIsoText(in.TextOrNull()));
  SWEEP(CDATE::IsDDMMYYYYText(in.TextOrNull()));
  SWEEP(CDATE::IsDDMMYYText(in.TextOrNull()));
  SWEEP(CDATE(in.Short(), in.Short(), in.Short()).Format(AnyDateFormat(in)));
  SWEEP(CTIME().Parse(in.TextOrNull()));
  SWEEP(CTIME().ParseIso(in.TextOrNull()));
  SWEEP(CTIME::FromText(in.TextOrNull()));
  SWEEP(CTIME::IsTimeText(in.TextOrNull()));
  SWEEP(CTIME(in.Short(), in.Short(), in.Short()).Format());
  SWEEP(CTIMESPAN().Parse(in.TextOrNull()));
  SWEEP(CTIMESPAN::FromText(in.TextOrNull()));
  SWEEP(CTIMESPAN::IsTimeSpanText(in.TextOrNull()));
  SWEEP(CTIMESPAN(in.Long()).Format());
  SWEEP(CDATETIME().Parse(in.TextOrNull()));
  SWEEP(CDATETIME::FromText(in.TextOrNull()).ToIsoText());
  SWEEP(CDATETIME(in.Short(), in.Short(), in.Short(), in.Short(), in.Short(), 0).ToIsoText());
  SWEEP(ReadClockTime(in.View));
  SWEEP(ReadIsoTime(in.View));
  SWEEP(ReadDigits(in.View));
  SWEEP(ReadLooseNumber(in.View.substr(0, 4)));
  SWEEP(IsAllDigits(in.View));
  SWEEP(CutAt(in.View, in.Char()));
}

TEST_CASE("key paths") {
  CINPUT in({"X.Y[2].Z", " %a_1 [ 4294967296 ]\t. b", "A[1][2]", "A..B"});
  SWEEP(ReadAllTokens(CKEYLEXER(in.View)));
  SWEEP(ReadAllTokens(CKEYLEXER(in.Begin, in.End)));
  SWEEP(CKEYPARSER(in.View).Parse());
  SWEEP(CKEYPARSER(in.Begin, in.End).Parse());
}

TEST_CASE("text codings") {
  CINPUT in({"TWFu", "TWE=", "TQ==\r\n", "a%20b%2F%C3%A9+%", "C|/dir/é", "C:\\dir\\€", "fF",
             "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xED\xA0\x80"});
  const auto shortLength = [&] { return std::min<short>(in.Count, 2048); };
  const auto bytes = [&] { return in.Filled(std::max<short>(shortLength(), 0)); };
  const auto out = [text = std::make_shared<std::string>()]() -> auto& { return *text = "x"; };
  SWEEP(Base64Encode(out(), bytes(), shortLength()));
  SWEEP(Base64Decode(in.Out(Base64DecodedLength(in.Begin, in.End) + 1), in.Begin, in.End));
  SWEEP(AppendHex(out(), bytes(), shortLength()));
  SWEEP(FormatHex(in.Out(in.Count > 0 ? 2 * shortLength() + 1 : 0), bytes(), shortLength()));
  SWEEP(HexPairToByte(in.View));
  SWEEP(FourCharCodeToText(in.Out(5), FourCharCodeFromText(in.Filled(4))));
  SWEEP(ReadPercentEscape(out(), in.Begin, in.End));
  SWEEP(AppendPercentEscape(out(), in.Filled(1)));
  SWEEP(UrlDecode(out(), in.Begin, in.End));
  SWEEP(UrlDecodeUtf8(out(), in.Begin, in.End));
  SWEEP(UrlEncodeSet(out(), in.OtherView(), in.Begin, in.End));
  SWEEP(UrlEncodeUtf8Set(out(), in.OtherView(), in.Begin, in.End));
  SWEEP(UrlEncodeUtf8(out(), in.Begin, in.End));
  SWEEP(UrlEncodeString(out(), in.View));
  SWEEP(UrlToPath(out(), in.Begin, in.End));
  SWEEP(PathToUrl(out(), in.Begin, in.End));
  SWEEP(Utf8ToAnsi(out(), in.Begin, in.End));
  SWEEP(AnsiToUtf8(out(), bytes(), shortLength()));
  SWEEP(FromUtf16(ToUtf16(in.View, in.Flag() ? CP_UTF8 : CP_ACP), in.Flag() ? CP_UTF8 : CP_ACP));
  SWEEP(FormatString(out(), "%s%*ld", in.Text, in.Count, in.Long()));
}

TEST_CASE("character sets, case and blanks") {
  CINPUT in({"  Élève à Šárka  ", "\x05hello", " "}, 100);
  const auto prefixed = [&] { return AsBytes(LengthPrefixed(in)); };
  SWEEP(MakeLengthPrefixed(in.Bytes, in.Count));
  SWEEP(MakeNulTerminated(prefixed(), in.Count));
  for (auto* convert : {MacToAnsiString, MacToOemString, AnsiToMacString, OemToMacString}) {
    SWEEP(convert(in.Bytes, in.Count));
  }
  for (auto* toPrefixed :
       {MacToAnsiPrefixed, MacToOemPrefixed, AnsiToMacPrefixed, OemToMacPrefixed}) {
    SWEEP(toPrefixed(in.Bytes, in.Count));
  }
  for (auto* fromPrefixed :
       {MacToAnsiPrefixedInPlace, MacToOemPrefixedInPlace, AnsiToMacPrefixedInPlace,
        OemToMacPrefixedInPlace, MacPrefixedToAnsiText, MacPrefixedToOemText, AnsiPrefixedToMacText,
        OemPrefixedToMacText}) {
    SWEEP(fromPrefixed(prefixed(), in.Count));
  }
  SWEEP(MacCharsToAnsi(in.Bytes));
  SWEEP(AnsiCharsToMac(in.Bytes));
  SWEEP(OemToAnsiInPlace(in.Text));
  SWEEP(AnsiToOemInPlace(in.Text));
  SWEEP(OemCharsToAnsi(in.Text));
  SWEEP(AnsiCharsToOem(in.Text));
  SWEEP(OemToAnsiChar(in.Filled(1)));
  SWEEP(AnsiToOemChar(in.Filled(1)));
  SWEEP(AnsiToOemPrefixed(in.Text, in.Count));
  SWEEP(OemPrefixedToAnsi(LengthPrefixed(in), in.Count));
  SWEEP(StrLowerAscii(in.Text));
  SWEEP(StrUpperAscii(in.Text));
  SWEEP(StripAccents(in.Text));
  SWEEP(ToPlainUpper(in.Text));
  SWEEP(TrimLeft(in.Text));
  SWEEP(TrimRight(in.Text));
  SWEEP(Trim(in.Text));
  SWEEP(CompareNoCase(in.View, in.OtherView()));
}

TEST_CASE("doubles, values and failures") {
  CINPUT in({"-1234.5", " 1,5e308", "0x1p-1074", "nan", "texte accentué"});
  SWEEP(LocalePointToDot(in.Text));
  SWEEP(DotToLocalePoint(in.Text));
  SWEEP(ParseDoubleInvariant(in.View));
  SWEEP(FormatDoubleInvariant(in.Double(), in.Out(318)));
  SWEEP(FormatDoubleInvariant(RoundDecimals(in.Double(), in.Count), in.Out(24)));
  SWEEP((CVALUE(in.TextOrNull()) = in.OtherText()) == in.TextOrNull());
  SWEEP(CVALUE(AnsiVariant(in)) == AnsiVariant(in));
  SWEEP(ReadWideVariant(in));
  SWEEP((std::ostringstream() << CVALUE(in.Text)).str());
  SWEEP(RaiseWithText(in.Count, in.TextOrNull()));
  SWEEP(RaiseWithTextParam(in.Count, in.Short(), in.TextOrNull()));
}
