// Percent coding, and the separators of file URLs. A function that takes a range returns where it
// stopped reading. Unless said otherwise it appends to `text`, in which the range must not lie.
#pragma once

#include <string>
#include <string_view>

namespace QzCore {

// Appends the byte of an escape whose '%' was just read, from at most two characters (see
// HexPairToByte). So an escape that is cut short still gives a byte, 0 when nothing is left of it.
const char* ReadPercentEscape(std::string& text, const char* begin, const char* end);
// Appends the escape of one byte, and returns the position after it.
const char* AppendPercentEscape(std::string& text, const char* byte);

// A '+' stays a '+'.
const char* UrlDecode(std::string& text, const char* begin, const char* end);
// Reads the decoded bytes as UTF-8, and appends them as ANSI.
const char* UrlDecodeUtf8(std::string& text, const char* begin, const char* end);

// Escapes '%' and the characters of `set`.
const char* UrlEncodeSet(std::string& text, std::string_view set, const char* begin,
                         const char* end);
// The same; other characters beyond ASCII become the escapes of their UTF-8 bytes.
const char* UrlEncodeUtf8Set(std::string& text, std::string_view set, const char* begin,
                             const char* end);
// The set is the control characters, the blank and :@/;?&={}|\^~[]`#<>+"
// So "a b/\xE9" gives "a%20b%2F%C3%A9".
const char* UrlEncodeUtf8(std::string& text, const char* begin, const char* end);
// Replaces `text` with UrlEncodeUtf8 of `source`, which may be `text` itself.
void UrlEncodeString(std::string& text, std::string_view source);

// Replace `text`, in which the range may lie: "C|/dir" is the URL form of "C:\dir".
const char* UrlToPath(std::string& text, const char* begin, const char* end);
const char* PathToUrl(std::string& text, const char* begin, const char* end);

}  // namespace QzCore
