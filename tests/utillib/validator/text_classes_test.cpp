/*
 * Feeds accepted and refused texts to each predicate through one table and loop. The empty text is
 * accepted throughout, except by the percentage test, which needs its sign.
 */
#include "utillib/validator/text_classes.h"

#include <vector>

#include "tests/support/testing.h"

using namespace QzWUtil;

TEST_CASE("each class of text takes its own characters and syntax") {
  const struct {
    bool (*test)(std::string_view);
    // Several refused texts sit just outside a range: "/" and ":" surround the ASCII digits, and
    // "[" follows "Z".
    std::vector<std::string> accepted, refused;
  } cases[] = {
      {IsAllDigits, {"", "09"}, {"1/", "1:", "²"}},
      {IsAllLetters, {"", "azAZ"}, {"a1", "é", "a["}},
      {IsAllUpper, {"", "AZ"}, {"Aa", "É"}},
      {IsAllAlphanumeric, {"", "a1Z"}, {"a 1", "_"}},
      {IsAllDigitsOrUpper, {"", "A1"}, {"a1"}},
      {IsDigitPrefixedCode, {"", "41", "411A2"}, {"41A", "411a"}},
      {IsCode39Text, {"", "A1%+/$.-_"}, {"A B", "a", "*"}},
      {IsNumberText,
       {"", "  ", " 5", "-5", "+,5", "5.", "1,25"},
       {" -5", "- 5", "-", ".", "-.", "1.2,3", "5 ", "5-", "1e3"}},
      {IsNumberOrPercentText,
       {"5%", " -5,5%", "+.5%", "5.%"},
       {"", "5", "%", ".%", "5 %", "5% ", "5%5", "5%%", "%5", "5%.", "- 5%", "1.2.3%"}},
  };
  for (const auto& c : cases) {
    // Rows have no name, so a failure reports the index of its row.
    CAPTURE(&c - cases);
    for (const auto& text : c.accepted) CHECK_MESSAGE(c.test(text), text);
    for (const auto& text : c.refused) CHECK_FALSE_MESSAGE(c.test(text), text);
  }
}
