// Times eight kinds of work, each beside a reference in this process, and prints the ratios. It
// writes its record files into the current folder.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "corelib/module/resource_manager.h"
#include "corelib/time/date.h"
#include "examples/setup_library.h"
#include "setupmodule/records/record_file.h"
#include "tests/support/memory_key_store.h"
#include "utillib/format/mask_format.h"
#include "utillib/macro/macro_parser.h"
#include "utillib/macro/string_formater.h"
#include "utillib/property/composite_value.h"
#include "utillib/property/value_keys.h"
#include "utillib/property/value_set.h"

namespace {

using namespace std::chrono;

// A ratio means nothing if the work was not done.
void Expect(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "benchmark: wrong result from %s\n", what);
  std::exit(EXIT_FAILURE);
}

template <class WORK>
double MicrosecondsEach(int times, const WORK& work) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < times; ++i) work(i);
  QueryPerformanceCounter(&end);
  return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart) / times;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The two take turns, so that whatever else the machine does weighs on both.
template <class WORK, class REFERENCE>
void Compare(const char* name, double limit, int times, const WORK& work,
             const REFERENCE& reference) {
  constexpr int kRounds = 31;
  std::vector<double> ours, theirs, ratios;
  for (int round = 0; round < kRounds; ++round) {
    ours.push_back(MicrosecondsEach(times, work));
    theirs.push_back(MicrosecondsEach(times, reference));
    ratios.push_back(ours.back() / theirs.back());
  }
  std::printf("%-28s%12.3f%12.3f%8.2f%8.2f\n", name, Median(ours), Median(theirs), Median(ratios),
              limit);
}

constexpr const char* kSources[] = {"source1.rec", "source2.rec", "source3.rec"};
constexpr const char* kTargets[] = {"target1.rec", "target2.rec", "target3.rec"};

void MakeRecordFiles(const char* const (&paths)[3]) {
  for (const char* path : paths) {
    CloseHandle(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  }
  Expect(WriteProductRecord(paths[0], {}) && WriteCompanyRecord(paths[1], {}) &&
             WriteContactRecord(paths[2], {}),
         "the write routines");
}

void MakeFileCalls() {
  constexpr DWORD kSizes[] = {sizeof(ProductRecord), sizeof(CompanyRecord), sizeof(ContactRecord)};
  constexpr DWORD kFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS;
  char bytes[sizeof(ContactRecord)];
  DWORD count = 0;
  for (int i = 0; i < 3; ++i) {
    HANDLE file =
        CreateFileA(kSources[i], GENERIC_READ, 0, nullptr, OPEN_EXISTING, kFlags, nullptr);
    Expect(ReadFile(file, bytes, kSizes[i], &count, nullptr), "ReadFile");
    CloseHandle(file);

    file = CreateFileA(kTargets[i], GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, kFlags, nullptr);
    FILETIME times[3];
    GetFileTime(file, &times[0], &times[1], &times[2]);
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    Expect(WriteFile(file, bytes, kSizes[i], &count, nullptr), "WriteFile");
    SetFileTime(file, &times[0], &times[1], &times[2]);
    CloseHandle(file);
  }
}

void ComparePersonalisation() {
  const CSETUPLIBRARY library;
  Expect(library.Module != nullptr, "LoadLibrary");
  MakeRecordFiles(kSources);
  MakeRecordFiles(kTargets);

  const auto personalise = [&](int) {
    DWORD update = 0;
    Expect(library.PersoAlloc(kSources[0], kSources[1], kSources[2], &update), "PersoAlloc");
    for (const FIELDINFO& field : kFields) library.SocieteSet(field.Id, "Crêperie du Marché");
    Expect(library.PersoMajAlloc(kTargets[0], kTargets[1], kTargets[2], "", nullptr, nullptr) &&
               library.PersoClose(),
           "PersoClose");
    library.PersoFree();
  };
  // Empty slots are cheap to read, so the timed runs start from records that are filled in.
  personalise(0);
  for (int i = 0; i < 3; ++i) Expect(CopyFileA(kTargets[i], kSources[i], FALSE), "CopyFile");
  Compare("one personalisation", 1.25, 30, personalise, [](int) { MakeFileCalls(); });
}

[[gnu::noipa]] year_month_day ChronoDate(long number) { return sys_days(days(number)); }
[[gnu::noipa]] long ChronoNumber(const year_month_day& date) {
  return static_cast<long>(sys_days(date).time_since_epoch().count());
}

// Both walk the same days, from 1 January of year 1 to 31 December 9999, each counted from its own
// epoch. Steps of 19 days land on every day of the week and of the month, and on the months in an
// order that a branch cannot foresee as it could a walk from day to day.
constexpr sys_days kFirstDay = year(1) / 1 / 1;
constexpr sys_days kLastDay = year(9999) / 12 / 31;
constexpr long kDayStep = 19;
constexpr int kDaySteps = (kLastDay - kFirstDay).count() / kDayStep + 1;

void CompareDayNumbers() {
  constexpr long kFirstNumber = (kFirstDay - sys_days(year(1904) / 1 / 1)).count();
  constexpr long kFirstChronoNumber = kFirstDay.time_since_epoch().count();
  const auto ours = [](int step) {
    const long number = kFirstNumber + kDayStep * step;
    QzCore::CDATE date;
    date.SetDayNumber(number);
    Expect(date.GetDayNumber() == number, "CDATE");
  };
  const auto reference = [](int step) {
    const long number = kFirstChronoNumber + kDayStep * step;
    Expect(ChronoNumber(ChronoDate(number)) == number, "std::chrono");
  };
  Compare("day number to date and back", 1.25, kDaySteps, ours, reference);
}

void CompareMask() {
  const auto numberAt = [](int i) { return 1234.5 + i * 17.31; };
  char text[QzWUtil::kShortFormatSize];
  const auto ours = [&](int i) {
    const double number = numberAt(i);
    QzWUtil::FormatWithMaskShort("# ##0,00", &number, QzWUtil::kFormatDouble, text);
  };
  ours(0);
  Expect(std::string_view(text) == "1 234,50", "the mask");
  Compare("a number through a mask", 1.5, 5000, ours,
          [&](int i) { std::snprintf(text, sizeof text, "%.2f", numberAt(i)); });
}

void CompareMacros() {
  QzCore::CRESOURCEMANAGER::GetInstance()->AddModule(GetModuleHandleA(nullptr));
  const auto expanding = [](int macros) {
    std::string text;
    for (int i = 0; i < macros; ++i) text += "There are $(Count) of them. ";
    return [text](int) {
      const std::string expanded = QzWUtil::CSTRINGFORMATER::GetInstance()->Format(text);
      Expect(expanded.ends_with("There are 0 of them. "), "the formatter");
    };
  };
  Compare("ten times as many macros", 12, 5, expanding(1000), expanding(100));
}

// A copy of this program with no resources but the given descriptions and their names, and the
// texts of true and false if given, registered with the resource manager for a scope.
class CRECORDSMODULE {
 public:
  CRECORDSMODULE(const std::string& path, const std::vector<short>& records,
                 const std::string& names, const std::string& booleans = {})
      : Path(path) {
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    Expect(CopyFileA(program, Path.c_str(), FALSE), "CopyFile");
    const HANDLE update = BeginUpdateResourceA(Path.c_str(), TRUE);
    Expect(UpdateResourceA(update, "Vemo", MAKEINTRESOURCEA(201), 0,
                           const_cast<short*>(records.data()), records.size() * sizeof(short)) &&
               UpdateResourceA(update, "STR#", MAKEINTRESOURCEA(201), 0,
                               const_cast<char*>(names.data()), names.size()) &&
               (booleans.empty() ||
                UpdateResourceA(update, "STR#", MAKEINTRESOURCEA(261), 0,
                                const_cast<char*>(booleans.data()), booleans.size())) &&
               EndUpdateResourceA(update, FALSE),
           "UpdateResource");
    Module = LoadLibraryExA(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    Expect(Module != nullptr, "LoadLibraryEx");
  }
  // Of `count` longs, whose names are those of `name`.
  CRECORDSMODULE(int count, std::string (*name)(int))
      : CRECORDSMODULE("records" + std::to_string(count) + ".dll", Longs(count),
                       Names(count, name)) {}
  CRECORDSMODULE(const CRECORDSMODULE&) = delete;
  CRECORDSMODULE& operator=(const CRECORDSMODULE&) = delete;
  ~CRECORDSMODULE() {
    FreeLibrary(Module);
    DeleteFileA(Path.c_str());
  }

  // Builds a formatter from these records alone, expands `text` and gives the formatter up.
  std::string Format(const std::string& text) const {
    QzCore::CRESOURCEMANAGER* const resources = QzCore::CRESOURCEMANAGER::GetInstance();
    resources->AddModule(Module);
    QzWUtil::CSTRINGFORMATER::DestroyInstance();
    std::string expanded = QzWUtil::CSTRINGFORMATER::GetInstance()->Format(text);
    QzWUtil::CSTRINGFORMATER::DestroyInstance();
    resources->RemoveModule(Module);
    return expanded;
  }

 private:
  static std::vector<short> Longs(int count) {
    std::vector<short> records;
    for (int id = 1; id <= count; ++id) {
      records.insert(records.end(), {static_cast<short>(id), QzWUtil::PROPERTYTYPELONG, 1});
    }
    return records;
  }
  static std::string Names(int count, std::string (*name)(int)) {
    std::string names;
    for (int id = 1; id <= count; ++id) names += name(id) + '\0';
    return names;
  }

  std::string Path;
  HMODULE Module;
};

// Of 255 characters, as long as a name can be.
std::string LongName(int id) {
  std::string name = "Field" + std::to_string(id);
  name.resize(255, '_');
  return name;
}

void CompareLoading() {
  constexpr int kMost = 32767;
  const CRECORDSMODULE most(kMost, LongName);
  const CRECORDSMODULE tenth(kMost / 10 + 1, LongName);
  // The last record of each, expanded by a formatter that has just read them all.
  const std::string mostLast = "$(" + LongName(kMost) + ")";
  const std::string tenthLast = "$(" + LongName(kMost / 10 + 1) + ")";
  Expect(most.Format(mostLast) == "0" && tenth.Format(tenthLast) == "0", "the loader");
  Compare(
      "ten times as many records", 15, 1, [&](int) { most.Format(mostLast); },
      [&](int) { tenth.Format(tenthLast); });
}

// One text of macros over a set of `count` longs named Field1, Field2..., with the formatter's
// solver and evaluator.
class CMACROSOVERSET {
 public:
  CMACROSOVERSET(int count, const std::string& text)
      : Properties(QzWUtil::MakeSharePtr<QzWUtil::CPROPERTYSET>()), Text(text) {
    for (int id = 1; id <= count; ++id) {
      Properties->AddProperty(
          QzWUtil::CreatePropertyOfType(static_cast<WORD>(id), QzWUtil::PROPERTYTYPELONG,
                                        ("Field" + std::to_string(id)).c_str(), 1));
    }
    Values = Properties->CreateValueSet();
    Solver = std::make_unique<QzWUtil::CPROPERTYSOLVERSET>(Properties);
    Evaluator = std::make_unique<QzWUtil::CPROPERTYEVALUATORSET>(Values);
  }

  std::string Expand() const {
    QzWUtil::CMACROPROPERTYEVAL macros(Text, Solver.get(), Evaluator.get());
    macros.Evaluate();
    return macros.GetResult();
  }

 private:
  QzCore::CSHAREPTR<QzWUtil::CPROPERTYSET> Properties;
  QzCore::CSHAREPTR<QzWUtil::CPROPERTYVALUESET> Values;
  std::unique_ptr<QzWUtil::CPROPERTYSOLVERSET> Solver;
  std::unique_ptr<QzWUtil::CPROPERTYEVALUATORSET> Evaluator;
  std::string Text;
};

// A composite, Flags, holding one boolean of `count` elements, whose text of false names Flags
// `macros` times.
CRECORDSMODULE Booleans(int count, int macros) {
  std::string falseText;
  for (int i = 0; i < macros; ++i) falseText += "$(Flags)";
  return {"booleans" + std::to_string(count) + ".dll",
          {1, QzWUtil::PROPERTYTYPECOMPOSITE, 1, 1, QzWUtil::PROPERTYTYPEBOOL,
           static_cast<short>(count), 0},
          std::string("Flags\0Flag\0", 11),
          "yes" + std::string(1, '\0') + falseText + '\0'};
}

void CompareBooleans() {
  constexpr int kElements = 2000;
  constexpr int kMacros = 8;
  const CRECORDSMODULE most = Booleans(4 * kElements, kMacros);
  const CRECORDSMODULE fourth = Booleans(kElements, kMacros);
  // Each element reads the text of false expanded once, and cut: 255 characters.
  const std::string expanded = most.Format("$(Flags)");
  Expect(expanded.starts_with("{[{[$(Flags)") && expanded.size() == 4 * kElements * 256 + 3,
         "the booleans");
  Compare(
      "four times as many elements", 6, 1, [&](int) { most.Format("$(Flags)"); },
      [&](int) { fourth.Format("$(Flags)"); });
}

void CompareMacroLookups() {
  constexpr int kMost = 65535;
  constexpr int kTenth = kMost / 10 + 1;
  // Names spread over the smaller set, which both sets have, in an order that no cache foresees.
  std::string text;
  for (int i = 0; text.size() < 32760 - 20; ++i) {
    text += "$(Field" + std::to_string(i * 4099 % kTenth + 1) + ") ";
  }
  const CMACROSOVERSET most(kMost, text);
  const CMACROSOVERSET tenth(kTenth, text);
  const std::string expanded = most.Expand();
  Expect(expanded.starts_with("0 0 ") && expanded == tenth.Expand(), "the macros");
  Compare(
      "ten times as many properties", 15, 1, [&](int) { most.Expand(); },
      [&](int) { tenth.Expand(); });
}

// A value key of one composite of distinct names, each child holding its id. Children have 16-bit
// ids, so that a composite has at most 65,536.
std::string CompositeKeys(long children) {
  std::string keys = "value{composite{";
  for (long i = 0; i < children; ++i) {
    keys += "name=n" + std::to_string(i) + " integer=" + std::to_string(i) + ' ';
  }
  return keys + "}}";
}

// The work of building a value from `keys` again, once the text of its child `id` was found to be
// `expected`.
auto ReadingValueKey(const std::string& keys, short id, const std::string& expected) {
  const auto store = std::make_shared<CMEMORYKEYSTORE>(keys);
  const auto read = [store] {
    QzCore::CSHAREPTR<QzWUtil::CPROPERTYVALUE> value;
    QzWUtil::CreateValueFromKeys(store->Reader(), value);
    return value;
  };
  const auto value = read();
  const auto* const composite = dynamic_cast<QzWUtil::CPROPERTYVALUECOMPOSITE*>(value.Get());
  Expect(composite && composite->GetChildById(id)->GetText() == expected, "reading keys");
  return [read](int) { read(); };
}

void CompareKeyTexts() {
  QzCore::CRESOURCEMANAGER::GetInstance()->AddModule(GetModuleHandleA(nullptr));
  const auto reading = [](long children) {
    return ReadingValueKey(CompositeKeys(children), static_cast<short>(children - 1),
                           std::to_string(children - 1));
  };
  Compare("ten times as many children", 15, 1, reading(60'000), reading(6'000));
}

// A composite child X of `entries` elements that hold nothing, so that it stays null, then
// `entries` more entries of X, each of which has a child of its own.
std::string NullChildKeys(long entries) {
  std::string keys = "value{composite{name=X composite{name=Y list{";
  for (long i = 0; i < entries; ++i) keys += "composite ";
  keys += "}} ";
  for (long i = 0; i < entries; ++i) {
    keys += "name=X composite{name=Q integer=" + std::to_string(i) + "} ";
  }
  return keys + "}}";
}

void CompareNullChild() {
  const auto reading = [](long entries) {
    return ReadingValueKey(NullChildKeys(entries), static_cast<short>(entries),
                           '{' + std::to_string(entries - 1) + '}');
  };
  Compare("entries after a null child", 15, 1, reading(20'000), reading(2'000));
}

}  // namespace

int main() {
  std::printf("%-28s%12s%12s%8s%8s\n", "medians, in microseconds", "work", "reference", "ratio",
              "limit");
  ComparePersonalisation();
  CompareDayNumbers();
  CompareMask();
  CompareMacros();
  CompareLoading();
  CompareMacroLookups();
  CompareBooleans();
  CompareKeyTexts();
  CompareNullChild();
}
