#include "corelib/observer/observable_impl.h"

#include <algorithm>

#include "corelib/observer/value_saver.h"
#include "corelib/platform/structured_exception.h"

namespace QzCore {

void COBSERVABLECOREIMPL::Attach(COBSERVER* observer) {
  if (!observer) return;
  if (!Notifying) {
    Observers.push_back(observer);
  } else if (const auto waiting = Pending.find(observer); waiting == Pending.end()) {
    // The room is taken now, so that ApplyPending cannot fail.
    Observers.reserve(Observers.size() + Pending.size() + 1);
    Pending.emplace(observer, REQUEST{.Attach = true});
  } else if (--waiting->second.Times == 0) {
    Pending.erase(waiting);
  }
}

void COBSERVABLECOREIMPL::Detach(COBSERVER* observer) {
  if (!Notifying) {
    const auto entry = std::ranges::find(Observers, observer);
    if (entry != Observers.end()) Observers.erase(entry);
  } else if (const auto waiting = Pending.find(observer); waiting == Pending.end()) {
    Pending.emplace(observer, REQUEST{.Attach = false});
  } else if (waiting->second.Attach) {
    Pending.erase(waiting);
  } else if (waiting->second.Times < std::ranges::count(Observers, observer)) {
    ++waiting->second.Times;
  }
}

void COBSERVABLECOREIMPL::Notify(COBSERVABLEMSG* message) {
  const CVALUESAVER saver(&Notifying);
  Notifying = 1;
  TryFinally([&] { CallObservers(message); },
             [&] {
               saver.Restore();
               if (!Notifying) ApplyPending();
             });
}

void COBSERVABLECOREIMPL::CallObservers(COBSERVABLEMSG* message) {
  // By index: an Attach from a callback may move the array.
  for (size_t i = 0; i < Observers.size(); ++i) {
    if (!Pending.contains(Observers[i])) Observers[i]->OnNotify(Owner, message);
  }
}

void COBSERVABLECOREIMPL::ApplyPending() noexcept {
  for (const auto& [observer, request] : Pending) {
    for (long i = 0; i < request.Times; ++i) request.Attach ? Attach(observer) : Detach(observer);
  }
  Pending.clear();
}

}  // namespace QzCore
