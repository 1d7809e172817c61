#include "corelib/observer/observable.h"

#include "corelib/observer/observable_impl.h"

namespace QzCore {

COBSERVABLEMSG::~COBSERVABLEMSG() = default;

COBSERVABLE::COBSERVABLE() : Impl(std::make_unique<COBSERVABLECOREIMPL>(this)) {}

COBSERVABLE::~COBSERVABLE() = default;

void COBSERVABLE::Attach(COBSERVER* observer) { Impl->Attach(observer); }

void COBSERVABLE::Detach(COBSERVER* observer) { Impl->Detach(observer); }

void COBSERVABLE::Notify(COBSERVABLEMSG* message) { Impl->Notify(message); }

}  // namespace QzCore
