#pragma once

#include <memory>

#include "corelib/object/share_ptr.h"
#include "corelib/object/singleton.h"
#include "corelib/time/calendar_strategy.h"

namespace QzCore {

// Where CCALENDARMANAGER keeps its strategy.
class CCALENDARMANAGERIMPL {
 public:
  virtual ~CCALENDARMANAGERIMPL() = default;
  virtual CCALENDARSTRATEGY* GetStrategy() const = 0;
  virtual void SetStrategy(CCALENDARSTRATEGY* strategy) = 0;
};

class CCALENDARMANAGERCOREIMPL : public CCALENDARMANAGERIMPL {
 public:
  CCALENDARSTRATEGY* GetStrategy() const override { return Strategy.Get(); }
  void SetStrategy(CCALENDARSTRATEGY* strategy) override;

  static CSHAREPTR<CCALENDARSTRATEGY> CreateDefaultStrategy();

 private:
  CSHAREPTR<CCALENDARSTRATEGY> Strategy = CreateDefaultStrategy();
};

// Holds the strategy that the dates use when they are given none: at first, the French one. It has
// no lock, so choose the strategy before other threads work with dates.
//
//   CCALENDARMANAGER::GetInstance()->SetStrategy(MakeSharePtr<CCALENDARPORTOSTRATEGY>());
class CCALENDARMANAGER : public CSINGLETON<CCALENDARMANAGER, autorelease> {
 public:
  // Never null. It brings no reference, and may be gone after the next SetStrategy.
  CCALENDARSTRATEGY* GetStrategy() const { return Impl->GetStrategy(); }
  // Takes a reference of its own. Null brings back a new French strategy.
  void SetStrategy(CCALENDARSTRATEGY* strategy) { Impl->SetStrategy(strategy); }

  static std::unique_ptr<CCALENDARMANAGERIMPL> CreateImpl();

 private:
  std::unique_ptr<CCALENDARMANAGERIMPL> Impl = CreateImpl();
};

}  // namespace QzCore
