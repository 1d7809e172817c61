/*
 * Checks string formatting, letter classes, in-place changes of case, accents and blanks, and
 * comparison without case. The letter classes are tested by collecting the characters that pass,
 * in code order, and the in-place functions run on fenced copies of their inputs.
 */
#include "corelib/text/strings.h"

#include "corelib/text/characters.h"
#include "corelib/text/format_string.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

std::string AllThatPass(bool (*test)(char)) {
  std::string passed;
  for (int code = 0; code < 256; ++code) {
    if (test(static_cast<char>(code))) passed += static_cast<char>(code);
  }
  return passed;
}

}  // namespace

TEST_CASE("formatting replaces the text, which may be an argument, and cuts a long result") {
  std::string text = "x";
  // The argument points into the string being replaced, so the result must be complete before the
  // old text goes.
  CHECK(FormatString(text, "%s=%02d", text.c_str(), 7) == "x=07");
  CHECK(FormatString(text, "%s", std::string(3000, 'a').c_str()) == std::string(2047, 'a'));
}

TEST_CASE("the letters of each case are those of ASCII and the accented ones") {
  // The lists do not pair up: Ð has no small partner here, and ÿ no capital.
  const std::string upper = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝ";
  const std::string lower = "àáâãäåæçèéêëìíîïñòóôõöùúûüýÿ";
  CHECK(AllThatPass(IsAccentedLetter) == upper + lower);
  CHECK(AllThatPass(IsUpperLatin1) == "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + upper);
  CHECK(AllThatPass(IsLowerLatin1) == "abcdefghijklmnopqrstuvwxyz" + lower);
}

TEST_CASE("case, accents and blanks change in place") {
  // Æ becomes a single A, so the length stays the same. Trimming takes spaces but leaves tabs.
  const struct {
    char* (*change)(char*);
    const char *text, *expected;
  } cases[] = {
      {StrLowerAscii, "@AZ[É", "@az[É"},
      {StrUpperAscii, "`az{é", "`AZ{é"},
      {StripAccents, "Élève ÆÇÏÐÑÖÙÝ æçïñöùÿ Šø", "Eleve ACIDNOUY acinouy Šø"},
      {ToPlainUpper, "Élève ŠšŸÿ øð", "ELEVE SSYY ØÐ"},
      {TrimLeft, "  a b ", "a b "},
      {TrimRight, " a b  ", " a b"},
      {TrimRight, "   ", ""},
      {Trim, " \ta\t ", "\ta\t"},
      {Trim, "", ""},
  };
  for (const auto& c : cases) {
    const CFENCEDBUFFER buffer(c.text);
    CHECK(std::string(c.change(buffer.Get())) == c.expected);
  }
}

TEST_CASE("comparison ignores the case of ASCII letters only") {
  CHECK(CompareNoCase("abc", "ABC") == 0);
  const struct {
    // "a" comes before "_" because letters are compared as capitals: A is 65, the underscore 95
    // and a small a 97. "z" before "é" needs unsigned characters, since é would be negative as a
    // signed one.
    const char *lower, *higher;
  } cases[] = {{"ab", "abc"}, {"ABC", "abd"}, {"a", "_"}, {"É", "é"}, {"z", "é"}, {"", "é"}};
  for (const auto& c : cases) {
    CAPTURE(c.higher);
    CHECK(CompareNoCase(c.lower, c.higher) == -1);
    CHECK(CompareNoCase(c.higher, c.lower) == 1);
  }
}
