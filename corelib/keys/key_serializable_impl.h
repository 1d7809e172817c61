// What stands behind CKEYSERIALIZABLECOL, which has the contract.
#pragma once

#include <cstdint>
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
  // An entry is known by the number of its Add, never by its address alone: a child that is
  // destroyed during a walk may leave its place to a new one.
  struct CHILDENTRY {
    CKEYSERIALIZABLE* Child;
    std::uint64_t Serial;
  };

  bool Contains(const CKEYSERIALIZABLE* child) const;
  template <class ACTION>
  void ForEachChild(const ACTION& action);

  std::vector<CHILDENTRY> Children;  // in the order of their serials
  std::uint64_t NextSerial = 0;
};

}  // namespace QzCore
