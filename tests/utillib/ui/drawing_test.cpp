#include "tests/support/geometry_text.h"
#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"
#include "utillib/ui/decipoints.h"
#include "utillib/ui/device_context.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

HDC WINAPI RefuseContext(HANDLE) { return nullptr; }

}  // namespace

TEST_CASE("decipoints and pixels round to the nearest, halves away from zero") {
  const struct {
    short length, resolution;
    long pixels, decipoints;
  } cases[] = {{720, 96, 96, 5400}, {1, 96, 0, 8},   {5, 96, 1, 38},
               {-5, 72, -1, -50},   {-1, 96, 0, -8}, {32767, 1, 46, 23592240},
               {7, 0, 0, 0}};
  for (const auto& c : cases) {
    CAPTURE(c.length);
    CHECK(DecipointsToPixels(c.length, c.resolution) == c.pixels);
    CHECK(PixelsToDecipoints(c.length, c.resolution) == c.decipoints);
  }
}

TEST_CASE("points and rectangles use a resolution for each axis, in 16 bits") {
  CRECT rect(720, 720, -1440, 360);
  CHECK(Text(DecipointsToPixels(rect, rect, 96, 300)) == "96 300 -192 150");
  CHECK(Text(PixelsToDecipoints(rect, rect, 96, 300)) == "720 720 -1440 360");
  CPOINT point;
  CHECK(Text(DecipointsToPixels(point, {0x10000 + 720, 720}, 96, 300)) == "96 300");
  CHECK(Text(PixelsToDecipoints(point, {4000, 1}, 72, 360)) == "-25536 2");
}

TEST_CASE("a holder deletes the context it gives up, unless it is detached") {
  HDC first = CreateCompatibleDC(nullptr);
  HDC second = CreateCompatibleDC(nullptr);
  {
    CDCHOLDER holder;
    holder.Attach(first);
    holder.Attach(first);
    CHECK(RaisedCode([&] { holder.Attach(nullptr); }) == -100);
    CHECK(GetObjectType(first) == OBJ_MEMDC);
    holder.Attach(second);
    CHECK(GetObjectType(first) == 0);
    HDC detached = nullptr;
    CHECK(*holder.DetachTo(&detached) == second);
  }
  CHECK(GetObjectType(second) == OBJ_MEMDC);
  CDCHOLDER().Attach(second);
  CHECK(GetObjectType(second) == 0);
}

TEST_CASE("a selection ends with its scope") {
  CDCHOLDER context;
  context.Attach(CreateCompatibleDC(nullptr));
  const HGDIOBJ before = GetCurrentObject(context.Get(), OBJ_PEN);
  {
    const CSELECTOBJECT selection(context.Get(), GetStockObject(NULL_PEN));
    CHECK(GetCurrentObject(context.Get(), OBJ_PEN) == GetStockObject(NULL_PEN));
  }
  CHECK(GetCurrentObject(context.Get(), OBJ_PEN) == before);
}

TEST_CASE("the screen's measures are those of its context") {
  const CWINDOWDCHOLDER screen(GetDC(nullptr), nullptr);
  WORD vertical = 0;
  GetScreenDpi(nullptr, &vertical);
  CHECK(vertical == GetDeviceCaps(screen.Get(), LOGPIXELSY));

  const auto font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
  const CSELECTOBJECT selection(screen.Get(), font);
  CSIZE letter;
  REQUIRE(GetTextExtentPoint32A(screen.Get(), "x", 1, &letter));
  CHECK(GetFontBaseUnits(font) == letter.ToDword());
  CHECK(GetFontBaseUnits(nullptr) == GetDialogBaseUnits());
}

TEST_CASE("without a context for the screen, its measures have defaults") {
  const CIMPORTHOOK noMemoryContext(ProgramModule(), "CreateCompatibleDC", RefuseContext);
  const CIMPORTHOOK noWindowContext(ProgramModule(), "GetDC", RefuseContext);
  WORD horizontal = 0;
  GetScreenDpi(&horizontal, nullptr);
  CHECK(horizontal == 72);
  const auto font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
  CHECK(GetFontBaseUnits(font) == GetDialogBaseUnits());
}
