#include "utillib/resources/error_texts.h"

#include <array>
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

// LoadResString and wvsprintfA may both put their NUL after this many characters.
constexpr DWORD kMaxWorkingText = 1024;
using TEXTBUFFER = std::array<char, kMaxWorkingText + 1>;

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

bool LoadSystemMessage(short code, TEXTBUFFER& message) {
  const DWORD error = SystemErrorToCode(0) - code;
  return FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                        0, message.data(), kMaxErrorText + 1, nullptr) != 0;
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
  TEXTBUFFER message{};
  const FAILINFO failure = Guard([&] {
    if (code == 0 || code == kErrorUnspecified) Raise(kErrorUnspecified);
    const RECORD record = FindRecord(module, code, tableId);
    if (value) *value = record.Value;
    if (record.StringId == kSystemMessageId && LoadSystemMessage(code, message)) return;
    format = LoadFormat(module, static_cast<WORD>(record.StringId), code);
    wvsprintfA(message.data(), format.c_str(), arguments);
  });
  CopyBounded(text, kMaxErrorText, failure.Failed() ? "" : message.data());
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
