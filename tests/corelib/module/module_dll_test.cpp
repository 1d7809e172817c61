#include "corelib/module/module_dll.h"

#include "corelib/failure/raise.h"
#include "tests/support/faults.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

std::string steps;

// Notes each step in `steps`, and fails in the one it is told to.
class CTRACEDMODULE : public CMODULEDLL {
 public:
  explicit CTRACEDMODULE(std::string_view failingStep = "", void (*fail)() = nullptr)
      : FailingStep(failingStep), Fail(fail) {
    steps.clear();
  }
  ~CTRACEDMODULE() override {
    steps += "delete";
    CMODULEDLL::RemoveResourceInstance(SampleModule());
  }

  void Notify(DWORD reason) { DispatchDllMain(SampleModule(), reason, nullptr); }

  void SetResourceInstance(HINSTANCE instance) override {
    Step("register");
    CMODULEDLL::SetResourceInstance(instance);
  }
  void OnInitialize() override { Step("initialize"); }
  void OnStart() override { Step("start"); }
  long Lock() override { return Step("lock"), CMODULEDLL::Lock(); }
  long OnLastUnlock() override { return Step("last"), 1; }
  void OnUnlock() override { Step("unlock"); }
  void OnStop() override { Step("stop"); }
  void OnUninitialize() override { Step("uninitialize"); }
  void OnTerminate() override { Step("terminate"); }

 private:
  void Step(std::string_view name) {
    steps.append(name) += ' ';
    if (name == FailingStep) Fail();
  }

  std::string_view FailingStep;
  void (*Fail)();
};

}  // namespace

TEST_CASE("a failed attach undoes the steps that completed and leaves its code") {
  const auto raise = [] { RaiseError(-7); };
  const struct {
    const char* failingStep;
    void (*fail)();
    long error;
    std::string steps;
  } cases[] = {
      {"register", [] { throw std::bad_alloc(); }, -100, "register delete"},
      {"initialize", raise, -7, "register initialize delete"},
      {"start", RaiseAccessViolation, -3005,
       "register initialize start uninitialize terminate delete"},
      {"lock", raise, -7, "register initialize start lock stop uninitialize terminate delete"},
  };
  for (const auto& c : cases) {
    (new CTRACEDMODULE(c.failingStep, c.fail))->Notify(DLL_PROCESS_ATTACH);
    CHECK(steps == c.steps);
    CHECK(CMODULE::InitError == c.error);
    CHECK(CMODULE::CurrentModule == nullptr);
  }
}

TEST_CASE("a module lives from its attach to its detach, or to the exit") {
  CMODULE::InitError = 5;
  auto* module = new CTRACEDMODULE;
  module->Notify(DLL_PROCESS_ATTACH);
  for (const DWORD reason : {DLL_THREAD_ATTACH, DLL_THREAD_DETACH, 4}) module->Notify(reason);
  CHECK(CMODULE::InitError == 0);
  CHECK(module->GetUseCount() == 1);
  CHECK(CRESOURCEMANAGER::GetInstance()->FindModule(RT_STRING, 102) == SampleModule());

  CHECK(module->Lock() == 2);
  CHECK(module->Unlock() == 1);
  CHECK(module->Unlock() == 0);
  SUBCASE("detach") { module->Notify(DLL_PROCESS_DETACH); }
  SUBCASE("exit") {}
  CMODULE::TerminateAtExit();
  CHECK(steps ==
        "register initialize start lock lock last unlock stop uninitialize terminate delete");
}
