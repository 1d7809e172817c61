#include "utillib/resources/error_texts.h"

#include <array>
#include <cstring>
#include <set>
#include <utility>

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

// wvsprintfA promises to write at most 1024 bytes, NUL included. Wine's breaks that promise when a
// conversion with the '#' flag ("%#x", "%#08lX", even "%#d") has less room left than it needs:
// it writes two bytes beyond the 1024, and its count of the room left wraps, so that the rest of
// the format is written with no limit at all, as far as the caller's arguments and the widths in
// the format reach. No slack can take that. So FormatText never lets a call go on past such a
// conversion while the text may be full (see there); a call that ends just after one oversteps
// by those two bytes at most, which the slack takes with room to spare.
constexpr size_t kFormatterLimit = 1024;
constexpr size_t kFormatterSlack = 32;
using SCRATCH = std::array<char, kFormatterLimit + kFormatterSlack>;

// The text in `scratch`, which need not end within it.
std::string_view TextIn(const SCRATCH& scratch) {
  return {scratch.data(), strnlen(scratch.data(), scratch.size())};
}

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

bool LoadSystemMessage(short code, SCRATCH& message) {
  const DWORD error = SystemErrorToCode(0) - code;
  return FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                        0, message.data(), kMaxErrorText + 1, nullptr) != 0;
}

size_t SkipAny(std::string_view text, size_t at, std::string_view characters) {
  return std::min(text.find_first_not_of(characters, at), text.size());
}

// The end of the first conversion from `at` on that has the '#' flag, or npos. A conversion is
// read as wvsprintfA reads it: '%', flags, width, precision, size ("I64", "I32", or one of "lhwI"),
// then one character, the type. Here the flags may come in any order and the type may be any
// character, so that an end never falls inside what the formatter takes for one conversion: where
// the formatter sees plain text instead, the end costs one call more and nothing else.
size_t EndOfPrefixedConversion(std::string_view format, size_t at) {
  while ((at = format.find('%', at)) != std::string_view::npos) {
    const size_t flags = at + 1;
    at = SkipAny(format, flags, "-#0");
    const bool prefixed = format.substr(flags, at - flags).find('#') != std::string_view::npos;
    at = SkipAny(format, at, "0123456789");
    if (format.substr(at).starts_with('.')) at = SkipAny(format, at + 1, "0123456789");
    const std::string_view size = format.substr(at);
    if (size.starts_with("I64") || size.starts_with("I32")) {
      at += 3;
    } else if (!size.empty() && std::string_view("lhwI").find(size[0]) != std::string_view::npos) {
      ++at;
    }
    at = std::min(at + 1, format.size());
    if (prefixed) return at;
  }
  return std::string_view::npos;
}

// wvsprintfA into `text`. Returns whether the formatter stopped short of the 1023rd character by
// its own count: its text may hold a NUL of its own before the end (Wine's "%#d" writes one after
// the digits). A formatter that reports a failure has not stopped short.
bool FormatWithRoomLeft(const char* format, va_list arguments, SCRATCH& text) {
  va_list copy;
  va_copy(copy, arguments);
  const int written = wvsprintfA(text.data(), format, copy);
  va_end(copy);
  return written >= 0 && static_cast<size_t>(written) < kMaxErrorText;
}

// wvsprintfA into `text`, with no more than the formatter's two bytes of overstep (see SCRATCH).
// The format is first formatted up to the end of each conversion with '#' in turn. A call that
// stops short of the 1023rd character has not overstepped, and the call with the whole format
// reaches that conversion in the same state, so it passes it safely too. A call that gets that far
// already holds all of the text that the caller can take.
//
// Each shorter format is `format` with a NUL at its end for the time of the call, so that nothing
// is allocated: a fault in the formatter leaves this function without running destructors.
void FormatText(std::string& format, va_list arguments, SCRATCH& text) {
  for (size_t end = 0; (end = EndOfPrefixedConversion(format, end)) != std::string::npos;) {
    const char kept = std::exchange(format[end], '\0');
    const bool roomLeft = FormatWithRoomLeft(format.c_str(), arguments, text);
    format[end] = kept;
    if (!roomLeft) return;
  }
  FormatWithRoomLeft(format.c_str(), arguments, text);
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
  SCRATCH message{};
  const FAILINFO failure = Guard([&] {
    if (code == 0 || code == kErrorUnspecified) Raise(kErrorUnspecified);
    const RECORD record = FindRecord(module, code, tableId);
    if (value) *value = record.Value;
    if (record.StringId == kSystemMessageId && LoadSystemMessage(code, message)) return;
    format = LoadFormat(module, static_cast<WORD>(record.StringId), code);
    FormatText(format, arguments, message);
  });
  CopyBounded(text, kMaxErrorText, failure.Failed() ? "" : TextIn(message));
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
