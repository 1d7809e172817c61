#include "utillib/resources/error_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/text/bounded_copy.h"
#include "corelib/text/characters.h"
#include "utillib/resources/resource_bytes.h"
#include "utillib/resources/resource_strings.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

#pragma pack(push, 1)
struct RECORD {
  short LowestCode;
  short HighestCode;
  short StringId;
  DWORD Value;
};
#pragma pack(pop)
static_assert(sizeof(RECORD) == 10);

constexpr short kSystemMessageId = -1;

// LoadResString may put its NUL after this many characters.
constexpr DWORD kMaxWorkingText = 1024;
using TEXTBUFFER = std::array<char, kMaxWorkingText + 1>;
using MESSAGE = std::array<char, kMaxErrorText + 1>;

// Raises when there is no record with a text, or a table of the chain is missing.
RECORD FindRecord(HMODULE module, short code, WORD tableId) {
  std::set<WORD> visited;
  do {
    visited.insert(tableId);
    std::string_view table = GetResourceBytes(module, RT_RCDATA, tableId);
    if (!TakeField(table, tableId)) break;

    RECORD record;
    while (TakeField(table, record) && record.LowestCode != 0 && record.HighestCode != 0) {
      const bool holdsCode = record.LowestCode <= code && code <= record.HighestCode;
      if (holdsCode && record.StringId != 0) return record;
    }
  } while (tableId != 0 && !visited.contains(tableId));
  Raise(kErrorUnspecified);
}

bool LoadSystemMessage(short code, MESSAGE& message) {
  const DWORD error = SystemErrorToCode(0) - code;
  return FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                        0, message.data(), kMaxErrorText + 1, nullptr) != 0;
}

// wvsprintfA promises to write at most 1024 bytes, NUL included. Wine's breaks the promise by two
// bytes when a '#' prefix meets the end, and its count of the room left then wraps, so that the
// rest of its format is written without limit. So the formatter is only ever given one conversion
// that we have read ourselves, without '#', into a room of its own with slack, and never the text
// around it. The prefix is put in here, before the formatter's text.
constexpr size_t kFormatterLimit = 1024;
constexpr size_t kFormatterSlack = 32;
constexpr size_t kPrefixLength = 2;  // "0x"
using SCRATCH = std::array<char, kPrefixLength + kFormatterLimit + kFormatterSlack>;

constexpr std::string_view kTypes = "cCdisSupxX";
constexpr std::string_view kPrefixedTypes = "xXp";
constexpr std::string_view kSizes[] = {"I64", "I32", "I", "l", "h", "w"};
// The platform writes a pointer as this many hexadecimal digits, whatever width and size the
// conversion gives; only its precision counts.
constexpr size_t kPointerDigits = 2 * sizeof(const void*);

bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// One conversion, read as the header says.
struct CONVERSION {
  bool LeftAlign = false;
  bool Prefix = false;
  bool ZeroPad = false;
  size_t Width = 0;
  bool HasPrecision = false;
  size_t Precision = 0;
  std::string_view Size;
  char Type = '\0';
  size_t Length = 0;  // in the format, '%' included

  bool TakesWideNumber() const { return Size == "I64" && IsOneOf(Type, "diuxX"); }
  bool IsPrefixed() const { return Prefix && IsOneOf(Type, kPrefixedTypes); }
};

// A width or a precision. No field is wider than the text, so larger ones stop there.
size_t ReadCount(std::string_view format, size_t& at) {
  size_t count = 0;
  for (; at < format.size() && IsDigit(format[at]); ++at) {
    count = std::min<size_t>(count * 10 + DigitValue(format[at]), kMaxErrorText);
  }
  return count;
}

// `format` starts with '%'. Nothing when it does not start a conversion.
std::optional<CONVERSION> ReadConversion(std::string_view format) {
  CONVERSION conversion;
  size_t at = 1;
  const auto take = [&](char c) {
    const bool found = at < format.size() && format[at] == c;
    at += found;
    return found;
  };
  conversion.LeftAlign = take('-');
  conversion.Prefix = take('#');
  conversion.ZeroPad = take('0');
  conversion.Width = ReadCount(format, at);
  conversion.HasPrecision = take('.');
  if (conversion.HasPrecision) conversion.Precision = ReadCount(format, at);
  for (const std::string_view size : kSizes) {
    if (format.substr(at).starts_with(size)) {
      conversion.Size = size;
      at += size.size();
      break;
    }
  }
  if (at == format.size() || !IsOneOf(format[at], kTypes)) return std::nullopt;
  conversion.Type = format[at];
  conversion.Length = at + 1;
  return conversion;
}

// What the platform's formatter is given for one conversion: no '#', a pointer as the hexadecimal
// number that the platform makes of it, and no width or precision beyond `room`, the pointer's
// width too. So the formatter itself never runs out of room.
using SINGLEFORMAT = std::array<char, 24>;
SINGLEFORMAT SingleFormat(const CONVERSION& conversion, size_t room) {
  const bool pointer = conversion.Type == 'p';
  SINGLEFORMAT single{};
  char* at = single.data();
  char* const end = single.data() + single.size() - 1;
  const auto put = [&](std::string_view piece) { at = std::copy(piece.begin(), piece.end(), at); };
  const auto putCount = [&](size_t count) {
    at = std::to_chars(at, end, std::min(count, room)).ptr;
  };
  const size_t width = pointer ? kPointerDigits : conversion.Width;
  put("%");
  if (conversion.LeftAlign) put("-");
  if (conversion.ZeroPad || pointer) put("0");
  if (width != 0) putCount(width);
  if (conversion.HasPrecision) {
    put(".");
    putCount(conversion.Precision);
  }
  if (!pointer) put(conversion.Size);
  put(pointer ? "X" : std::string_view(&conversion.Type, 1));
  return single;
}

// A wide number takes the room of two ints; a text, a pointer, a character or another number that
// of one.
static_assert(sizeof(const void*) == sizeof(int) && sizeof(long long) == 2 * sizeof(int));
void SkipArgument(const CONVERSION& conversion, va_list& arguments) {
  const int ints = conversion.TakesWideNumber() ? 2 : 1;
  for (int i = 0; i < ints; ++i) va_arg(arguments, int);
}

// At most `room` characters of the conversion, up to the first NUL that the formatter writes (a
// character argument of 0 adds nothing). Takes its argument off `arguments`.
std::string_view FormatConversion(const CONVERSION& conversion, size_t room, va_list& arguments,
                                  SCRATCH& scratch) {
  const SINGLEFORMAT single = SingleFormat(conversion, room);
  char* const formatted = scratch.data() + kPrefixLength;
  va_list argument;
  va_copy(argument, arguments);
  formatted[0] = '\0';
  wvsprintfA(formatted, single.data(), argument);
  va_end(argument);
  SkipArgument(conversion, arguments);
  std::string_view field(formatted, strnlen(formatted, kFormatterLimit));
  // The prefix goes after the blanks that pad the field on its left, when a digit fits after it.
  // Wine, with '#' and too little room, counts the prefix that it leaves out: it drops zeros, and
  // with a short number copies the NUL after its digits into the text. Here the zeros stay.
  const size_t blanks = std::min(field.find_first_not_of(' '), field.size());
  if (conversion.IsPrefixed() && blanks + kPrefixLength < room) {
    char* const start = std::copy_n(formatted, blanks, scratch.data());
    start[0] = '0';
    start[1] = conversion.Type == 'x' ? 'x' : 'X';
    field = {scratch.data(), field.size() + kPrefixLength};
  }
  return field.substr(0, room);
}

// `format` with the caller's arguments, as the header says, into `text`. Nothing is allocated: a
// fault in the formatter leaves this function without running destructors.
void FormatText(std::string_view format, va_list arguments, MESSAGE& text) {
  SCRATCH scratch;
  va_list rest;
  va_copy(rest, arguments);
  size_t length = 0;
  const auto append = [&](std::string_view piece) {
    length += piece.copy(text.data() + length, kMaxErrorText - length);
  };
  while (!format.empty() && length < kMaxErrorText) {
    const size_t percent = std::min(format.find('%'), format.size());
    append(format.substr(0, percent));
    format.remove_prefix(percent);
    if (format.empty()) break;
    const std::optional<CONVERSION> conversion = ReadConversion(format);
    if (!conversion) {  // "%%", or a '%' that starts no conversion
      append("%");
      format.remove_prefix(format.starts_with("%%") ? 2 : 1);
      continue;
    }
    append(FormatConversion(*conversion, kMaxErrorText - length, rest, scratch));
    format.remove_prefix(conversion->Length);
  }
  va_end(rest);
  text[length] = '\0';
}

std::string LoadFormat(HMODULE module, WORD stringId, short code) {
  TEXTBUFFER loaded{};
  LoadResString(module, stringId, loaded.data(), kMaxWorkingText);
  std::string format = loaded.data();
  const size_t caret = format.find('^');
  if (caret != std::string::npos && ToUpperAscii(format[caret + 1]) == 'C') {
    format.replace(caret, 2, std::to_string(code));
  }
  return format;
}

TEXTBUFFER TextOfCode(HMODULE module, WORD code, UINT tableId, va_list arguments) {
  TEXTBUFFER text;
  GetErrorText(module, static_cast<short>(code), LOWORD(tableId), arguments, text.data(), nullptr);
  return text;
}

}  // namespace

short GetErrorText(HMODULE module, short code, WORD tableId, va_list arguments, char* text,
                   DWORD* value) {
  std::string format;
  MESSAGE message{};
  const FAILINFO failure = Guard([&] {
    if (code == 0 || code == kErrorUnspecified) Raise(kErrorUnspecified);
    const RECORD record = FindRecord(module, code, tableId);
    if (value) *value = record.Value;
    if (record.StringId == kSystemMessageId && LoadSystemMessage(code, message)) return;
    format = LoadFormat(module, static_cast<WORD>(record.StringId), code);
    FormatText(format, arguments, message);
  });
  const std::string_view found(message.data(), strnlen(message.data(), kMaxErrorText));
  CopyBounded(text, kMaxErrorText, failure.Failed() ? "" : found);
  return failure.Failed() ? -1 : 0;
}

void RaiseErrorText(HMODULE module, WORD code, UINT tableId, ...) {
  va_list arguments;
  va_start(arguments, tableId);
  const TEXTBUFFER text = TextOfCode(module, code, tableId, arguments);
  va_end(arguments);
  RaiseWithText(code, text.data());
}

void RaiseErrorTextParam(HMODULE module, WORD code, WORD tableId, UINT param, ...) {
  va_list arguments;
  va_start(arguments, param);
  const TEXTBUFFER text = TextOfCode(module, code, tableId, arguments);
  va_end(arguments);
  RaiseWithTextParam(code, LOWORD(param), text.data());
}

std::string& FormatErrorText(std::string& text, WORD code, UINT tableId, ...) {
  va_list arguments;
  va_start(arguments, tableId);
  const TEXTBUFFER found = TextOfCode(nullptr, code, tableId, arguments);
  va_end(arguments);
  return text = found.data();
}

std::string& GetFailInfoText(std::string& text, const FAILINFO& failure, UINT tableId, ...) {
  if (const char* own = failure.GetMessageText()) return text = own;
  va_list arguments;
  va_start(arguments, tableId);
  const TEXTBUFFER found = TextOfCode(nullptr, failure.GetCode(), tableId, arguments);
  va_end(arguments);
  return text = found.data();
}

}  // namespace QzWUtil
