// DllMain, linked into the test program so that its first allocations can be failed.

#include "corelib/module/module.h"
#include "tests/support/registered_module.h"
#include "tests/support/scarce_memory.h"
#include "tests/support/testing.h"

using namespace QzCore;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved);

namespace {

BOOL AttachWithRoomFor(int allocations) {
  const HMODULE module = SampleModule();
  const CSCARCEMEMORY memory(allocations);
  return DllMain(module, DLL_PROCESS_ATTACH, nullptr);
}

}  // namespace

TEST_CASE("DllMain answers exhausted memory with FALSE, and attaches once there is room") {
  int allocations = 0;
  for (; !AttachWithRoomFor(allocations); ++allocations) {
    CHECK(CMODULE::InitError == -100);
    CHECK(CMODULE::CurrentModule == nullptr);
    CRESOURCEMANAGER::DestroyInstance();
    REQUIRE(allocations < 10);
  }
  CHECK(allocations == 3);  // the module object, the resource manager, and its list

  CHECK(DllMain(SampleModule(), DLL_THREAD_ATTACH, nullptr));
  CHECK(CMODULE::CurrentModule->GetUseCount() == 1);
  CHECK(CRESOURCEMANAGER::GetInstance()->FindModule(RT_STRING, 102) == SampleModule());
  CHECK(DllMain(SampleModule(), DLL_PROCESS_DETACH, nullptr));
  CHECK(CMODULE::CurrentModule == nullptr);
}
