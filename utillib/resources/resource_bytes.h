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

}  // namespace QzWUtil
