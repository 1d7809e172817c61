// A program of another project. It knows the class libraries and the DLL only by their installed
// tree, and compiles with the compiler's default character set, so the headers must mean to it what
// they mean to the libraries. Every character expected here is therefore a byte value. It is linked
// as the package or the README says and no otherwise, so its C++ runtime is the one that the
// guard must leave as it was after a fault.
//
//   caller [DLL]   DLL: the path of setupmodule.dll, which is then loaded and called too
//
// It prints what differs, and ends with 1 when anything does.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/platform/find_export.h"
#include "corelib/platform/windows.h"
#include "corelib/text/characters.h"
#include "corelib/text/strings.h"
#include "setupmodule/setupmodule.h"
#include "utillib/convert/html_entity.h"

namespace {

int failures = 0;

void Check(bool passed, const std::string& what) {
  if (passed) return;
  std::fprintf(stderr, "caller: %s\n", what.c_str());
  ++failures;
}

struct BYTERANGE {
  int first, last;
};

std::string Bytes(std::initializer_list<BYTERANGE> ranges) {
  std::string bytes;
  for (const auto& range : ranges) {
    for (int code = range.first; code <= range.last; ++code) bytes += static_cast<char>(code);
  }
  return bytes;
}

std::string AllBytes() { return Bytes({{0, 255}}); }

// What `map` makes of every byte.
template <class MAP>
std::string MapAll(const MAP& map) {
  std::string mapped = AllBytes();
  for (char& c : mapped) c = map(c);
  return mapped;
}

// The Windows-1252 letters without their accents, the case kept; other bytes stay.
std::string PlainLetters() {
  const struct {
    int first, last;
    char plain;
  } rows[] = {
      {192, 198, 'A'}, {199, 199, 'C'}, {200, 203, 'E'}, {204, 207, 'I'}, {208, 208, 'D'},
      {209, 209, 'N'}, {210, 214, 'O'}, {217, 220, 'U'}, {221, 221, 'Y'}, {224, 230, 'a'},
      {231, 231, 'c'}, {232, 235, 'e'}, {236, 239, 'i'}, {241, 241, 'n'}, {242, 246, 'o'},
      {249, 252, 'u'}, {253, 253, 'y'}, {255, 255, 'y'},
  };
  std::string plain = AllBytes();
  for (const auto& row : rows) {
    for (int code = row.first; code <= row.last; ++code) plain[code] = row.plain;
  }
  return plain;
}

// Reports the first byte that `name` maps otherwise than `expected` says; both hold what becomes of
// every byte.
void CheckEveryByte(const char* name, const std::string& mapped, const std::string& expected) {
  const auto differs = std::mismatch(mapped.begin(), mapped.end(), expected.begin());
  if (differs.first == mapped.end()) return;
  char what[80];
  std::snprintf(what, sizeof what, "%s gives 0x%02X for 0x%02X, not 0x%02X", name,
                static_cast<unsigned char>(*differs.first),
                static_cast<unsigned>(differs.first - mapped.begin()),
                static_cast<unsigned char>(*differs.second));
  Check(false, what);
}

// The tests are called through pointers, so that this program has copies of its own of the inline
// ones, which the linker may also give to the library.
void CheckCharacters() {
  const std::string accentedUpper = Bytes({{192, 214}, {217, 221}});
  const std::string accentedLower = Bytes({{224, 239}, {241, 246}, {249, 253}, {255, 255}});
  const struct {
    const char* name;
    bool (*test)(char);
    std::string passing;
  } tests[] = {
      {"IsAccentedLetter", QzCore::IsAccentedLetter, accentedUpper + accentedLower},
      {"IsUpperLatin1", QzCore::IsUpperLatin1, Bytes({{'A', 'Z'}}) + accentedUpper},
      {"IsLowerLatin1", QzCore::IsLowerLatin1, Bytes({{'a', 'z'}}) + accentedLower},
  };
  for (const auto& t : tests) {
    std::string expected(256, '\0');
    for (const char c : t.passing) expected[static_cast<unsigned char>(c)] = 1;
    CheckEveryByte(t.name, MapAll(t.test), expected);
  }

  char (*const strip)(char) = QzCore::StripAccent;
  CheckEveryByte("StripAccent", MapAll(strip), PlainLetters());
  std::string text = AllBytes();
  QzCore::StripAccents(text.data() + 1);  // the byte 0 ends the text
  CheckEveryByte("StripAccents", text, PlainLetters());
}

void CheckHtmlEntity() {
  char entity[QzWUtil::kMaxHtmlEntity + 1];
  Check(std::string(QzWUtil::GetHtmlEntity(0xE9, entity)) == "&eacute;",
        "the entity of 0xE9 is not &eacute;");
}

// A guarded fault cuts short an exception of the library's inside a handler of this program's own.
// The C++ runtime must go on as before: the program's exception is still the one being handled.
void CheckGuard() {
  const auto fault = [] {
    try {
      QzCore::RaiseError(2);
    } catch (const QzCore::FAILINFO&) {
      int* volatile nowhere = reinterpret_cast<int*>(16);
      *nowhere = 1;
    }
  };
  try {
    try {
      throw std::runtime_error("own");
    } catch (const std::runtime_error&) {
      Check(QzCore::Guard(fault).Failed(), "the guard did not catch a fault");
      throw;
    }
  } catch (const std::runtime_error& own) {
    Check(std::strcmp(own.what(), "own") == 0, "the program's own exception changed");
  }
  Check(std::uncaught_exceptions() == 0 && !std::current_exception(),
        "an exception is left in flight after the guard");
  try {
    throw 5;
  } catch (int thrown) {
    Check(thrown == 5, "throwing goes wrong after the guard");
  }
}

void CheckLibrary(const char* path) {
  const HMODULE library = LoadLibraryA(path);
  Check(library != nullptr, std::string("cannot load ") + path);
  if (library == nullptr) return;
  const auto verify = QzCore::FindExport<decltype(VerifSIRETPERSO)>(library, "VerifSIRETPERSO");
  Check(verify != nullptr, "the DLL lacks VerifSIRETPERSO");
  if (verify != nullptr) {
    Check(verify("123456782") == 1 && verify("123456789") == 0, "VerifSIRETPERSO is wrong");
  }
  FreeLibrary(library);
}

}  // namespace

int main(int argc, char** argv) {
  CheckCharacters();
  CheckHtmlEntity();
  CheckGuard();
  if (argc > 1) CheckLibrary(argv[1]);
  if (failures == 0) std::puts("caller: the installed headers mean the same to this program");
  return failures == 0 ? 0 : 1;
}
