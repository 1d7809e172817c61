#include "utillib/resources/error_texts.h"

#include <initializer_list>
#include <random>
#include <type_traits>
#include <vector>

#include "corelib/text/bounded_copy.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"
#include "tests/support/testing.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

struct LOOKUP {
  short Result;
  std::string Text;
  DWORD Value;
};

LOOKUP LookUp(short code, int tableId, ...) {
  const CFENCEDBUFFER text(1024);
  DWORD value = 0;
  va_list arguments;
  va_start(arguments, tableId);
  const short result = GetErrorText(SampleModule(), code, tableId, arguments, text.Get(), &value);
  va_end(arguments);
  return {result, text.Get(), value};
}

// While it lives, every string that the program loads reads as `format`, so that one record of the
// sample tables can try any format.
class CANYFORMAT {
 public:
  explicit CANYFORMAT(std::string_view format) { Format = format; }

 private:
  static int WINAPI Load(HINSTANCE, UINT, char* buffer, int size) {
    return size > 0 ? static_cast<int>(CopyBounded(buffer, size - 1, Format)) : 0;
  }

  static inline std::string Format;
  CIMPORTHOOK Hook{ProgramModule(), "LoadStringA", Load};
};

std::string FormattedWith(std::string_view format, va_list arguments) {
  const CANYFORMAT any(format);
  const CFENCEDBUFFER text(1024);
  GetErrorText(SampleModule(), 10, 700, arguments, text.Get(), nullptr);
  return text.Get();
}

std::string Formatted(std::string_view format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormattedWith(format, arguments);
  va_end(arguments);
  return text;
}

template <class ACTION>
FAILINFO Caught(const ACTION& action) {
  try {
    action();
    return {};
  } catch (const FAILINFO& failure) {
    return failure;
  }
}

// The pieces of a text, cut after 1023 characters. A prefix, a piece of its own, is left out where
// it would leave no room for a digit.
std::string CutText(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) {
    const bool prefix = piece == "0x" || piece == "0X";
    if (!prefix || text.size() + piece.size() < kMaxErrorText) text += piece;
  }
  return text.substr(0, kMaxErrorText);
}

}  // namespace

TEST_CASE("the first record of the chain that has a text for the code gives it") {
  const struct {
    short code;
    WORD table;
    const char* text;
    DWORD value;
  } cases[] = {
      {-100, 700, "Erreur -100, pas ^C", 2}, {-200, 700, "Erreur -200, pas ^C", 2},
      {-201, 700, "^x^C à 100%", 11},        {12, 700, "", 6},
      {5, 710, "Erreur 5, pas ^C", 12},      {-9999, 700, "Erreur système -9999", 10},
  };
  for (const auto& c : cases) {
    CAPTURE(c.code);
    const LOOKUP found = LookUp(c.code, c.table);
    CHECK(found.Result == 0);
    CHECK(found.Text == c.text);
    CHECK(found.Value == c.value);
  }
  CHECK(LookUp(10, 700, "a.txt", 7).Text == "a.txt : ligne 7^");
  CHECK(LookUp(-3005, 700).Text == FAILINFO(DWORD{ERROR_ACCESS_DENIED}).GetMessageText());
}

TEST_CASE("a code without a record, and a chain that is broken or endless, give no text") {
  const struct {
    short code;
    WORD table;
  } cases[] = {{0, 700}, {1, 700}, {13, 700}, {14, 700}, {5, 799},
               {6, 710}, {5, 720}, {5, 730},  {5, 740}};
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    const LOOKUP found = LookUp(c.code, c.table);
    CHECK(found.Result == -1);
    CHECK(found.Text == "");
  }
}

TEST_CASE("a long text or argument is cut at 1023 characters") {
  const std::string text = LookUp(11, 700).Text;
  CHECK(text.size() == 1023);
  CHECK(text.starts_with("110123"));
  CHECK(LookUp(10, 700, std::string(2000, 'x').c_str(), 7).Text == std::string(1023, 'x'));
}

TEST_CASE("a number with a prefix that meets the end of the text is cut like any other") {
  // "Fichier %s, code %#x, ligne %#lX : %s"
  const std::string x1000(1000, 'x'), x993(993, 'x'), y(3000, 'y');
  const struct {
    const char* file;
    DWORD code;
    DWORD line;
    const char* rest;
    std::string expected;
  } cases[] = {
      {"a.txt", 0x1F, 0x2A, "b", "Fichier a.txt, code 0x1f, ligne 0X2A : b"},
      {"a", 0x1F, 0x12345678, y.c_str(),
       "Fichier a, code 0x1f, ligne 0X12345678 : " + y.substr(0, 982)},
      {x1000.c_str(), 0x12345678, 1, "b", "Fichier " + x1000 + ", code 0x123456"},
      {x993.c_str(), 0x1F, 0x12345678, y.c_str(), "Fichier " + x993 + ", code 0x1f, ligne 0X1"},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    const LOOKUP found = LookUp(15, 700, c.file, c.code, c.line, c.rest);
    CHECK(found.Result == 0);
    CHECK(found.Text == c.expected);
  }
  const CREGISTEREDMODULE sample(SampleModule());
  std::string text;
  CHECK(FormatErrorText(text, 15, 700, x993.c_str(), 0x1F, 0x12345678, y.c_str()) ==
        cases[3].expected);
}

TEST_CASE("a text whose fields meet the end is cut there, and nothing of it is lost before") {
  const std::string tail(3000, 'y');
  for (size_t length = 980; length <= 1030; ++length) {
    CAPTURE(length);
    const std::string name(length, 'x');
    const struct {
      LOOKUP found;
      std::string expected;
    } cases[] = {
        // "Fichier %s, code %#x, ligne %#lX : %s"
        {LookUp(15, 700, name.c_str(), 0x12345678, 0x12345678, tail.c_str()),
         CutText({"Fichier ", name, ", code ", "0x", "12345678", ", ligne ", "0X", "12345678",
                  " : ", tail})},
        // "%#d %s, code %#x : %s"
        {LookUp(16, 700, 42, name.c_str(), 0x12345678, tail.c_str()),
         CutText({"42 ", name, ", code ", "0x", "12345678", " : ", tail})},
        // "%s%-%#x%s"
        {LookUp(17, 700, name.c_str(), 0x12345678, tail.c_str()),
         CutText({name, "%-", "0x", "12345678", tail})},
        // "N %#d, fichier %s"
        {LookUp(18, 700, -42, name.c_str()), CutText({"N -42, fichier ", name})},
    };
    for (const auto& c : cases) {
      CAPTURE(&c - cases);
      CHECK(c.found.Result == 0);
      CHECK(c.found.Text == c.expected);
    }
  }
}

TEST_CASE("a raised failure carries its text, which comes before the tables") {
  const CREGISTEREDMODULE sample(SampleModule());
  std::string text;

  const FAILINFO plain = Caught([] { RaiseErrorText(nullptr, 10, 700, "a", 1); });
  CHECK(plain.GetCode() == 10);
  CHECK(plain.GetKind() == 3);
  CHECK(GetFailInfoText(text, plain, 700, "other", 0) == "a : ligne 1^");

  const FAILINFO withParam = Caught([] { RaiseErrorTextParam(nullptr, 10, 700, 42, "b", 2); });
  CHECK(withParam.GetKind() == 2);
  CHECK(withParam.GetParam() == 42);
  CHECK(GetFailInfoText(text, withParam, 700) == "b : ligne 2^");

  CHECK(GetFailInfoText(text, FAILINFO(10, 10), 700, "c", 3) == "c : ligne 3^");
  CHECK(FormatErrorText(text, static_cast<WORD>(-120), 700) == "Erreur -120, pas ^C");
  CHECK(FormatErrorText(text, 13, 700) == "");
  CHECK(RaisedCode([] { RaiseErrorText(nullptr, 13, 700); }) == 13);
  CHECK(RaisedCode([] { RaiseErrorText(nullptr, 0, 700); }) == 0);
}

TEST_CASE("each conversion is formatted whole, and what is not one is written as it stands") {
  // Every row gets these arguments, so each format takes a number, a text, a number and a text.
  const struct {
    const char* format;
    const char* expected;
  } cases[] = {
      {"N %#d, fichier %s", "N 42, fichier a.txt"},
      {"N %#i, fichier %s", "N 42, fichier a.txt"},
      {"N %#u, fichier %s", "N 42, fichier a.txt"},
      {"N %#ld, fichier %#s", "N 42, fichier a.txt"},
      {"N %#5hu, fichier %-#7s|", "N    42, fichier a.txt  |"},
      {"N %#05d, %s, %#x", "N 00042, a.txt, 0x1f"},
      {"%#lx %s %#X %s", "0x2a a.txt 0X1F fin"},
      {"%#08lX %s %#p", "0X0000002A a.txt 0X0000001F"},
      {"%-%#x, %s", "%-0x2a, a.txt"},
      {"%5%#x, %s", "%50x2a, a.txt"},
      {"%.%#x, %s", "%.0x2a, a.txt"},
      {"%-0%#x, %s", "%-00x2a, a.txt"},
      {"%l%#x, %s", "%l0x2a, a.txt"},
      {"%I6%#x, %s", "%I60x2a, a.txt"},
      {"%q%#x, %s", "%q0x2a, a.txt"},
      {"% d%#x, %s", "% d0x2a, a.txt"},
      {"%##x, %d", "%##x, 42"},
      {"%#-5d, %d", "%#-5d, 42"},
      {"%d%-%s%-5%#x%s", "42%-a.txt%-50x1ffin"},
      {"%%#x %d %%", "%#x 42 %"},
      {"100% %d", "100% 42"},
      {"fin %", "fin %"},
      {"fin %-05.3l", "fin %-05.3l"},
      {"fin %I64", "fin %I64"},
  };
  for (const auto& c : cases) {
    const std::string format = c.format;
    CAPTURE(format);
    CHECK(Formatted(format, 42, "a.txt", 0x1F, "fin") == c.expected);
  }
  CHECK(Formatted("a%cb%Cc", 0, 0) == "abc");
  CHECK(Formatted("%I64d %s", -(1LL << 40), "a.txt") == "-1099511627776 a.txt");
}

TEST_CASE("a field that would take the text past its end is formatted into the room left") {
  const std::string x1000(1000, 'x'), x1017(1017, 'x'), x1019(1019, 'x'), x1020(1020, 'x'),
      x1021(1021, 'x');
  const struct {
    const char* format;
    const char* first;
    DWORD number;
    std::string expected;
  } cases[] = {
      {"%s%1030d|", "ab", 42, "ab" + std::string(1019, ' ') + "42"},
      {"%s%.2000d|", "", 42, std::string(1021, '0') + "42"},
      {"%s%-2000d|", "", 42, "42" + std::string(1021, ' ')},
      // A prefix is not counted in the width, and needs room for a digit after the blanks.
      {"%s%#1030x|", "", 42, std::string(1021, ' ') + "2a"},
      {"%s%#1018x|", "", 42, std::string(1016, ' ') + "0x2a|"},
      {"%s%#8x|", x1020.c_str(), 42, x1020 + " 2a"},
      {"%s%#8x|", x1000.c_str(), 42, x1000 + "      0x2a|"},
      {"%s%#.40x", x1000.c_str(), 42, x1000 + "0x" + std::string(21, '0')},
      // Without its prefix the field keeps its zeros, and what follows it is not lost.
      {"%s%#04x|", x1021.c_str(), 1, x1021 + "01"},
      {"%s%-#x|", x1021.c_str(), 0, x1021 + "0|"},
      // A pointer's 8 digits are its width, which the room bounds like any other.
      {"%s%p|", x1019.c_str(), 0xABCDEF, x1019 + "ABCD"},
      {"%s%p|", x1017.c_str(), 0xABCDEF, x1017 + "ABCDEF"},
      {"%s%p|", x1000.c_str(), 0xABCDEF, x1000 + "00ABCDEF|"},
      {"%s%#p|", x1017.c_str(), 0xABCDEF, x1017 + "0XABCD"},
      {"%s%*d%d%25s", x1000.c_str(), 42, x1000 + "%*d42" + std::string(13, ' ') + "a.txt"},
  };
  for (const auto& c : cases) {
    const std::string format = c.format;
    CAPTURE(format);
    CHECK(Formatted(format, c.first, c.number, "a.txt") == c.expected);
  }
}

TEST_CASE("a well-formed format gives what the platform's formatter gives, to the very end") {
  // The arguments are laid out as the caller's stack holds them.
  static_assert(std::is_same_v<va_list, char*>);
  // Any sort of text may be read as narrow or as wide: each ends with NULs enough for both.
  static const char kNarrow[] = "a.txt\0\0";
  static const wchar_t kWide[] = L"\u20ACuro\0";
  const DWORD texts[] = {reinterpret_cast<DWORD>(kNarrow), reinterpret_cast<DWORD>(kWide),
                         reinterpret_cast<DWORD>(""), 0};
  const DWORD characters[] = {'A', 0xE9, 0x20AC};
  const std::string_view sizes[] = {"", "", "", "l", "h", "w", "I", "I32", "I64"};
  const std::string filler(kMaxErrorText, 'x');
  std::mt19937 random(1);
  const auto below = [&](size_t limit) { return random() % limit; };
  const auto isOneOf = [](char c, std::string_view set) { return set.find(c) != set.npos; };

  for (int round = 0; round < 3000; ++round) {
    // The format begins with a text, which brings the rest to the end below.
    std::string format = "%s";
    std::vector<DWORD> arguments{0};
    for (size_t pieces = below(8); pieces > 0; --pieces) {
      format += std::string_view("ab ,:.-#0123456789").substr(below(18), below(4));
      if (below(4) == 0) format += "%%";
      const char type = "cCdisSupxX"[below(10)];
      const std::string_view size = sizes[below(std::size(sizes))];
      format += '%';
      if (below(2)) format += '-';
      if (below(2) && isOneOf(type, "xXp")) format += '#';
      if (below(2)) format += '0';
      if (below(2)) format += std::to_string(below(40));
      if (below(2)) format += '.' + (below(2) ? std::to_string(below(40)) : "");
      format += size;
      format += type;
      if (isOneOf(type, "sS")) {
        arguments.push_back(texts[below(std::size(texts))]);
      } else if (isOneOf(type, "cC")) {
        arguments.push_back(characters[below(std::size(characters))]);
      } else {
        arguments.push_back(below(3) == 0 ? -random() : random());
        if (size == "I64" && type != 'p') arguments.push_back(below(2) ? random() : 0xFFFFFFFF);
      }
    }
    arguments.push_back(0);
    CAPTURE(format);
    const va_list stack = reinterpret_cast<va_list>(arguments.data());
    // Wine writes past its 1024 bytes where a prefix meets the end, but not past the whole text.
    char expected[2 * (kMaxErrorText + 1)];
    arguments[0] = reinterpret_cast<DWORD>("");
    wvsprintfA(expected, format.c_str(), stack);
    const size_t length = std::strlen(expected);
    REQUIRE(length < kMaxErrorText);
    CHECK(FormattedWith(format, stack) == expected);
    // Then after a first text that leaves `room` characters: the end falls at each character.
    for (size_t room = 0; room <= length; ++room) {
      CAPTURE(room);
      const std::string_view first = std::string_view(filler).substr(room);
      arguments[0] = reinterpret_cast<DWORD>(first.data());
      wvsprintfA(expected, format.c_str(), stack);
      REQUIRE(std::strlen(expected) < std::size(expected));
      expected[kMaxErrorText] = '\0';
      // The first text is checked apart, so that a failure shows only what follows it.
      const std::string found = FormattedWith(format, stack);
      REQUIRE(found.starts_with(first));
      CHECK(found.substr(first.size()) == std::string_view(expected).substr(first.size()));
    }
  }
}

TEST_CASE("every function that gives an error text gives all of it that fits") {
  const CREGISTEREDMODULE sample(SampleModule());
  const std::string x1015(1015, 'x'), y(3000, 'y');
  const auto texts = [](WORD code, auto... arguments) {
    std::vector<std::string> found{LookUp(code, 700, arguments...).Text};
    std::string text;
    found.push_back(FormatErrorText(text, code, 700, arguments...));
    found.push_back(GetFailInfoText(text, FAILINFO(code, 0), 700, arguments...));
    const FAILINFO raised = Caught([&] { RaiseErrorText(nullptr, code, 700, arguments...); });
    found.push_back(GetFailInfoText(text, raised, 700));
    const FAILINFO withParam =
        Caught([&] { RaiseErrorTextParam(nullptr, code, 700, 1, arguments...); });
    found.push_back(GetFailInfoText(text, withParam, 700));
    return found;
  };
  // "%s%-%#x%s" and "N %#d, fichier %s"
  for (const std::string& text : texts(17, x1015.c_str(), 0x12345678, y.c_str())) {
    CHECK(text == x1015 + "%-0x1234");
  }
  for (const std::string& text : texts(18, 42, "a.txt")) CHECK(text == "N 42, fichier a.txt");
}
