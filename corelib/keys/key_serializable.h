// Objects that save themselves to a key store (see key_store.h) and load themselves from one.
// Whatever an object or the store raises passes to the caller.
#pragma once

#include <memory>

namespace QzCore {

class CKEYREADER;
class CKEYSERIALIZABLECOLIMPL;
class CKEYWRITER;

// Callers use Load and Save, and a derived class implements the other three.
class CKEYSERIALIZABLE {
 public:
  virtual ~CKEYSERIALIZABLE() = 0;
  // Read, then AfterRead.
  virtual void Load(CKEYREADER* reader);
  virtual void Save(CKEYWRITER* writer);
  // From the key under the reader's cursor on.
  virtual void Read(CKEYREADER* reader) = 0;
  // Inside the writer's open key.
  virtual void Write(CKEYWRITER* writer) = 0;
  virtual void AfterRead() = 0;
};

// Loads and saves its children in the order they were added, each from where the one before left
// the store, and stops at the first that raises. It does not own them: a child must be removed
// before it is destroyed, and must not contain the collection.
//
// While the children are being loaded or saved, one that is removed is passed over, and one that is
// added waits for the next time, even where it has the address of one that was destroyed; one that
// is removed and added again counts as added.
class CKEYSERIALIZABLECOL : public CKEYSERIALIZABLE {
 public:
  CKEYSERIALIZABLECOL();

  ~CKEYSERIALIZABLECOL() override;
  void Read(CKEYREADER* reader) override;
  void Write(CKEYWRITER* writer) override;
  void AfterRead() override {}
  // Ignores a null child, and one that is there already.
  virtual void Add(CKEYSERIALIZABLE* child);
  virtual void Remove(CKEYSERIALIZABLE* child);

 private:
  std::unique_ptr<CKEYSERIALIZABLECOLIMPL> Impl;
};

}  // namespace QzCore
