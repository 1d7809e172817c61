#include "utillib/resources/resource_strings.h"

#include <cstring>
#include <string_view>

#include "corelib/failure/guard.h"
#include "corelib/module/resource_manager.h"
#include "corelib/text/bounded_copy.h"
#include "utillib/macro/string_formater.h"
#include "utillib/resources/resource_bytes.h"
#include "utillib/resources/temp_buffer.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// These raise when there is no memory for the formatter or for the result. So each caller first
// stores the text as it stands, which then outlasts the failure.
std::string Expand(std::string_view text, size_t room = std::string::npos) {
  return CSTRINGFORMATER::GetInstance()->Format(text, room);
}

// Returns the length read, at most size - 1.
int LoadRawString(HMODULE module, DWORD id, char* buffer, DWORD size) {
  if (!module) module = CRESOURCEMANAGER::GetInstance()->FindModule(RT_STRING, LOWORD(id));
  return LoadStringA(module, id, buffer, static_cast<int>(size));
}

// Points into the resource. Raises when there is no such list.
std::string_view FindListItem(HMODULE module, WORD listId, short item) {
  if (item < 1) return {};
  std::string_view rest = GetResourceBytes(module, "STR#", listId);
  for (short skipped = 1; skipped < item && !rest.empty(); ++skipped) TakeListItem(rest);
  return TakeListItem(rest);
}

}  // namespace

DWORD LoadResString(HMODULE module, DWORD id, char* buffer, DWORD length) {
  // Given no room at all, Windows would write a pointer into the buffer.
  if (length == 0 || LoadRawString(module, id, buffer, length) == 0) return 0;
  Guard([&] { CopyBounded(buffer, length, Expand(buffer, length)); });
  return std::strlen(buffer);
}

char* GetResString(HMODULE module, WORD id, char* buffer) {
  buffer[0] = '\0';
  if (Guard([&] { LoadResString(module, id, buffer, kMaxResourceText); }).Failed()) {
    buffer[0] = '\0';
  }
  return buffer;
}

char* GetResStringById(WORD id, char* buffer) { return GetResString(nullptr, id, buffer); }

std::string& GetResStringStd(std::string& text, short id) {
  constexpr long kSize = 32768;
  text.clear();
  Guard([&] {
    const CTEMPBUFFER buffer(kSize);
    if (LoadRawString(nullptr, static_cast<WORD>(id), buffer.Get(), kSize) == 0) return;
    text = buffer.Get();
    text = Expand(text);
  });
  return text;
}

char* GetStrListItem(HMODULE module, WORD listId, short item, char* destination) {
  destination[0] = '\0';
  Guard([&] {
    std::string_view text;
    const auto find = [&] {
      text = FindListItem(module, listId, item);
      CopyBounded(destination, kMaxResourceText, text);
    };
    CopyBounded(
        destination, kMaxResourceText,
        CSTRINGFORMATER::FormatListItem(module, listId, item, kMaxResourceText, find, text));
  });
  return destination;
}

std::string GetStrListItemStd(WORD listId, WORD item) {
  char text[kMaxResourceText + 1];
  return GetStrListItem(nullptr, listId, static_cast<short>(item), text);
}

std::string& GetStrListItemRaw(std::string& text, WORD listId, short item) {
  text.clear();
  Guard([&] { text = FindListItem(nullptr, listId, item); });
  return text;
}

}  // namespace QzWUtil
