/*
 * Codes and decodes percent escapes, and swaps separators between URLs and paths. Both encoders
 * share Encode and differ only in the function that appends unreserved characters. The UTF-8
 * functions add a character conversion to the byte-wise work.
 */
#include "corelib/text/url_coding.h"

#include <algorithm>
#include <utility>

#include "corelib/text/hex.h"
#include "corelib/text/utf8.h"

namespace QzCore {

namespace {

using namespace std::string_view_literals;

constexpr char kEscape = '%';
// The sv suffix takes the length from the literal, so the NUL among the control characters belongs
// to the set instead of ending it.
constexpr auto kReserved =
    ":@/;?&={}|\\^~[]` #<>%+\""
    "\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
    "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F\x7F"sv;

// Each separator of a URL stands where its counterpart of a path does.
constexpr auto kUrlSeparators = "/|"sv;
constexpr auto kPathSeparators = "\\:"sv;

const char* Encode(std::string& text, std::string_view set, const char* begin, const char* end,
                   void (*appendOther)(std::string&, char)) {
  for (; begin < end; ++begin) {
    if (*begin == kEscape || set.find(*begin) != set.npos) {
      AppendPercentEscape(text, begin);
    } else {
      appendOther(text, *begin);
    }
  }
  return begin;
}

void AppendAsItIs(std::string& text, char c) { text += c; }

// Converts one character on its own. A single byte goes in unescaped; in Windows-1252, 0xE9
// becomes the bytes C3 A9 and so "%C3%A9".
void AppendAsUtf8(std::string& text, char c) {
  std::string utf8;
  AnsiToUtf8(utf8, &c, 1);
  if (utf8.size() == 1) {
    text += utf8;
  } else {
    for (const char& byte : utf8) AppendPercentEscape(text, &byte);
  }
}

// Pairs `from` and `to` by index, so `to` must be at least as long. One pass per pair turns
// "C|/dir" into "C|\dir", then "C:\dir".
std::string WithSeparators(std::string text, std::string_view from, std::string_view to) {
  for (size_t i = 0; i < from.size(); ++i) std::ranges::replace(text, from[i], to[i]);
  return text;
}

}  // namespace

const char* ReadPercentEscape(std::string& text, const char* begin, const char* end) {
  // substr stops at the end of the range, so the returned position never passes `end`.
  const auto digits = std::string_view(begin, end).substr(0, 2);
  text += static_cast<char>(HexPairToByte(digits));
  return begin + digits.size();
}

const char* AppendPercentEscape(std::string& text, const char* byte) {
  text += kEscape;
  AppendHex(text, byte, 1);
  return byte + 1;
}

const char* UrlDecode(std::string& text, const char* begin, const char* end) {
  while (begin < end) {
    const char c = *begin++;
    if (c == kEscape) {
      begin = ReadPercentEscape(text, begin, end);
    } else {
      text += c;
    }
  }
  return begin;
}

const char* UrlDecodeUtf8(std::string& text, const char* begin, const char* end) {
  // A character may span several escapes, so all bytes are gathered before they are read as UTF-8:
  // "%C3%A9" is one character.
  std::string utf8;
  const char* const stop = UrlDecode(utf8, begin, end);
  Utf8ToAnsi(text, utf8.data(), utf8.data() + utf8.size());
  return stop;
}

const char* UrlEncodeSet(std::string& text, std::string_view set, const char* begin,
                         const char* end) {
  return Encode(text, set, begin, end, AppendAsItIs);
}

const char* UrlEncodeUtf8Set(std::string& text, std::string_view set, const char* begin,
                             const char* end) {
  return Encode(text, set, begin, end, AppendAsUtf8);
}

const char* UrlEncodeUtf8(std::string& text, const char* begin, const char* end) {
  return UrlEncodeUtf8Set(text, kReserved, begin, end);
}

void UrlEncodeString(std::string& text, std::string_view source) {
  // `source` may view `text`, so nothing is written there until the reading is done.
  std::string encoded;
  UrlEncodeUtf8(encoded, source.data(), source.data() + source.size());
  text = std::move(encoded);
}

const char* UrlToPath(std::string& text, const char* begin, const char* end) {
  // The range is copied into a temporary first, which lets it lie in `text`.
  text = WithSeparators({begin, end}, kUrlSeparators, kPathSeparators);
  return end;
}

const char* PathToUrl(std::string& text, const char* begin, const char* end) {
  text = WithSeparators({begin, end}, kPathSeparators, kUrlSeparators);
  return end;
}

}  // namespace QzCore
