// The factories of the library's objects. Their arguments are those of T's constructor.
#pragma once

#include <memory>
#include <utility>

#include "corelib/object/share_ptr.h"

namespace QzWUtil {

using QzCore::MakeSharePtr;

template <class T, class... ARGUMENTS>
std::unique_ptr<T> MakeUniquePtr(ARGUMENTS&&... arguments) {
  return std::make_unique<T>(std::forward<ARGUMENTS>(arguments)...);
}

}  // namespace QzWUtil
