#include "corelib/keys/key_serializable.h"

#include "corelib/keys/key_serializable_impl.h"

namespace QzCore {

CKEYSERIALIZABLE::~CKEYSERIALIZABLE() = default;

void CKEYSERIALIZABLE::Load(CKEYREADER* reader) {
  Read(reader);
  AfterRead();
}

void CKEYSERIALIZABLE::Save(CKEYWRITER* writer) { Write(writer); }

CKEYSERIALIZABLECOL::CKEYSERIALIZABLECOL()
    : Impl(std::make_unique<CKEYSERIALIZABLECOLCOREIMPL>()) {}

CKEYSERIALIZABLECOL::~CKEYSERIALIZABLECOL() = default;

void CKEYSERIALIZABLECOL::Read(CKEYREADER* reader) { Impl->Load(reader); }

void CKEYSERIALIZABLECOL::Write(CKEYWRITER* writer) { Impl->Save(writer); }

void CKEYSERIALIZABLECOL::Add(CKEYSERIALIZABLE* child) { Impl->Add(child); }

void CKEYSERIALIZABLECOL::Remove(CKEYSERIALIZABLE* child) { Impl->Remove(child); }

}  // namespace QzCore
