#include "corelib/keys/key_serializable_impl.h"

#include <algorithm>

namespace QzCore {

bool CKEYSERIALIZABLECOLCOREIMPL::Contains(const CKEYSERIALIZABLE* child) const {
  return std::ranges::find(Children, child, &CHILDENTRY::Child) != Children.end();
}

template <class ACTION>
void CKEYSERIALIZABLECOLCOREIMPL::ForEachChild(const ACTION& action) {
  // A child may add and remove children, so the walk looks for the next entry after each one.
  // Those added since it began have a serial of `end` or more, and wait for the next walk. The walk
  // holds no memory of its own, which a fault in a child would leave behind.
  const std::uint64_t end = NextSerial;
  for (std::uint64_t serial = 0;;) {
    const auto next = std::ranges::lower_bound(Children, serial, {}, &CHILDENTRY::Serial);
    if (next == Children.end() || next->Serial >= end) return;
    serial = next->Serial + 1;
    action(next->Child);
  }
}

void CKEYSERIALIZABLECOLCOREIMPL::Read(CKEYREADER* reader) {
  ForEachChild([&](CKEYSERIALIZABLE* child) { child->Load(reader); });
}

void CKEYSERIALIZABLECOLCOREIMPL::Write(CKEYWRITER* writer) {
  ForEachChild([&](CKEYSERIALIZABLE* child) { child->Save(writer); });
}

void CKEYSERIALIZABLECOLCOREIMPL::Add(CKEYSERIALIZABLE* child) {
  // 64 bits of serials outlast any program.
  if (child && !Contains(child)) Children.push_back({child, NextSerial++});
}

void CKEYSERIALIZABLECOLCOREIMPL::Remove(CKEYSERIALIZABLE* child) {
  std::erase_if(Children, [&](const CHILDENTRY& entry) { return entry.Child == child; });
}

}  // namespace QzCore
