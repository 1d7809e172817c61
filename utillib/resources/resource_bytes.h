// Reading a resource in place, without ever passing its end.
#pragma once

#include <cstring>
#include <string_view>

#include "corelib/memory/resource_data.h"
#include "utillib/resources/resource_lock.h"

namespace QzWUtil {

// Valid while their module stays loaded. Searches, and raises, as QzCore::CRESOURCEDATA does.
inline std::string_view GetResourceBytes(HMODULE module, LPCSTR type, WORD id) {
  const QzCore::CRESOURCEDATA resource(module, type, id);
  const CRESOURCELOCK lock(resource.GetHandle());
  if (!lock.GetData()) return {};
  return {static_cast<const char*>(lock.GetData()), resource.GetSize()};
}

// Takes `field` off the front of `bytes`, unless too little is left.
template <class T>
bool TakeField(std::string_view& bytes, T& field) {
  if (bytes.size() < sizeof(T)) return false;
  std::memcpy(&field, bytes.data(), sizeof(T));
  bytes.remove_prefix(sizeof(T));
  return true;
}

// Takes the next item off the front of the texts of a "STR#" list: up to its NUL, or to the end of
// the data. Past the last item, the empty text.
inline std::string_view TakeListItem(std::string_view& items) {
  const size_t end = items.find('\0');
  const std::string_view item = items.substr(0, end);
  items.remove_prefix(end == items.npos ? items.size() : end + 1);
  return item;
}

}  // namespace QzWUtil
