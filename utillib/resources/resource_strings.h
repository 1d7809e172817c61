// Texts by id, from string tables and from "STR#" lists, with their macros expanded (see
// CSTRINGFORMATER). A null module means the last registered module that has the resource (see
// QzCore::CRESOURCEMANAGER); for a string that none has, Windows then looks in the executable.
// A text that cannot be expanded, even for want of a formatter, comes as it stands.
//
// A "STR#" list is NUL-terminated texts laid back to back, numbered from 1. The last may end with
// the data instead.
#pragma once

#include <string>

#include "corelib/platform/windows.h"

namespace QzWUtil {

// The longest text that the functions with a fixed buffer give. Their buffer holds one byte more.
inline constexpr DWORD kMaxResourceText = 255;

// Reads at most length - 1 characters of the string, expands them and keeps at most `length`:
// `buffer` must hold length + 1 bytes. Returns the length of the text, 0 when there is no such
// string.
DWORD LoadResString(HMODULE module, DWORD id, char* buffer, DWORD length);

// The functions below raise nothing. When the text is missing or cannot be read, it is empty.
// One that is given a buffer or a `text` returns it.

// `buffer` must hold 256 bytes.
char* GetResString(HMODULE module, WORD id, char* buffer);
char* GetResStringById(WORD id, char* buffer);
// Reads up to 32767 characters. The expanded text has no limit, and the cost follows its length.
std::string& GetResStringStd(std::string& text, short id);

// `destination` must hold 256 bytes; a longer item is cut.
char* GetStrListItem(HMODULE module, WORD listId, short item, char* destination);
// From any registered module, cut in the same way.
std::string GetStrListItemStd(WORD listId, WORD item);
// The whole item as it stands, macros unexpanded.
std::string& GetStrListItemRaw(std::string& text, WORD listId, short item);

}  // namespace QzWUtil
