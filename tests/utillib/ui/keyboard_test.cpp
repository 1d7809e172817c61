#include "utillib/ui/keyboard.h"

#include <initializer_list>
#include <vector>

#include "corelib/memory/record_table.h"
#include "corelib/memory/table.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"
#include "utillib/ui/accelerators.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

// One entry for each letter, as its key and its command. A capital has FNOINVERT.
HACCEL MakeAccelerators(std::string_view letters) {
  std::vector<ACCEL> entries;
  for (const WORD letter : letters) {
    entries.push_back({static_cast<BYTE>(letter < 'a' ? FNOINVERT : 0), letter, letter});
  }
  return entries.empty() ? nullptr : CreateAcceleratorTableA(entries.data(), entries.size());
}

// Empty for a table that is null or destroyed.
std::string KeysOf(HACCEL accelerators) {
  ACCEL entries[16];
  std::string keys;
  for (int i = 0; i < CopyAcceleratorTableA(accelerators, entries, 16); ++i) keys += entries[i].key;
  return keys;
}

HGLOBAL WINAPI RefuseResize(HGLOBAL, SIZE_T, UINT) { return nullptr; }

void HoldOnly(std::initializer_list<int> keys) {
  BYTE state[256] = {};
  for (const int key : keys) state[key] = 0x80;
  REQUIRE(SetKeyboardState(state));
}

}  // namespace

TEST_CASE("accelerators go into a record table and back") {
  HACCEL original = MakeAccelerators("aB");
  const CTABLE table(AccelTableToTable(original));
  CHECK(TableGetByteSize(table.GetHandle()) == 8 + 2 * 6);
  HACCEL copy = TableToAccelTable(table.GetHandle());
  CHECK(KeysOf(copy) == "aB");
  CHECK((GlobalFlags(table.GetHandle()) & GMEM_LOCKCOUNT) == 0);
  CHECK(DestroyAcceleratorTable(copy));
  CHECK(DestroyAcceleratorTable(original));

  CHECK(AccelTableToTable(original) == nullptr);
  CHECK(AccelTableToTable(nullptr) == nullptr);
  CHECK(TableToAccelTable(nullptr) == nullptr);
  CHECK(TableToAccelTable(CTABLE(6).GetHandle()) == nullptr);
  CHECK(TableToAccelTable(CTABLE(TableCreate(1, 9)).GetHandle()) == nullptr);
}

TEST_CASE("a merge takes the FNOINVERT entries of the second table, and destroys both") {
  const struct {
    const char* first;
    const char* second;
    const char* merged;
  } cases[] = {
      {"aB", "cBdE", "aBBE"}, {"a", "", "a"}, {"", "cD", "D"}, {"", "c", ""}, {"", "", ""}};
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    HACCEL first = MakeAccelerators(c.first);
    HACCEL second = MakeAccelerators(c.second);
    HACCEL merged = MergeAccelerators(first, second);
    CHECK(KeysOf(merged) == c.merged);
    DestroyAcceleratorTable(merged);
    CHECK(KeysOf(first) + KeysOf(second) == "");
  }
}

TEST_CASE("a merge that cannot gather the entries gives the second table untouched") {
  HACCEL second = MakeAccelerators("cD");
  HACCEL stale = MakeAccelerators("a");
  DestroyAcceleratorTable(stale);
  CHECK(MergeAccelerators(stale, second) == second);
  CHECK(KeysOf(second) == "cD");

  const CIMPORTHOOK hook(ProgramModule(), "GlobalReAlloc", RefuseResize);
  HACCEL first = MakeAccelerators("a");
  CHECK(MergeAccelerators(first, second) == second);
  CHECK(KeysOf(first) == "");
  CHECK(MergeAccelerators(second, second) == second);
  CHECK(KeysOf(second) == "cD");
  DestroyAcceleratorTable(second);
}

TEST_CASE("a command's accelerator is its first entry") {
  ACCEL entries[] = {{FVIRTKEY, VK_F1, 1}, {FVIRTKEY | FALT, VK_F2, 2}, {FVIRTKEY, VK_F3, 2}};
  HACCEL accelerators = CreateAcceleratorTableA(entries, 3);
  WORD key = 0;
  WORD flags = 0;
  CHECK(FindAccelerator(accelerators, 2, &key, &flags));
  CHECK(key == VK_F2);
  CHECK(LOBYTE(flags) == 0x11);
  CHECK(!FindAccelerator(accelerators, 3, &key, &flags));
  CHECK(!FindAccelerator(nullptr, 2, &key, &flags));
  DestroyAcceleratorTable(accelerators);
}

TEST_CASE("modifiers come from the message and from the thread's key state") {
  WORD key = 0;
  WORD modifiers = 0;
  HoldOnly({VK_CONTROL});
  DecodeKeyMessage(0x013B0001, &key, &modifiers);
  CHECK(key == VK_F1);
  CHECK(modifiers == 0xA000);
  CHECK(GetMouseKeyModifiers(MK_SHIFT | MK_LBUTTON) == 0x4000);

  HoldOnly({VK_SHIFT, VK_MENU});
  DecodeKeyMessage(0x003B0001, &key, &modifiers);
  CHECK(modifiers == 0x5000);
  CHECK(GetMouseKeyModifiers(MK_CONTROL) == 0x3000);
  HoldOnly({});
}

TEST_CASE("a keystroke is named after its modifiers") {
  const struct {
    WORD key, modifiers;
    bool named;
    const char* name;
  } cases[] = {
      {VK_F5, 0x7000, true, "Alt+Ctrl+Shift+F5"},
      {VK_PRIOR, 0x8000, true, "Page Up"},
      {VK_PRIOR, 0, true, "Num 9"},
      {VK_CONTROL, 0x1000, false, ""},
      {0, 0x2000, false, "Ctrl+"},
  };
  for (const auto& c : cases) {
    CAPTURE(c.key);
    const CFENCEDBUFFER name(1024);
    CHECK(GetKeyComboName(name.Get(), c.key, c.modifiers) == c.named);
    CHECK(std::string(name.Get()) == c.name);
  }
}
