/*
 * Checks that an index of children's names can be moved but not copied, and that once its source
 * is destroyed the moved one still answers by position, by exact name and in any case.
 */
#include "utillib/property/child_names.h"

#include <memory>
#include <type_traits>
#include <utility>

#include "tests/support/testing.h"

using namespace QzWUtil;

// The index points into the names it holds.
static_assert(!std::is_copy_constructible_v<CCHILDNAMES> &&
              !std::is_copy_assignable_v<CCHILDNAMES>);
static_assert(std::is_nothrow_move_constructible_v<CCHILDNAMES>);

TEST_CASE("children's names outlive a move of their index") {
  auto original = std::make_unique<CCHILDNAMES>();
  original->Add("Qty");
  original->Add("qty");
  REQUIRE(original->FindGroup("QTY"));  // builds the case-blind index before the move
  CCHILDNAMES moved(std::move(*original));
  original.reset();

  CHECK(moved.GetName(0) == "Qty");
  CHECK(moved.GetName(1) == "qty");
  const std::vector<size_t>* const exact = moved.FindGroup("qty");
  REQUIRE(exact);
  CHECK(*exact == std::vector<size_t>{1});
  const std::vector<size_t>* const caseBlind = moved.FindGroup("QTY");
  REQUIRE(caseBlind);
  // QTY matches both names when case is ignored, yet the group holds only position 0, the first
  // added.
  CHECK(*caseBlind == std::vector<size_t>{0});
  CHECK(moved.HasTwin(0));
}
