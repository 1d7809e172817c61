#include <algorithm>
#include <functional>

#include "setupmodule/records/scrambler.h"
#include "tests/setupmodule/installation.h"
#include "tests/support/fenced_buffer.h"
#include "tests/support/import_hook.h"

using namespace std::string_literals;

namespace {

constexpr bool kDefaultScrambler =
    SETUPMODULE_SCRAMBLER_START == 0x2F6B1D35 && SETUPMODULE_SCRAMBLER_RESTART == 0x1A3C5E79;

std::string Vector(const char* path, const char* stage) {
  const std::string name = std::string(path).substr(std::string_view(path).find('\\') + 1, 7);
  return ReadBytes(VECTORS_FOLDER "/" + name + "." + stage + ".rec");
}

// Changes a file's record in its disk form.
void Patch(const char* path, size_t offset, std::string_view bytes) {
  std::string record = ReadBytes(path);
  UnscrambleRecord(record.data(), record.size());
  record.replace(offset, bytes.size(), bytes);
  ScrambleRecord(record.data(), record.size());
  WriteBytes(path, record);
}

void Shorten(const char* path) {
  const std::string bytes = ReadBytes(path);
  WriteBytes(path, bytes.substr(0, bytes.size() - 1));
}

// The slot at offset 26 of every record holds 10 characters.
void Damage(const char* path) { Patch(path, 26, "\x0B"); }

void Remove(const char* path) { DeleteFileA(path); }

// Wine run by root writes to a read-only file, where Windows refuses everybody.
HANDLE WINAPI CreateFileHonouringReadOnly(const char* path, DWORD access, DWORD sharing,
                                          SECURITY_ATTRIBUTES* security, DWORD disposition,
                                          DWORD flags, HANDLE pattern) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY) ||
      !(access & GENERIC_WRITE)) {
    return CreateFileA(path, access, sharing, security, disposition, flags, pattern);
  }
  SetLastError(ERROR_ACCESS_DENIED);
  return INVALID_HANDLE_VALUE;
}

// Windows may count a write as an access, and show it in the file's last access time; Wine leaves
// that time alone. This does what Windows may do, so that a time left unrestored shows.
BOOL WINAPI WriteFileAsAnAccess(HANDLE file, const void* bytes, DWORD count, DWORD* done,
                                OVERLAPPED* overlapped) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return WriteFile(file, bytes, count, done, overlapped) &&
         SetFileTime(file, nullptr, &now, nullptr);
}

// The creation times handed back to the files, in the order of the calls.
std::vector<FILETIME> restoredCreationTimes;

BOOL WINAPI SetFileTimeNoted(HANDLE file, const FILETIME* created, const FILETIME* accessed,
                             const FILETIME* written) {
  restoredCreationTimes.push_back(created ? *created : FILETIME{});
  return SetFileTime(file, created, accessed, written);
}

}  // namespace

TEST_CASE_FIXTURE(CINSTALLATION, "a first installation writes the very bytes of the format" *
                                     doctest::skip(!kDefaultScrambler)) {
  // The headers of the vectors lead the scrambler's state through 2^31 - 1.
  for (const char* path : kMedia) WriteBytes(path, Vector(path, "before"));
  const FILES before = ReadAllFiles();
  REQUIRE(Load() == 1);
  CHECK(UpdateMode == 0);

  static_assert(std::size(kFields) == 45);
  for (const FIELDINFO& field : kFields) {
    CAPTURE(field.Id);
    const CFENCEDBUFFER buffer(field.Capacity + 1);
    SocieteGet(field.Id, buffer.Get());
    CHECK(buffer.Text() == std::string(field.Capacity, 'è'));

    std::string typed = "é" + std::to_string(field.Id);
    while (typed.size() <= field.Capacity) typed += "Çàü";
    SocieteSet(field.Id, typed.c_str());
    CHECK(Get(field.Id) == typed.substr(0, field.Capacity));
  }
  CHECK(Prepare() == 1);
  CHECK(PersoClose() == 1);

  for (const char* path : kInstalled) CHECK((ReadBytes(path) == Vector(path, "after")));
  for (const char* path : kMedia) CHECK((ReadBytes(path) == before.at(path)));
}

TEST_CASE_FIXTURE(CINSTALLATION, "what nobody typed survives: spare bytes, the tail, the times") {
  const char* path = kInstalled[kCompany];
  Patch(kMedia[kCompany], 47,
        "\x02"
        "abspare");
  Patch(kMedia[kCompany], 349, std::string(21, 'é'));  // Field14, without a NUL
  WriteBytes(path, std::string(sizeof(CompanyRecord), '\0') + "tail");

  REQUIRE(Load() == 1);
  CHECK(Get(14) == std::string(20, 'é'));
  CHECK(Prepare() == 1);  // which reads the destinations, and so may touch their access times

  const FILETIME accessed = {0, 28'000'000};
  const FILETIME written = {0, 29'000'000};
  std::vector<FILETIME> created;
  for (const char* destination : kInstalled) {
    CFILE file;
    REQUIRE(file.Open(destination, kFileUpdateExclusive));
    REQUIRE(SetFileTime(file.Get(), nullptr, &accessed, &written));
    created.emplace_back();
    REQUIRE(GetFileTime(file.Get(), &created.back(), nullptr, nullptr));
  }
  restoredCreationTimes.clear();
  {
    const CIMPORTHOOK hooks[] = {{Module, "WriteFile", WriteFileAsAnAccess},
                                 {Module, "SetFileTime", SetFileTimeNoted}};
    CHECK(PersoClose() == 1);
  }

  // Wine keeps no creation time that it is given, so what the files show after the write is
  // checked for the other two times only, and the creation time where it is handed back.
  for (size_t i = 0; i < std::size(kInstalled); ++i) {
    CAPTURE(kInstalled[i]);
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    REQUIRE(GetFileAttributesExA(kInstalled[i], GetFileExInfoStandard, &attributes));
    CHECK(CompareFileTime(&attributes.ftLastAccessTime, &accessed) == 0);
    CHECK(CompareFileTime(&attributes.ftLastWriteTime, &written) == 0);
    REQUIRE(i < restoredCreationTimes.size());
    CHECK(CompareFileTime(&restoredCreationTimes[i], &created[i]) == 0);
  }
  CHECK((ReadBytes(path) == ReadBytes(kMedia[kCompany]) + "tail"));
}

TEST_CASE_FIXTURE(CINSTALLATION, "each write counts, up to what the slot holds") {
  const struct {
    const char* before;
    std::string first, second;
  } cases[] = {{"", "1", "2"}, {"abc", "1", "2"}, {"9", "10", "11"}, {"9998", "9999", "9999"}};
  for (const auto& c : cases) {
    MakeProduct(kMedia[kProduct], "12.00", c.before);
    REQUIRE(Load() == 1);
    REQUIRE(Prepare() == 1);
    for (const std::string& expected : {c.first, c.second}) {
      CHECK(PersoClose() == 1);
      CHECK(GetSlotText(ProductIn(kInstalled[kProduct]).WriteCount) == expected);
    }
  }
}

TEST_CASE_FIXTURE(CINSTALLATION, "an update keeps the customer's records under the new version") {
  DeleteFileA(kMedia[kContact]);
  FILES expected = ReadAllFiles();
  REQUIRE(Load() == 1);
  CHECK(UpdateMode == 1);
  CHECK(Get(1000) == "");  // though the media have a company record
  CHECK(Prepare() == 1);
  CHECK(Get(1000) == "installed");
  CHECK(PersoClose() == 1);

  const ProductRecord product = ProductIn(kInstalled[kProduct]);
  CHECK(product.ProductVersion == "12.00"s);
  CHECK(product.WriteCount == "3"s);
  CHECK(product.Header == std::string(kInstalled[kProduct]));
  expected[kInstalled[kProduct]] = ReadBytes(kInstalled[kProduct]);
  CHECK((ReadAllFiles() == expected));

  PersoFree();
  MakeContact(kMedia[kContact], "media");
  CHECK(Load() == 1);
  CHECK(UpdateMode == 1);
}

TEST_CASE_FIXTURE(CINSTALLATION, "an update checks the installed product, and can be overruled") {
  const std::string other = "Le produit installé n'est pas valide !";
  const std::string tooOld = "Le produit installé est trop ancien pour être mis à jour !";
  const std::string tooNew = "Le produit installé est plus récent que la mise à jour !";
  const struct {
    const char *code, *installed, *minimum;
    std::string message;
  } cases[] = {
      {"COMPTA", "12.00", "12.00", ""},     {"PAIE", "11.50", "11.00", other},
      {"COMPTA", "11.50", "12.00", tooOld}, {"COMPTA", "12.10", "11.00", tooNew},
      {"COMPTA", "9.00", "10.00", tooNew},  {"COMPTA", "é", "11.00", tooNew},
  };
  MakeItAnUpdate();
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    MakeProduct(kInstalled[kProduct], c.installed, "3", c.code);
    const FILES before = ReadAllFiles();
    REQUIRE(Load() == 1);
    CHECK(Prepare(c.minimum) == c.message.empty());
    CHECK(Shown() == c.message);
    CHECK((ReadAllFiles() == before));

    CHECK(PersoClose() == 1);
    CHECK(GetSlotText(ProductIn(kInstalled[kProduct]).ProductCode) == "COMPTA");
    CHECK(GetSlotText(CompanyIn(kInstalled[kCompany]).CompanyName1) == "installed");
  }
}

TEST_CASE("a record that cannot be read is refused, and nothing is written after it") {
  static CFILE lock;
  void (*const troubles[])(const char*) = {
      Shorten, Damage, Remove, [](const char* path) { lock.Open(path, kFileUpdateShared); }};

  for (const bool update : {false, true}) {
    for (const int file : {0, 1, 2}) {
      // Company and contact media that do not open are no failure: they mean an update.
      for (auto* trouble : std::span(troubles, update || file == 0 ? 4 : 2)) {
        INFO("update ", update, ", file ", file, ", trouble ",
             std::ranges::find(troubles, trouble) - troubles);
        CINSTALLATION stage;
        if (update) stage.MakeItAnUpdate();
        REQUIRE(stage.Load() == 1);
        REQUIRE(stage.Prepare() == 1);

        FILES before = ReadAllFiles();
        const char* path = update ? stage.kInstalled[file] : stage.kMedia[file];
        trouble(path);
        if (lock.Get() == INVALID_HANDLE_VALUE) before = ReadAllFiles();

        CHECK((update ? stage.Prepare() : stage.Load()) == (update ? 2 : 0));
        CHECK(stage.Shown() == (update ? kText3019 : kText3010));
        lock.Close();
        CHECK(stage.PersoClose() == 0);
        CHECK(stage.Shown() == kText3013);
        CHECK((ReadAllFiles() == before));
      }
    }
  }
}

TEST_CASE_FIXTURE(CINSTALLATION, "a failed read leaves the caller's record as it was") {
  for (auto* trouble : {Damage, Shorten}) {
    MakeCompany("company.rec", "on disk");
    trouble("company.rec");
    CompanyRecord record = CompanyIn(kMedia[kCompany]);
    CHECK_FALSE(ReadCompanyRecord("company.rec", record));
    CHECK(record.CompanyName1 == "media"s);
  }
}

TEST_CASE_FIXTURE(CINSTALLATION, "writing stops at the first destination that refuses") {
  const char* company = kInstalled[kCompany];
  CFILE lock;
  REQUIRE(Load() == 1);
  REQUIRE(Prepare() == 1);
  SUBCASE("missing") { Remove(company); }
  FILES expected = ReadAllFiles();
  SUBCASE("locked") { REQUIRE(lock.Open(company, kFileReadExclusive)); }
  SUBCASE("read-only") { REQUIRE(SetFileAttributesA(company, FILE_ATTRIBUTE_READONLY)); }
  const CIMPORTHOOK hook(Module, "CreateFileA", CreateFileHonouringReadOnly);

  CHECK(PersoClose() == 0);
  CHECK(Shown() == kText3013);
  lock.Close();
  SetFileAttributesA(company, FILE_ATTRIBUTE_NORMAL);

  CHECK(GetSlotText(ProductIn(kInstalled[kProduct]).ProductVersion) == "12.00");
  expected[kInstalled[kProduct]] = ReadBytes(kInstalled[kProduct]);
  CHECK((ReadAllFiles() == expected));
}

TEST_CASE_FIXTURE(CINSTALLATION, "an alternative record stands in for an unreadable destination") {
  MakeCompany("company.rec", "alternative");
  MakeContact("contact.rec", "alternative", "other");
  const auto empty = [](const char* path) { WriteBytes(path, ""); };
  const struct {
    void (*destination)(const char*);
    const char *company, *contact;
    std::string expected;
  } cases[] = {
      {Damage, "company.rec", "contact.rec", "typed"},
      {empty, "company.rec", "contact.rec", "typed"},
      {Remove, nullptr, "", "typed"},
      {Remove, "absent.rec", "company.rec", "typed"},  // too short for a contact record
      {Remove, "company.rec", "contact.rec", "alternative"},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    c.destination(kInstalled[kCompany]);
    c.destination(kInstalled[kContact]);
    REQUIRE(Load() == 1);
    SocieteSet(1000, "typed");
    SocieteSet(4202, "typed");
    CHECK(Prepare(nullptr, c.company, c.contact) == 1);

    empty(kInstalled[kCompany]);
    empty(kInstalled[kContact]);
    CHECK(PersoClose() == 1);
    CHECK(GetSlotText(CompanyIn(kInstalled[kCompany]).CompanyName1) == c.expected);
    CHECK(GetSlotText(ContactIn(kInstalled[kContact]).ManagerLastName) == c.expected);
    CHECK(GetSlotText(ContactIn(kInstalled[kContact]).Reserved26) == "media");
  }
}

TEST_CASE_FIXTURE(CINSTALLATION, "calls out of order write nothing") {
  const std::function<void()> cases[] = {
      [] {},
      [&] { Load(); },
      [&] { Load(), Prepare(), Load(); },
      [&] { Load(), Prepare(), PersoFree(), PersoFree(); },
      [&] {
        CHECK(Prepare() == 0);
        CHECK(Shown() == kText3013);
      },
  };
  const FILES before = ReadAllFiles();
  for (const auto& calls : cases) {
    CAPTURE(&calls - cases);
    calls();
    CHECK(PersoClose() == 0);
    CHECK(Shown() == kText3013);
    CHECK((ReadAllFiles() == before));
  }
}

TEST_CASE_FIXTURE(CINSTALLATION, "a field that is not there is neither read nor written") {
  SocieteSet(1000, "lost");
  CHECK(Get(1000) == "");
  CHECK(Get(999) == "(untouched)");

  REQUIRE(Load() == 1);
  SocieteSet(999, "lost");
  SocieteSet(1000, nullptr);
  SocieteGet(1000, nullptr);
  CHECK(Get(1000) == "media");
  CHECK(Get(999) == "(untouched)");
}

TEST_CASE_FIXTURE(CINSTALLATION, "a path is taken whole or refused") {
  // Dots pad a path without changing the file that it names.
  const auto padded = [](std::string path, size_t length) {
    return path.append(length - path.size(), '.');
  };
  const std::string longest = padded(kMedia[kCompany], 255);
  const std::string slashed = kMedia[kContact] + "\\"s;
  CHECK(PersoAlloc(kMedia[kProduct], longest.c_str(), slashed.c_str(), &UpdateMode) == 1);
  CHECK(UpdateMode == 0);

  const FILES before = ReadAllFiles();
  const std::string tooLong = padded(kInstalled[kContact], 256);
  for (const char* bad : {tooLong.c_str(), static_cast<const char*>(nullptr)}) {
    CHECK(PersoAlloc(kMedia[kProduct], kMedia[kCompany], bad, &UpdateMode) == 0);
    CHECK(Shown() == kText3010);

    REQUIRE(Load() == 1);
    CHECK(UpdateMode == 0);
    REQUIRE(Prepare() == 1);
    CHECK(PersoMajAlloc(kInstalled[kProduct], kInstalled[kCompany], bad, "", "", "") == 0);
    CHECK(PersoClose() == 0);
    CHECK(Shown() == kText3013 + "\n" + kText3013);
  }
  CHECK(PersoAlloc(kMedia[kProduct], kMedia[kCompany], kMedia[kContact], nullptr) == 0);
  CHECK(Shown() == kText3010);

  MakeItAnUpdate();
  REQUIRE(Load() == 1);
  CHECK(Prepare(nullptr) == 0);
  CHECK(Shown() == kText3013);
  CHECK((ReadBytes(kInstalled[kProduct]) == before.at(kInstalled[kProduct])));
}

TEST_CASE("one backslash at the end of a path is dropped before the path is measured") {
  enum OUTCOME { kOpens, kNamesNoFile, kRefused };
  const struct {
    size_t length;  // of the file's name padded with dots, which name the same file; 0 for none
    const char* end;
    OUTCOME outcome;
  } cases[] = {
      {254, "", kOpens},           {255, "", kOpens},           {256, "", kRefused},
      {254, "\\", kOpens},         {255, "\\", kOpens},         {256, "\\", kRefused},
      {253, "\\\\", kNamesNoFile}, {254, "\\\\", kNamesNoFile}, {255, "\\\\", kRefused},
      {0, "\\", kNamesNoFile},     {0, "\\\\", kNamesNoFile},   {0, "C:\\", kNamesNoFile},
      {0, "C:\\\\", kNamesNoFile},
  };
  for (const auto& c : cases) {
    INFO("length ", c.length, ", then ", c.end);
    const auto path = [&](std::string file) {
      return c.length == 0 ? c.end : file.append(c.length - file.size(), '.') + c.end;
    };
    const bool opens = c.outcome == kOpens;
    const bool refused = c.outcome == kRefused;
    CINSTALLATION stage;
    const char* const(&media)[3] = stage.kMedia;
    const char* const(&installed)[3] = stage.kInstalled;

    const std::string source = path(media[stage.kProduct]);
    CHECK(stage.PersoAlloc(source.c_str(), media[1], media[2], &stage.UpdateMode) == opens);
    CHECK(stage.Shown() == (opens ? "" : kText3010));

    REQUIRE(stage.Load() == 1);
    const FILES before = ReadAllFiles();
    const std::string destination = path(installed[stage.kProduct]);
    CHECK(stage.PersoMajAlloc(destination.c_str(), installed[1], installed[2], "", nullptr,
                              nullptr) == !refused);
    CHECK(stage.PersoClose() == opens);
    CHECK(stage.Shown() == (opens ? "" : refused ? kText3013 + "\n" + kText3013 : kText3013));
    if (opens) {
      CHECK(GetSlotText(ProductIn(installed[stage.kProduct]).WriteCount) == "8");
    } else {
      CHECK((ReadAllFiles() == before));
    }

    // The alternative stands in for a company destination that cannot be read.
    MakeCompany("alternative.rec", "alternative");
    DeleteFileA(installed[stage.kCompany]);
    REQUIRE(stage.Load() == 1);
    const std::string alternative = path("alternative.rec");
    CHECK(stage.Prepare("", alternative.c_str()) == !refused);
    WriteBytes(installed[stage.kCompany], "");
    CHECK(stage.PersoClose() == !refused);
    CHECK(stage.Shown() == (refused ? kText3013 + "\n" + kText3013 : ""));
    if (!refused) {
      CHECK(GetSlotText(CompanyIn(installed[stage.kCompany]).CompanyName1) ==
            (opens ? "alternative" : "media"));
    }
  }
}

TEST_CASE_FIXTURE(CINSTALLATION, "a fault inside an export is a failure, not a crash") {
  CHECK(PersoAlloc(reinterpret_cast<const char*>(16), "", "", &UpdateMode) == 0);
  CHECK(Shown() == "(no text)");
  CHECK(Load() == 1);
}

TEST_CASE("the generator is Park and Miller's") {
  long state = 1;
  for (int i = 0; i < 10000; ++i) state = NextScramblerValue(state);
  CHECK(state == 1043618065);  // the value that they published
  // 16807 x 2836 - 2836 x 16807 = 0, which is not positive: 2^31 - 1 stays where it is.
  CHECK(NextScramblerValue(2147483647) == 2147483647);
  CHECK(NextScramblerValue(0) ==
        NextScramblerValue(static_cast<long>(SETUPMODULE_SCRAMBLER_RESTART)));
}
