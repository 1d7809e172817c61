/*
 * Checks the manager that hands out one shared translator for a format id and keeps the standard
 * masks. The tests cover which ids have a translator, who holds it, and what a failed change of a
 * mask leaves behind.
 */
#include "utillib/format/format_manager.h"

#include "tests/support/locale_formats.h"
#include "tests/support/scarce_memory.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace QzWUtil;

TEST_CASE("each format has its standard translator, or none") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const struct {
    std::vector<WORD> formatIds;
    const char* typed;
    std::string shown;
  } cases[] = {
      {{1, 11, 50}, "1234.5", "1234.5"}, {{5, 8}, "1234.5", "1,234.50"},
      {{3, 51}, "5/3/24", "03/05/24"},   {{10, 52}, "5/3/24", "03/05/2024"},
      {{6}, "130509", "01:05:09PM"},     {{53}, "99:5", "99:05:00"},
  };
  CFORMATMANAGER* const manager = CFORMATMANAGER::GetInstance();
  for (const auto& c : cases) {
    for (const WORD formatId : c.formatIds) {
      CAPTURE(formatId);
      const IVALUETRANSLATOR* const translator = manager->GetTranslator(formatId);
      CHECK(translator->IsComplete(c.typed));
      // Parsing and formatting together show which translator an id has: for "5/3/24", ids 3 and
      // 51 write a two-digit year, 10 and 52 four digits.
      CHECK(translator->Format(translator->Parse(c.typed)) == c.shown);
    }
  }
  for (const WORD formatId : {0, 2, 4, 7, 9, 54, 65535}) CHECK(!manager->GetTranslator(formatId));
}

TEST_CASE("a format's translator is shared, and a holder keeps it beyond the manager") {
  CFORMATMANAGER* const manager = CFORMATMANAGER::GetInstance();
  const CSHAREPTR<IVALUETRANSLATOR> held = manager->GetTranslator(kFormatShortDate);
  CHECK(manager->GetTranslator(kFormatShortDate) == held.Get());
  CHECK(manager->GetTranslator(kFormatPackedDate16) != held.Get());
  CHECK(manager->CreateTranslator(kFormatShortDate)->GetRefCount() == 1);
  // One reference is the manager's and one is held here, so destroying the manager must leave 1.
  CHECK(held->GetRefCount() == 2);
  CFORMATMANAGER::DestroyInstance();
  CHECK(held->GetRefCount() == 1);
}

TEST_CASE("a mask that finds no memory is reported, and the old one stays") {
  const CLOCALEFORMATS formats(kUnitedStates);
  const auto setLongMask = [] {
    const CSCARCEMEMORY memory(0);
    // Longer than a std::string keeps inside itself, so storing it needs the heap. The scarcity
    // ends with the lambda, before the old mask is read.
    SetStandardFormat(kFormatAmount, "#,##0.00 $;(#,##0.00 $);nil");
  };
  CHECK_THROWS_AS(setLongMask(), std::bad_alloc);
  CHECK(CFORMATMANAGER::GetInstance()->GetFormat(kFormatAmount) == "#,##0.00");
}
