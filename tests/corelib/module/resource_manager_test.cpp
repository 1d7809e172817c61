#include "corelib/module/resource_manager.h"

#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzCore;

TEST_CASE("the last registered module that has a resource wins") {
  CRESOURCEMANAGER& manager = *CRESOURCEMANAGER::GetInstance();
  CHECK_FALSE(manager.Exists(RT_STRING, 100));

  const CREGISTEREDMODULE program(ProgramModule());
  {
    const CREGISTEREDMODULE sample(SampleModule());
    manager.AddModule(ProgramModule());  // keeps its place
    CHECK(manager.FindModule(RT_STRING, 100) == SampleModule());
    CHECK(manager.FindModule(RT_STRING, 101) == ProgramModule());  // empty in the sample
    CHECK(manager.FindModule(RT_STRING, 103) == nullptr);
    CHECK(manager.FindHandle("STR#", 100).GetSize() == 6);

    CRESOURCEHANDLE string;
    CHECK(manager.FindHandle(RT_STRING, 102, &string));
    CHECK(string.IsNull());
  }
  DWORD size = 0;
  CHECK(static_cast<const char*>(manager.LoadResource("STR#", 100, &size)) ==
        std::string("program"));
  CHECK(size == 8);
}

TEST_CASE("a lookup that names its module ignores the registered ones") {
  const CREGISTEREDMODULE sample(SampleModule());
  CHECK(CRESOURCEMANAGER::ResourceExists(nullptr, RT_STRING, 102));
  CHECK_FALSE(CRESOURCEMANAGER::ResourceExists(ProgramModule(), RT_STRING, 102));
  CHECK(CRESOURCEMANAGER::FindResourceHandle(ProgramModule(), "STR#", 100).GetSize() == 8);
  CHECK(CRESOURCEMANAGER::FindResourceHandle(nullptr, "STR#", 100).GetModule() == SampleModule());
}
