#include "corelib/memory/global_memory.h"

#include <cstring>

#include "corelib/memory/resource_data.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace std::string_literals;

namespace {

std::string BytesOf(HGLOBAL block) {
  return {static_cast<const char*>(CGLOBALLOCK(block).Get()), GlobalSize(block)};
}

}  // namespace

TEST_CASE_TEMPLATE("a copy of a global block is its own, and unlocked", HOLDER, CGLOBALHANDLE,
                   CGLOBALPTR) {
  HOLDER original(DWORD{3});
  std::memcpy(CGLOBALLOCK(original.Get()).Get(), "abc", 3);
  HOLDER copy;
  copy = original;
  copy = *&copy;
  original.Free();
  CHECK(BytesOf(copy.Get()) == "abc");
  CHECK((GlobalFlags(copy.Get()) & GMEM_LOCKCOUNT) == 0);
  CHECK(HOLDER(original).Get() == nullptr);
}

TEST_CASE("a failed allocation raises and leaves the block in place") {
  constexpr DWORD kTooMuch = 0xF0000000;
  CHECK(RaisedCode([] { CGLOBALHANDLE{kTooMuch}; }) == -100);
  CHECK(RaisedCode([] { CGLOBALPTR{kTooMuch}; }) == -100);
  CHECK(RaisedCode([] { CGLOBALHANDLE().Realloc(4); }) == -100);

  CGLOBALHANDLE block(2, CGLOBALHANDLE::ZEROFILLED{});
  CHECK(RaisedCode([&] { block.Realloc(kTooMuch); }) == -100);
  CHECK(BytesOf(block.Get()) == "\0\0"s);
  block.Realloc(5000);
  CHECK(GlobalSize(block.Get()) == 5000);
}

TEST_CASE("DuplicateGlobal copies a whole block, and gives null for none") {
  const CGLOBALHANDLE block(CopyToMoveableBlock("a\0c", 3));
  CHECK(BytesOf(CGLOBALHANDLE(DuplicateGlobal(block.Get())).Get()) == "a\0c"s);
  CHECK(DuplicateGlobal(nullptr) == nullptr);
}

TEST_CASE("resource data comes from the registered modules, and raises when it is missing") {
  CHECK(RaisedCode([] { CRESOURCEDATA("STR#", 100); }) == -100);

  const CREGISTEREDMODULE sample(SampleModule());
  CRESOURCEDATA data("STR#", 100);
  CHECK(data.GetSize() == 6);
  CHECK(BytesOf(CGLOBALHANDLE(data.CopyToGlobal()).Get()) == "ab\0\0de"s);

  CHECK(RaisedCode([&] { data.Load(ProgramModule(), "STR#", 100); }) == -100);
  CHECK(data.GetSize() == 0);
  CHECK(data.CopyToGlobal() == nullptr);
}
