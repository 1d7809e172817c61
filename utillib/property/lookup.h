#pragma once

#include "corelib/failure/raise.h"
#include "corelib/platform/windows.h"

namespace QzWUtil {

// Makes a Get of a Find: raises kErrorOutOfRange for null.
template <class T>
T* RequireFound(T* found) {
  if (!found) QzCore::Raise(QzCore::kErrorOutOfRange);
  return found;
}

// The object under `id` in a map of holders, or null.
template <class MAP>
auto* FindById(const MAP& map, WORD id) {
  const auto entry = map.find(static_cast<short>(id));
  return entry != map.end() ? entry->second.Get() : nullptr;
}

}  // namespace QzWUtil
