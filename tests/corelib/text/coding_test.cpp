/*
 * Checks the text codings: base64, hexadecimal, percent escapes, path separators, UTF-8 and
 * four-character codes. Inputs to range functions are copied into a fenced buffer without a
 * terminator, and the function must return the end of that range. Output strings often start with
 * a marker such as ">", which shows whether a function appends to its target or replaces it.
 */
#include "corelib/text/base64.h"
#include "corelib/text/four_char_code.h"
#include "corelib/text/hex.h"
#include "corelib/text/url_coding.h"
#include "corelib/text/utf8.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace std::string_literals;

namespace {

// What a function of a range makes of `start`. The range is not terminated.
template <class FUNCTION>
std::string Applied(const FUNCTION& function, const std::string& input, std::string start = "") {
  const CFENCEDBUFFER range(input.size());
  // copy returns the number of characters copied, which makes this the end of the range.
  const char* const end = range.Get() + input.copy(range.Get(), input.size());
  CHECK((function(start, range.Get(), end) == end));
  return start;
}

std::string Base64Decoded(const std::string& text) {
  const char* const end = text.data() + text.size();
  const long length = Base64DecodedLength(text.data(), end);
  // The extra byte is for the NUL that the decoder writes after the data.
  const CFENCEDBUFFER bytes(length + 1);
  CHECK(Base64Decode(bytes.Get(), text.data(), end) == length);
  CHECK(bytes.Get()[length] == '\0');
  return std::string(bytes.Get(), length);
}

}  // namespace

TEST_CASE("base64 gives the vectors of RFC 4648, and reads them back") {
  const struct {
    std::string bytes, encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\x14\xFB\x9C\x03\xD9\x7E", "FPucA9l+"},
      {"\0\xFF\xFF"s, "AP//"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.encoded);
    std::string text = ">";
    CHECK(Base64Encode(text, c.bytes.data(), c.bytes.size()) == c.encoded.size() + 1);
    CHECK(text == ">" + c.encoded);
    // The length is one more than the encoded characters, so "f" gives 5 and no bytes give 1.
    CHECK(Base64EncodedLength(c.bytes.size()) == c.encoded.size() + 1);
    CHECK(Base64Decoded(c.encoded) == c.bytes);
  }
}

TEST_CASE("base64 decoding needs no padding, and stops outside the alphabet") {
  CHECK(Base64Decoded("Zg") == "f");
  // The fifth character carries six bits, too few for another byte, and is dropped.
  CHECK(Base64Decoded("Zm9vY") == "foo");
  CHECK(Base64Decoded("Zm8=Zm8=") == "fo");
  CHECK(Base64Decoded("Zm9véZm9v") == "foo");
}

TEST_CASE("bytes are written in hexadecimal capitals, and read in either case") {
  const CFENCEDBUFFER buffer(5);
  CHECK(FormatHex(buffer.Get(), "\x0A\xFF", 2) == 2);
  CHECK(FormatHex(buffer.Get(), "", 0) == 0);
  // A count of zero or less writes nothing, so the digits of the first call are still there below.
  CHECK(FormatHex(buffer.Get(), "", -1) == 0);
  CHECK(buffer.Text() == "0AFF");

  CHECK(HexPairToByte("fF0") == 255);
  CHECK(HexPairToByte("7") == 7);
  CHECK(HexPairToByte("") == 0);
  // The g counts as 16, the value after f, which makes 16 + 16 = 32.
  CHECK(HexPairToByte("1g") == 32);
}

TEST_CASE("percent decoding takes cut escapes, and leaves a plus sign") {
  CHECK(Applied(UrlDecode, "a%20b%2", ">") == ">a b\x02");
  CHECK(Applied(UrlDecode, "100%") == "100\0"s);
  // Decoding goes over the text once: "%25" becomes a percent sign, and the "41" behind it stays
  // as it is.
  CHECK(Applied(UrlDecode, "a+b%2541") == "a+b%41");
  CHECK(Applied(UrlDecodeUtf8, "%c3%a9%20%E2%82%AC", "é") == "éé €");
}

TEST_CASE("percent encoding escapes the set, and nothing unsafe passes the standard one") {
  CHECK(Applied(UrlEncodeUtf8, "a b/é-_.", ">") == ">a%20b%2F%C3%A9-_.");
  CHECK(Applied(UrlEncodeUtf8, "\r\n\"\0\x1F\x7F"s) == "%0D%0A%22%00%1F%7F");
  // The 22 characters are escaped to three characters each.
  CHECK(Applied(UrlEncodeUtf8, ":@/;?&={}|\\^~[]` #<>%+").size() == 3 * 22);

  const auto withSet = [](auto* encode, const char* set) {
    // Binds the set, which gives Applied a function of a text and a range.
    return [=](std::string& text, auto... range) { return encode(text, set, range...); };
  };
  CHECK(Applied(withSet(UrlEncodeSet, "/"), "é/ %") == "é%2F %25");
  // A character in the set is escaped as its ANSI byte, E9; one outside it is turned into UTF-8
  // first. The percent sign is escaped although neither set names it.
  CHECK(Applied(withSet(UrlEncodeUtf8Set, "é"), "éè %") == "%E9%C3%A8 %25");

  std::string text = "5 €";
  // Source and target are the same string, so the result may not overwrite what is still to be
  // read.
  UrlEncodeString(text, text);
  CHECK(text == "5%20%E2%82%AC");
}

TEST_CASE("paths and URLs exchange their separators") {
  CHECK(Applied(PathToUrl, "C:\\a b\\c", "old") == "C|/a b/c");
  CHECK(Applied(UrlToPath, "C|/a b/c", "old") == "C:\\a b\\c");
}

TEST_CASE("texts of any length convert to UTF-8 and back") {
  // The euro sign takes three bytes in UTF-8, so 85 and 86 characters give 255 and 258 bytes, on
  // either side of 256. 32767 is the greatest short.
  for (const short length : {0, 1, 85, 86, 255, 256, 32767}) {
    CAPTURE(length);
    const std::string ansi(length, '€');
    std::string expected;
    for (short i = 0; i < length; ++i) expected += "\xE2\x82\xAC";

    std::string utf8 = ">";
    CHECK(AnsiToUtf8(utf8, ansi.data(), length) - ansi.data() == length);
    CHECK(utf8 == ">" + expected);
    CHECK(Applied(Utf8ToAnsi, expected, ">") == ">" + ansi);
  }
  // A whole character that ANSI lacks gives one question mark, and so does a sequence cut off at
  // the end.
  CHECK(Applied(Utf8ToAnsi, "a\0\xE4\xB8\xADz\xC3"s) == "a\0?z?"s);
}

TEST_CASE("a four-character code has its first character on top") {
  // The last byte is above 127; if its sign were extended, it would spoil the three bytes above
  // it.
  CHECK(FourCharCodeFromText("ABCé") == 0x414243E9);
  const CFENCEDBUFFER buffer(5);
  FourCharCodeToText(buffer.Get(), 0x414243E9);
  CHECK(buffer.Text() == "ABCé");
}
