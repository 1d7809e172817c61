// The observer pattern. An observable and its observers stay on one thread.
#pragma once

#include <memory>

#include "corelib/platform/windows.h"

namespace QzCore {

class COBSERVABLE;
class COBSERVABLEIMPL;

// The base of what observables send. Observers tell messages apart by their code.
class COBSERVABLEMSG {
 public:
  explicit COBSERVABLEMSG(WORD code) noexcept : Code(code) {}
  COBSERVABLEMSG(const COBSERVABLEMSG&) = default;
  COBSERVABLEMSG& operator=(const COBSERVABLEMSG&) = default;

  virtual ~COBSERVABLEMSG() = 0;
  virtual WORD GetCode() const { return Code; }

 private:
  WORD Code;
};

class COBSERVER {
 public:
  virtual ~COBSERVER() = default;
  // `message` is only lent for the call.
  virtual void OnNotify(COBSERVABLE* source, COBSERVABLEMSG* message) = 0;
};

// Keeps a list of observers that it does not own. An observer must detach before it is destroyed,
// and is not told when the observable goes. The observable must outlive its own notifications.
//
// Attach and Detach may be called from OnNotify. The observer they name is then passed over until
// the outermost notification ends, by return or by failure, and the requests take effect in the
// order of the observers' addresses. Until then an Attach withdraws that observer's waiting
// request, even another Attach, and a Detach withdraws its waiting Attach.
class COBSERVABLE {
 public:
  COBSERVABLE();
  COBSERVABLE(const COBSERVABLE&) = delete;
  COBSERVABLE& operator=(const COBSERVABLE&) = delete;

  virtual ~COBSERVABLE();
  // An observer attached twice is notified twice. A null one is ignored.
  virtual void Attach(COBSERVER* observer);
  // Undoes the observer's earliest Attach, if there is one.
  virtual void Detach(COBSERVER* observer);
  // Calls the observers in the order they were attached. What one of them raises ends the walk and
  // passes to the caller.
  virtual void Notify(COBSERVABLEMSG* message);

 private:
  std::unique_ptr<COBSERVABLEIMPL> Impl;
};

}  // namespace QzCore
