#include "corelib/object/collection_iterator.h"

#include <map>
#include <vector>

#include "tests/support/testing.h"

using namespace QzCore;

namespace {

struct CFOLDER : CSHAREOBJECT {
  using CHILDREN = std::map<short, CSHAREPTR<CFOLDER>>;

  template <class T>
  struct CCHILDITERATOR : CCOLLECTIONITERATOR<T, CHILDREN> {
    explicit CCHILDITERATOR(T* owner) : CCOLLECTIONITERATOR<T, CHILDREN>(owner, owner->Children) {}
  };

  explicit CFOLDER(char name) : Name(name) { ++Alive; }
  ~CFOLDER() override { --Alive; }

  char Name;
  CHILDREN Children;
  static inline int Alive = 0;
};

}  // namespace

TEST_CASE_TEMPLATE("an iterator keeps its owner alive to the end of the walk", T, CFOLDER,
                   const CFOLDER) {
  auto root = MakeSharePtr<CFOLDER>('/');
  CHECK(CFOLDER::CCHILDITERATOR<T>(root).IsDone());
  root->Children = {{1, MakeSharePtr<CFOLDER>('b')}, {-1, MakeSharePtr<CFOLDER>('a')}};
  std::string names;
  for (CFOLDER::CCHILDITERATOR<T> it(root); !it.IsDone(); ++it) {
    root.Reset();
    REQUIRE(CFOLDER::Alive == 3);
    names += it->Name;
  }
  CHECK(names == "ab");
  CHECK(CFOLDER::Alive == 0);
}

TEST_CASE("plain values are walked in place, and the walk stays at its end") {
  const std::vector<std::string> texts = {"only"};
  CCONTAINERITERATOR<const std::string, std::vector<std::string>> walk(texts);
  CITERATORCONSTTYPED<std::string>& it = walk;
  CHECK(&*it == &texts[0]);
  ++ ++it;
  CHECK(it.IsDone());
  CHECK(it.GetCurrent() == nullptr);
}
