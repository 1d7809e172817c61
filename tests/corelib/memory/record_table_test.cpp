#include "corelib/memory/record_table.h"

#include <climits>

#include "corelib/memory/global_memory.h"
#include "corelib/memory/share_table.h"
#include "corelib/memory/table.h"
#include "corelib/object/share_object.h"
#include "corelib/object/share_ptr.h"
#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace std::string_literals;

namespace {

// One record of two bytes for each letter: the letter twice.
HGLOBAL MakeTable(std::string_view letters) {
  HGLOBAL table = TableCreate(2, 0);
  for (const char letter : letters) TableAppend(&table, std::string(2, letter).data());
  return table;
}

std::string BytesOf(HGLOBAL table) {
  CHECK((GlobalFlags(table) & GMEM_LOCKCOUNT) == 0);
  return {static_cast<const char*>(CGLOBALLOCK(table).Get()), GlobalSize(table)};
}

HGLOBAL WINAPI RefuseResize(HGLOBAL, SIZE_T, UINT) { return nullptr; }

struct CITEM : CSHAREOBJECT {
  CITEM() { ++Alive; }
  ~CITEM() override { --Alive; }

  CSHARETABLE<CITEM> Children;
  static inline int Alive = 0;
};

}  // namespace

TEST_CASE("each edit leaves exactly the header and the records in the block") {
  const struct {
    short (*edit)(HGLOBAL&);
    short code;
    std::string records;
  } cases[] = {
      {[](HGLOBAL& t) { return TableSet(t, 4, "xy"); }, 0, "PPQQRRSSxy"},
      {[](HGLOBAL& t) { return TableInsert(&t, 0, "xy"); }, 0, "xyPPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableInsert(&t, 5, "xy"); }, 0, "PPQQRRSSTTxy"},
      {[](HGLOBAL& t) { return TableRemove(&t, 1); }, 0, "PPRRSSTT"},
      {[](HGLOBAL& t) { return TableRemove(&t, 4); }, 0, "PPQQRRSS"},
      {[](HGLOBAL& t) { return TableSetCount(&t, 6); }, 0, "PPQQRRSSTT\0\0"s},
      {[](HGLOBAL& t) { return TableSetCount(&t, 1); }, 0, "PP"},
      {[](HGLOBAL& t) { return TableSetCount(&t, 0); }, 0, ""},
      {[](HGLOBAL& t) { return TableSwap(t, 4, 0); }, 0, "TTQQRRSSPP"},
      {[](HGLOBAL& t) { return TableSwap(t, 2, 2); }, 0, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableShift(t, 1, 3); }, 0, "PPSSTTSSTT"},
      {[](HGLOBAL& t) { return TableShift(t, 3, 1); }, 0, "PPQQRRQQRR"},
      {[](HGLOBAL& t) { return TableSet(t, 5, "xy"); }, -121, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableGet(t, -1, nullptr); }, -121, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableInsert(&t, 6, "xy"); }, -121, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableInsert(&t, -1, "xy"); }, -121, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableRemove(&t, 5); }, -121, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableSwap(t, 0, 5); }, -121, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableShift(t, -1, 0); }, -121, "PPQQRRSSTT"},
      {[](HGLOBAL& t) { return TableSetCount(&t, 0x80000001); }, -100, "PPQQRRSSTT"},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    HGLOBAL table = MakeTable("PQRST");
    CHECK(c.edit(table) == c.code);
    const auto count = static_cast<char>(c.records.size() / 2);
    CHECK(BytesOf(table) == "\0\0"s + count + "\0\0\0\2\0"s + c.records);
    CHECK(TableGetByteSize(table) == 8 + c.records.size());
    CHECK(TableFree(table) == 0);

    HGLOBAL none = nullptr;
    CHECK(c.edit(none) == -120);
  }
}

TEST_CASE("no table is made of empty records, or of more bytes than fit 32 bits") {
  CHECK(TableCreate(0, 5) == nullptr);
  CHECK(TableCreate(65535, 65538) == nullptr);
  CHECK(RaisedCode([] { CTABLE{WORD{0}}; }) == -100);
}

TEST_CASE("a block that is missing or smaller than its header says is bad") {
  const CGLOBALHANDLE cutHeader(CopyToMoveableBlock("\0\0\0\0\0\0\2", 7));
  const CGLOBALHANDLE cutRecord(CopyToMoveableBlock("\0\0\1\0\0\0\2\0P", 9));
  for (HGLOBAL block : {HGLOBAL{}, cutHeader.Get(), cutRecord.Get()}) {
    CHECK(TableGetCount(block) == -1);
    CHECK(TableGetRecordSize(block) == 0xFFFF);
    CHECK(TableGetByteSize(block) == 0xFFFFFFFF);
    CHECK(TableFind(block, 0, -1, 1, "P") == -1);
  }
  CHECK(TableFree(nullptr) == -120);
}

TEST_CASE("a search gives the lowest match in its range") {
  const CTABLE table(MakeTable("PQPQ"));
  const struct {
    long from, to;
    std::string_view key;
    long index;
  } cases[] = {{0, -1, "Q", 1}, {2, -1, "QQ", 3},   {2, 2, "Q", -1},       {3, 1, "Q", -1},
               {-9, 0, "P", 0}, {0, -1, "PPQ", -1}, {0, LONG_MAX, "Z", -1}};
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    CHECK(TableFind(table.GetHandle(), c.from, c.to, c.key.size(), c.key.data()) == c.index);
  }
}

TEST_CASE("records of any size are swapped whole") {
  const CTABLE table(TableCreate(5000, 2));
  std::string record(5000, 'x');
  TableSet(table.GetHandle(), 0, record.data());
  CHECK(TableSwap(table.GetHandle(), 0, 1) == 0);
  CHECK(BytesOf(table.GetHandle()).substr(8) == std::string(5000, '\0') + record);
}

TEST_CASE("every TableLockRecord leaves one lock, even for a bad index") {
  const CTABLE table(MakeTable("PQ"));
  CHECK(*static_cast<char*>(TableLockRecord(table.GetHandle(), 1)) == 'Q');
  CHECK(TableLockRecord(table.GetHandle(), 2) == nullptr);
  CHECK(TableUnlock(table.GetHandle()) == -120);
  CHECK(TableUnlock(table.GetHandle()) == 0);

  const CTABLE fixed(TableCreateEx(GPTR, 2, 1));
  CHECK(TableLockRecord(fixed.GetHandle(), 0) != nullptr);
  CHECK(TableUnlock(fixed.GetHandle()) == 0);
}

TEST_CASE("a CTABLE raises the codes, and its copies are independent") {
  CTABLE table(2);
  table.Add("cd");
  table.InsertAt(0, "ab");
  CTABLE copy(1);
  copy = table;
  table.RemoveAll();
  CHECK(table.IsEmpty());
  CHECK(RaisedCode([&] { table.RemoveAt(0); }) == -121);
  CHECK(BytesOf(CTABLE(copy).GetHandle()).substr(8) == "abcd");
}

TEST_CASE("a share table holds one reference for each record") {
  const auto item = MakeSharePtr<CITEM>();
  {
    CSHARETABLE<CITEM> table;
    table.Add(item);
    table.Add(nullptr);
    table.InsertAt(0, item);
    CHECK(RaisedCode([&] { table.InsertAt(9, item); }) == -121);
    CHECK(RaisedCode([&] { table.SetAt(9, item); }) == -121);
    CHECK(RaisedCode([&] { table.RemoveAt(9); }) == -121);
    CHECK(item->GetRefCount() == 3);

    CSHARETABLE<CITEM> copy(table);
    CHECK(item->GetRefCount() == 5);
    static_cast<CTABLE&>(copy).RemoveAt(0);
    CHECK(item->GetRefCount() == 4);
    table = copy;
    CHECK(item->GetRefCount() == 3);
    copy.RemoveAll();
    CHECK(copy.IsEmpty());
    CHECK(item->GetRefCount() == 2);
  }
  CHECK(item->GetRefCount() == 1);
  CHECK(RaisedCode([] { CSHARETABLE<CITEM>{TableCreate(8, 1)}; }) == -120);
}

TEST_CASE("a share table can be given what only its old element keeps alive") {
  using TABLE = CSHARETABLE<CITEM>;
  const struct {
    void (*assign)(TABLE&);
    int alive;
  } cases[] = {
      {[](TABLE& table) { table.SetAt(0, table[0]->Children[0]); }, 1},
      {[](TABLE& table) { table = table[0]->Children; }, 1},
      {[](TABLE& table) { table.SetAt(0, table[0]); }, 2},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    TABLE table;
    table.Add(MakeSharePtr<CITEM>());
    table[0]->Children.Add(MakeSharePtr<CITEM>());
    c.assign(table);
    REQUIRE(CITEM::Alive == c.alive);
    CHECK(table[0]->GetRefCount() == 1);
  }
  CHECK(CITEM::Alive == 0);
}

TEST_CASE("a share table whose block cannot be resized counts the records it is left with") {
  const auto removed = MakeSharePtr<CITEM>();
  const auto kept = MakeSharePtr<CITEM>();
  CSHARETABLE<CITEM> table;
  table.Add(removed);
  table.Add(kept);
  const CIMPORTHOOK hook(ProgramModule(), "GlobalReAlloc", RefuseResize);

  CHECK(RaisedCode([&] { table.RemoveAt(0); }) == -100);
  CHECK(removed->GetRefCount() == 1);
  CHECK(RaisedCode([&] { table.InsertAt(0, removed); }) == -100);
  CHECK(removed->GetRefCount() == 1);
  CHECK(table.GetCount() == 1);
  CHECK(table[0] == kept.Get());
  CHECK(kept->GetRefCount() == 2);

  table.RemoveAll();
  CHECK(table.IsEmpty());
  CHECK(kept->GetRefCount() == 1);
}
