// The factories of the library's objects. Their arguments are those of T's constructor.
#pragma once

#include <memory>
#include <utility>

#include "corelib/object/share_ptr.h"

namespace QzWUtil {

// The holder adopts the new object's first reference.
template <class T, class... ARGUMENTS>
QzCore::CSHAREPTR<T> MakeSharePtr(ARGUMENTS&&... arguments) {
  return QzCore::MakeShared<T>(std::forward<ARGUMENTS>(arguments)...);
}

template <class T, class... ARGUMENTS>
std::unique_ptr<T> MakeUniquePtr(ARGUMENTS&&... arguments) {
  return std::make_unique<T>(std::forward<ARGUMENTS>(arguments)...);
}

}  // namespace QzWUtil
