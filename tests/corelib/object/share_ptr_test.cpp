#include "corelib/object/share_ptr.h"

#include "corelib/object/share_object.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

struct CNODE : CSHAREOBJECT {
  CNODE() { ++Alive; }
  CNODE(const CNODE& other) : CSHAREOBJECT(other) { ++Alive; }
  ~CNODE() override { --Alive; }

  CSHAREPTR<CNODE> Next;
  static inline int Alive = 0;
};

}  // namespace

TEST_CASE("holders add and drop exactly their own reference") {
  auto first = MakeSharePtr<CNODE>();
  CNODE* node = first;
  {
    const CSHAREPTR<CNODE> shared(node);
    const CSHAREPTR<const CSHAREOBJECT> base = shared;
    CHECK(node->GetRefCount() == 3);
    CHECK(CNODE(*node).GetRefCount() == 1);
  }
  CSHAREPTR<CNODE> second = first.Transfer();
  CHECK(IsNullPtr(first));
  CHECK((second == node));
  CHECK(second.Detach() == node);
  CHECK(node->AddRef() == 2);
  CHECK(node->Release() == 2);
  CHECK(node->Release() == 1);
  CHECK(CNODE::Alive == 0);
}

TEST_CASE("a holder can be assigned what only its old object keeps alive") {
  using HOLDER = CSHAREPTR<CNODE>;
  const struct {
    void (*assign)(HOLDER&);
    int alive;
  } cases[] = {
      {[](HOLDER& head) { head = head->Next; }, 1},
      {[](HOLDER& head) { head = head->Next.Get(); }, 1},
      {[](HOLDER& head) { head = std::move(head->Next); }, 1},
      {[](HOLDER& head) { head = std::move(head); }, 2},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    HOLDER head = MakeSharePtr<CNODE>();
    head->Next = MakeSharePtr<CNODE>();
    c.assign(head);
    REQUIRE(CNODE::Alive == c.alive);
    CHECK(head->GetRefCount() == 1);
  }
  CHECK(CNODE::Alive == 0);
}
