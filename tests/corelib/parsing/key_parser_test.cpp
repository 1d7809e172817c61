/*
 * Checks the parser that splits a key path such as "X.Y[2]" into names with indexes, along with
 * the lexer and the state stack it is built from. Paths are copied into a fenced buffer without a
 * terminator, so the parser has to stop at the end it is given. Good paths are compared as text,
 * bad ones by the code they raise.
 */
#include "corelib/parsing/key_parser.h"

#include <algorithm>

#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace std::string_view_literals;

namespace {

// The steps as "name:index ", from a text that has nothing readable after its last character.
std::string Steps(std::string_view path) {
  const CFENCEDBUFFER text(path.size());
  CKEYPARSER parser(text.Get(), std::ranges::copy(path, text.Get()).out);
  parser.Parse();
  std::string steps;
  for (const auto& [name, index] : parser.GetResult()) {
    steps += name + ':' + std::to_string(index) + ' ';
  }
  return steps;
}

}  // namespace

TEST_CASE("a key path gives one step for each element") {
  // A missing index counts as 0. Large ones wrap at 32 bits: 4294967295 reads as -1 and 4294967297
  // as 1.
  const struct {
    const char* path;
    const char* steps;
  } cases[] = {
      {"Name", "Name:0 "},           {"Name[0]", "Name:0 "},
      {"X.Y[2].Z", "X:0 Y:2 Z:0 "},  {" X .\tY [ 012 ] ", "X:0 Y:12 "},
      {"%Total_2%", "%Total_2%:0 "}, {"X[4294967295].Y[4294967297]", "X:-1 Y:1 "},
  };
  for (const auto& c : cases) CHECK(Steps(c.path) == c.steps);
}

TEST_CASE("a malformed key path raises 951") {
  // The sv suffix keeps the final NUL in the length; a plain literal would end at "X", which is
  // valid.
  const std::string_view paths[] = {"",    " ",   ".X",    "X.",      "X..Y", "X Y",  "2X",
                                    "_X",  "X-Y", "X[",    "X[]",     "X[2",  "X[Y]", "X[-1]",
                                    "X\n", "Xé",  "X[2]Y", "X[1][2]", "X\0"sv};
  for (const std::string_view path : paths) {
    CAPTURE(std::string(path));
    CHECK(RaisedCode([&] { Steps(path); }) == 951);
  }
}

TEST_CASE("the lexer keeps its last values, and stays on a character that starts no token") {
  CKEYLEXER lexer("ab [12].?x");
  CHECK(lexer.GetToken() == -2);
  // The tokens are the name, '[', the number, ']' and '.'. Then '?' at offset 8 gives -2 twice
  // without moving the position.
  for (const short token : {0, 3, 1, 4, 2, -2, -2}) CHECK(lexer.NextToken() == token);
  CHECK(lexer.GetPosition() == 8);
  CHECK(lexer.GetIdentifier() == "ab");
  CHECK(lexer.GetNumber() == 12);
  CHECK(lexer.GetText() == "ab [12].?x");

  CHECK(lexer.Reset() == -2);
  CHECK(lexer.NextToken() == 0);
  CHECK(lexer.GetPosition() == 2);
}

TEST_CASE("a popped state hands what it reached to the state below") {
  struct : CPARSER {
  } parser;
  parser.Push(5);
  parser.SetState(8);
  parser.Push(9);
  parser.SetState(12);
  parser.Pop();
  // The lower state keeps its first value, 5, and its 8 is replaced by the 12 that the popped
  // state had reached.
  CHECK((parser.GetState() == CPARSER::STATE(5, 12)));

  parser.Parse();
  CHECK(RaisedCode([&] { parser.Pop(); }) == -121);
}
