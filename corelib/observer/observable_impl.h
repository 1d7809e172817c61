// What stands behind COBSERVABLE, which has the contract.
#pragma once

#include <map>
#include <vector>

#include "corelib/observer/observable.h"

namespace QzCore {

class COBSERVABLEIMPL {
 public:
  virtual ~COBSERVABLEIMPL() = default;
  virtual void Attach(COBSERVER* observer) = 0;
  virtual void Detach(COBSERVER* observer) = 0;
  virtual void Notify(COBSERVABLEMSG* message) = 0;
};

class COBSERVABLECOREIMPL : public COBSERVABLEIMPL {
 public:
  explicit COBSERVABLECOREIMPL(COBSERVABLE* owner) noexcept : Owner(owner) {}

  void Attach(COBSERVER* observer) override;
  void Detach(COBSERVER* observer) override;
  void Notify(COBSERVABLEMSG* message) override;

 private:
  struct REQUEST {
    bool Attach;
    // More than 1 only for the detaches of an observer that is listed as many times.
    long Times = 1;
  };

  void CallObservers(COBSERVABLEMSG* message);
  void ApplyPending() noexcept;

  std::vector<COBSERVER*> Observers;
  std::map<COBSERVER*, REQUEST> Pending;
  COBSERVABLE* Owner;
  long Notifying = 0;
};

}  // namespace QzCore
