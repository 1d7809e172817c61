#include "corelib/keys/key_serializable_impl.h"

#include <algorithm>

#include "corelib/platform/structured_exception.h"

namespace QzCore {

bool CKEYSERIALIZABLECOLCOREIMPL::Contains(const CKEYSERIALIZABLE* child) const {
  return std::ranges::find(Children, child) != Children.end();
}

template <class ACTION>
void CKEYSERIALIZABLECOLCOREIMPL::ForEachChild(const ACTION& action) {
  // Over a copy: a child may add and remove children. A fault in a child skips the copy's
  // destructor, so its memory is given back in a TryFinally.
  std::vector<CKEYSERIALIZABLE*> copy(Children);
  TryFinally(
      [&] {
        for (CKEYSERIALIZABLE* const child : copy) {
          if (Contains(child)) action(child);
        }
      },
      [&] { std::vector<CKEYSERIALIZABLE*>().swap(copy); });
}

void CKEYSERIALIZABLECOLCOREIMPL::Read(CKEYREADER* reader) {
  ForEachChild([&](CKEYSERIALIZABLE* child) { child->Load(reader); });
}

void CKEYSERIALIZABLECOLCOREIMPL::Write(CKEYWRITER* writer) {
  ForEachChild([&](CKEYSERIALIZABLE* child) { child->Save(writer); });
}

void CKEYSERIALIZABLECOLCOREIMPL::Add(CKEYSERIALIZABLE* child) {
  if (child && !Contains(child)) Children.push_back(child);
}

void CKEYSERIALIZABLECOLCOREIMPL::Remove(CKEYSERIALIZABLE* child) { std::erase(Children, child); }

}  // namespace QzCore
