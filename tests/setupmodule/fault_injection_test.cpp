// Fails the library's first allocation or file call, then its second, and so on, from outside.

#include <cstdlib>
#include <set>

#include "tests/setupmodule/installation.h"
#include "tests/support/import_hook.h"

using namespace std::string_literals;

namespace {

// One call fails; or, as when memory or a disk is gone for good, that call and all after it.
enum class OUTAGE { kOneCall, kLasting };

struct {
  OUTAGE Outage;
  int FirstFailing;
  int Calls;
  int FilesOpen;
  std::set<HGLOBAL> Blocks;
} injection;

bool Fails() {
  const int call = ++injection.Calls;
  const bool fails = injection.Outage == OUTAGE::kLasting ? call >= injection.FirstFailing
                                                          : call == injection.FirstFailing;
  if (fails) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return fails;
}

// Stands in for `FUNCTION`, and gives `FAILURE` when its turn has come.
template <auto FUNCTION, auto FAILURE>
constexpr auto kFailing = []<class RESULT, class... ARGUMENTS>(RESULT(WINAPI*)(ARGUMENTS...)) {
  return +[](ARGUMENTS... arguments)
              WINAPI -> RESULT { return Fails() ? RESULT(FAILURE) : FUNCTION()(arguments...); };
}(FUNCTION());

#define FAILING(name, failure)                             \
  {                                                        \
    module, #name, kFailing<[] { return &name; }, failure> \
  }

void* FailingMalloc(size_t size) { return Fails() ? nullptr : std::malloc(size); }

HGLOBAL WINAPI FailingGlobalAlloc(UINT flags, SIZE_T size) {
  return Fails() ? nullptr : *injection.Blocks.insert(GlobalAlloc(flags, size)).first;
}

HGLOBAL WINAPI CountingGlobalFree(HGLOBAL block) {
  CHECK(injection.Blocks.erase(block) == 1);
  return GlobalFree(block);
}

HANDLE WINAPI FailingCreateFile(const char* path, DWORD access, DWORD sharing,
                                SECURITY_ATTRIBUTES* security, DWORD disposition, DWORD flags,
                                HANDLE pattern) {
  if (Fails()) return INVALID_HANDLE_VALUE;
  const HANDLE file = CreateFileA(path, access, sharing, security, disposition, flags, pattern);
  injection.FilesOpen += file != INVALID_HANDLE_VALUE;
  return file;
}

BOOL WINAPI CountingCloseHandle(HANDLE file) { return --injection.FilesOpen, CloseHandle(file); }

int messageBoxes;
int WINAPI CountingMessageBox(HWND, const char*, const char*, UINT style) {
  CHECK(style == 0x1040);
  return ++messageBoxes, IDOK;
}

// Makes every call whatever the one before it said, as a careless installer would. Returns the
// number of calls that reported a failure.
int Personalise(CINSTALLATION& stage, OUTAGE outage, int firstFailing) {
  injection = {outage, firstFailing, 0, 0, {}};
  messageBoxes = 0;
  const HMODULE module = stage.Module;
  const CIMPORTHOOK hooks[] = {
      {module, "malloc", FailingMalloc},
      {module, "GlobalAlloc", FailingGlobalAlloc},
      {module, "GlobalFree", CountingGlobalFree},
      {module, "CreateFileA", FailingCreateFile},
      {module, "CloseHandle", CountingCloseHandle},
      {module, "MessageBoxA", CountingMessageBox},
      FAILING(GlobalLock, nullptr),
      FAILING(ReadFile, FALSE),
      FAILING(WriteFile, FALSE),
      FAILING(SetFilePointer, INVALID_SET_FILE_POINTER),
      FAILING(GetFileTime, FALSE),
      FAILING(SetFileTime, FALSE),
  };

  int failures = stage.Load() != PERSO_OK;
  char entry[PERSO_LIST_BUFFER_SIZE];
  stage.PersoGetStatutStr(3, entry);
  CHECK((entry == "SARL"s || entry == ""s));
  stage.SocieteSet(1000, "typed");
  failures += stage.Prepare() != PERSO_OK;
  failures += stage.PersoClose() != PERSO_OK;
  stage.PersoFree();
  return failures;
}

// Writes part of what it is asked to, as a full disk or a lost connection may. The call numbered
// `Cut` writes half the bytes, or all but one, or half and then fails without saying how many.
enum SHORTFALL { kHalf, kAllButOne, kHalfThenFailure };

struct {
  SHORTFALL Kind;
  int Cut;
  int Calls;
} shortfall;

BOOL WINAPI WriteFallingShort(HANDLE file, const void* bytes, DWORD count, DWORD* done,
                              OVERLAPPED* overlapped) {
  if (++shortfall.Calls != shortfall.Cut) return WriteFile(file, bytes, count, done, overlapped);
  const DWORD part = shortfall.Kind == kAllButOne ? count - 1 : count / 2;
  const BOOL wrote = WriteFile(file, bytes, part, done, overlapped);
  if (shortfall.Kind != kHalfThenFailure || !wrote) return wrote;
  *done = 0;
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

FILES Outcome(bool update) {
  CINSTALLATION stage;
  if (update) stage.MakeItAnUpdate();
  REQUIRE(Personalise(stage, OUTAGE::kOneCall, 0) == 0);
  return ReadAllFiles();
}

size_t HeapBytesInUse() {
  HANDLE heaps[16];
  size_t bytes = 0;
  for (HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
  }
  return bytes;
}

// Wine does not count them, so each of the first handle values is tried.
int OpenHandles() {
  int count = 0;
  for (DWORD value = 4, flags; value <= 4096; value += 4) {
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
  }
  return count;
}

}  // namespace

TEST_CASE("whichever call fails, each file holds its old record or its new one") {
  const FILES installed = Outcome(false);
  const FILES updated = Outcome(true);

  for (const bool update : {false, true}) {
    for (const OUTAGE outage : {OUTAGE::kOneCall, OUTAGE::kLasting}) {
      int failing = 0;
      do {
        ++failing;
        INFO("update ", update, ", outage ", outage, ", call ", failing);
        CINSTALLATION stage;
        if (update) stage.MakeItAnUpdate();
        const FILES before = ReadAllFiles();

        const int failures = Personalise(stage, outage, failing);
        CHECK(messageBoxes == failures);
        CHECK(injection.FilesOpen == 0);
        CHECK(injection.Blocks.empty());

        // Media that do not open make an update of a first installation, and the caller is told.
        const FILES& complete = stage.UpdateMode == 1 ? updated : installed;
        const FILES after = ReadAllFiles();
        for (const char* path : stage.kMedia) CHECK(after.count(path) == before.count(path));
        for (const std::string path : stage.kInstalled) {
          CHECK_MESSAGE((after.at(path) == complete.at(path) ||
                         (failures != 0 && after.at(path) == before.at(path))),
                        path);
        }
      } while (injection.Calls >= failing);
      CHECK(failing > 25);
    }
  }
}

TEST_CASE("a write that falls short puts back the old record and the file's times") {
  // Every record then changes in its first half, in an update too.
  const auto prepare = [](CINSTALLATION& installation, bool update) {
    if (update) installation.MakeItAnUpdate();
    REQUIRE(installation.Load() == 1);
    REQUIRE(installation.Prepare() == 1);
    installation.SocieteSet(1000, "typed");
    installation.SocieteSet(4202, "typed");
  };
  FILES complete[2];
  for (const bool update : {false, true}) {
    CINSTALLATION installation;
    prepare(installation, update);
    REQUIRE(installation.PersoClose() == 1);
    complete[update] = ReadAllFiles();
  }

  const auto asBefore = [](const char*) {};
  const auto withTail = [](const char* path) { WriteBytes(path, ReadBytes(path) + "tail"); };
  const auto shorter = [](const char* path) { WriteBytes(path, ReadBytes(path).substr(0, 100)); };
  const struct {
    void (*destination)(const char*);
    bool update;
  } stages[] = {
      {asBefore, false}, {withTail, false}, {shorter, false}, {asBefore, true}, {withTail, true}};

  for (const auto& stage : stages) {
    for (const SHORTFALL kind : {kHalf, kAllButOne, kHalfThenFailure}) {
      for (const int cut :
           {CINSTALLATION::kProduct, CINSTALLATION::kCompany, CINSTALLATION::kContact}) {
        INFO("stage ", &stage - stages, ", shortfall ", kind, ", destination ", cut);
        CINSTALLATION installation;
        const char* const(&destinations)[3] = installation.kInstalled;
        stage.destination(destinations[cut]);
        prepare(installation, stage.update);

        const FILES before = ReadAllFiles();
        const FILETIMES times = {28'000'000ULL << 32, 29'000'000ULL << 32};  // 1982, 1995
        for (const char* path : destinations) SetTimes(path, times);
        shortfall = {kind, cut + 1, 0};
        {
          const CIMPORTHOOK hook(installation.Module, "WriteFile", WriteFallingShort);
          CHECK(installation.PersoClose() == 0);
        }
        CHECK(installation.Shown() == kText3013);
        CHECK(shortfall.Calls > cut);

        // What was written before stays written; what comes after is not written.
        for (int i = 0; i < 3; ++i) {
          const std::string path = destinations[i];
          CAPTURE(path);
          CHECK(TimesOf(path.c_str()) == times);  // before reading, which is an access
          CHECK((ReadBytes(path) == (i < cut ? complete[stage.update] : before).at(path)));
        }
      }
    }
  }
}

// With the second call of `name` failing in PersoClose, the product record is not written, and
// keeps its bytes and its times.
template <class FUNCTION>
void CheckGivenUp(const char* name, FUNCTION* failing, bool shorter) {
  INFO(name);
  CINSTALLATION installation;
  const char* const product = installation.kInstalled[CINSTALLATION::kProduct];
  if (shorter) WriteBytes(product, ReadBytes(product).substr(0, 100));
  REQUIRE(installation.Load() == 1);
  REQUIRE(installation.Prepare() == 1);
  const std::string before = ReadBytes(product);
  const FILETIMES times = {28'000'000ULL << 32, 29'000'000ULL << 32};  // 1982, 1995
  SetTimes(product, times);
  injection = {OUTAGE::kOneCall, 2, 0, 0, {}};
  {
    const CIMPORTHOOK hook(installation.Module, name, failing);
    CHECK(installation.PersoClose() == 0);
  }
  CHECK(installation.Shown() == kText3013);
  CHECK(TimesOf(product) == times);  // reading the old record was an access
  CHECK(ReadBytes(product) == before);
}

TEST_CASE("a write given up after reading the old record leaves the file's times as they were") {
  // The seek back to the start, after the old record was read.
  CheckGivenUp("SetFilePointer", kFailing<[] { return &SetFilePointer; }, INVALID_SET_FILE_POINTER>,
               false);
  // The read that finds the end of a file shorter than a record.
  CheckGivenUp("ReadFile", kFailing<[] { return &ReadFile; }, FALSE>, true);
}

TEST_CASE_FIXTURE(CINSTALLATION, "file times that were not obtained are not restored") {
  static int restored;
  const CIMPORTHOOK hooks[] = {
      {Module, "GetFileTime", +[](HANDLE, void*, void*, void*) WINAPI { return FALSE; }},
      {Module, "SetFileTime", +[](HANDLE, void*, void*, void*) WINAPI { return ++restored; }},
  };
  REQUIRE(Load() == 1);
  REQUIRE(Prepare() == 1);
  CHECK(PersoClose() == 1);
  CHECK(restored == 0);
}

TEST_CASE_FIXTURE(CINSTALLATION,
                  "a thousand personalisations grow neither the heap nor the handles") {
  const auto personalise = [&](int times) {
    int succeeded = 0;
    for (int i = 0; i < times; ++i) {
      char entry[PERSO_LIST_BUFFER_SIZE];
      succeeded +=
          Load() == 1 && PersoGetStatutStr(1, entry) && Prepare() == 1 && PersoClose() == 1;
      PersoFree();
    }
    return succeeded;
  };
  personalise(1);
  const size_t heap = HeapBytesInUse();
  const int handles = OpenHandles();
  const int succeeded = personalise(1000);
  CHECK(HeapBytesInUse() <= heap);
  CHECK(OpenHandles() == handles);
  CHECK(succeeded == 1000);
}

TEST_CASE("unloading the library gives back the memory that loading it took") {
  const auto loadAndRaise = [] { return CSETUPLIBRARY().GetVersInterface(); };
  loadAndRaise();
  const size_t heap = HeapBytesInUse();
  loadAndRaise();
  CHECK(HeapBytesInUse() < heap + 256);  // the resource manager is never deleted
}
