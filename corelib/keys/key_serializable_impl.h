// What stands behind CKEYSERIALIZABLECOL, which has the contract.
#pragma once

#include <vector>

#include "corelib/keys/key_serializable.h"

namespace QzCore {

class CKEYSERIALIZABLECOLIMPL : public CKEYSERIALIZABLE {
 public:
  virtual void Add(CKEYSERIALIZABLE* child) = 0;
  virtual void Remove(CKEYSERIALIZABLE* child) = 0;
};

class CKEYSERIALIZABLECOLCOREIMPL : public CKEYSERIALIZABLECOLIMPL {
 public:
  void Read(CKEYREADER* reader) override;
  void Write(CKEYWRITER* writer) override;
  void AfterRead() override {}
  void Add(CKEYSERIALIZABLE* child) override;
  void Remove(CKEYSERIALIZABLE* child) override;

 private:
  bool Contains(const CKEYSERIALIZABLE* child) const;
  template <class ACTION>
  void ForEachChild(const ACTION& action);

  std::vector<CKEYSERIALIZABLE*> Children;
};

}  // namespace QzCore
