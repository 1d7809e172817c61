#include "utillib/resources/resource_loaders.h"

#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzWUtil;

TEST_CASE("each loader finds its kind of resource in a registered module") {
  // Every kind has an id of its own, so a search for the wrong kind finds no module.
  void* (*const loaders[])(HMODULE) = {
      [](HMODULE m) -> void* { return LoadResBitmap(m, 701); },
      [](HMODULE m) -> void* { return LoadResImageList(m, 701, 1, 0, CLR_NONE, IMAGE_BITMAP, 0); },
      [](HMODULE m) -> void* { return LoadResImage(m, 701, IMAGE_BITMAP, 0, 0, 0); },
      [](HMODULE m) -> void* { return LoadResIcon(m, 702); },
      [](HMODULE m) -> void* { return LoadResImage(m, 702, IMAGE_ICON, 0, 0, 0); },
      [](HMODULE m) -> void* { return LoadResCursor(m, 703); },
      [](HMODULE m) -> void* { return LoadResImage(m, 703, IMAGE_CURSOR, 0, 0, 0); },
      [](HMODULE m) -> void* { return LoadResMenu(m, 704); },
      [](HMODULE m) -> void* { return LoadResAccelerators(m, 705); },
  };
  for (const auto& load : loaders) {
    CAPTURE(&load - loaders);
    CHECK_FALSE(load(nullptr));
    CHECK(load(SampleModule()));

    const CREGISTEREDMODULE sample(SampleModule());
    CHECK(load(nullptr));
    CHECK_FALSE(load(ProgramModule()));
  }
}

TEST_CASE("a cursor that exists only animated is asked of the module that has it") {
  // The sample is no real animation, so we look at the request.
  static HMODULE asked;
  const auto note = [](HINSTANCE module, const char*) WINAPI -> HCURSOR {
    asked = module;
    return nullptr;
  };
  const CIMPORTHOOK hook(ProgramModule(), "LoadCursorA", +note);
  const CREGISTEREDMODULE sample(SampleModule());
  LoadResCursor(nullptr, 706);
  CHECK(asked == SampleModule());
}
