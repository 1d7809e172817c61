// How the translators arrive at the answer and the two indexes of ValidatePartial.
#pragma once

#include <algorithm>

#include "corelib/platform/windows.h"

namespace QzWUtil {

inline constexpr WORD kMaxMarkedIndex = 0xFFFF;

// Marks the characters from `begin` up to, but without, `end`. Returns true, and marks 0 to 0, when
// there are none.
inline bool MarkBadRun(size_t begin, size_t end, WORD& first, WORD& last) {
  const bool none = begin == end;
  first = none ? 0 : static_cast<WORD>(std::min<size_t>(begin, kMaxMarkedIndex));
  last = none ? 0 : static_cast<WORD>(std::min<size_t>(end - 1, kMaxMarkedIndex));
  return none;
}

// Calls `isGood` once for each position, from 0 on, and marks the first run that it refuses.
template <class TEST>
bool MarkFirstBadRun(size_t length, const TEST& isGood, WORD& first, WORD& last) {
  size_t begin = 0;
  while (begin < length && isGood(begin)) ++begin;
  size_t end = std::min(begin + 1, length);
  while (end < length && !isGood(end)) ++end;
  return MarkBadRun(begin, end, first, last);
}

}  // namespace QzWUtil
