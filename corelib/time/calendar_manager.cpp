/*
 * Creates the store behind the manager and fills it. CreateDefaultStrategy serves both a new store
 * and a null passed to SetStrategy, so a strategy is there from the start.
 */
#include "corelib/time/calendar_manager.h"

#include "corelib/time/holidays.h"

namespace QzCore {

void CCALENDARMANAGERCOREIMPL::SetStrategy(CCALENDARSTRATEGY* strategy) {
  if (strategy) {
    Strategy = strategy;
  } else {
    Strategy = CreateDefaultStrategy();
  }
}

CSHAREPTR<CCALENDARSTRATEGY> CCALENDARMANAGERCOREIMPL::CreateDefaultStrategy() {
  return MakeSharePtr<CCALENDARFRENCHSTRATEGY>();
}

std::unique_ptr<CCALENDARMANAGERIMPL> CCALENDARMANAGER::CreateImpl() {
  return std::make_unique<CCALENDARMANAGERCOREIMPL>();
}

}  // namespace QzCore
