#include "utillib/macro/string_formater.h"

#include <algorithm>
#include <climits>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/module/resource_manager.h"
#include "corelib/observer/value_saver.h"
#include "utillib/macro/macro_parser.h"
#include "utillib/resources/resource_bytes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr char kRecordsType[] = "Vemo";
constexpr char kNamesType[] = "STR#";
constexpr WORD kRecordsId = 201;

// A text, and the text of true or false inside it. Each further level would multiply the work.
constexpr int kMaxExpansions = 2;

// The names of the records: the texts of their list, which no module need have.
std::string_view FindNames(WORD id) {
  std::string_view names;
  Guard([&] { names = GetResourceBytes(nullptr, kNamesType, id); });
  return names;
}

// Gives the values of the macros only while the result they go into has room for them: after
// that they add nothing, as a macro without a value does.
class CROOMEVALUATOR : public CPROPERTYEVALUATOR {
 public:
  CROOMEVALUATOR(CPROPERTYEVALUATOR* evaluator, size_t room) : Evaluator(evaluator), Room(room) {}

  void Watch(const std::string* result) { Result = result; }
  CPROPERTYVALUE* Evaluate(const PROPERTYPATH& path) override {
    return Result->size() < Room ? Evaluator->Evaluate(path) : nullptr;
  }

 private:
  CPROPERTYEVALUATOR* Evaluator;
  size_t Room;
  const std::string* Result = nullptr;
};

short TakeNumber(std::string_view& data) {
  short number;
  if (!TakeField(data, number)) Raise(kErrorOutOfRange);
  return number;
}

}  // namespace

// Nothing here may load an expanded text: that would wait for ever for this very instance.
CSTRINGFORMATER::CSTRINGFORMATER() : PropertySet(MakeSharePtr<CPROPERTYSET>()) {
  const FAILINFO failure = Guard([&] {
    // Most hosts have no such resource, and are spared the exception.
    if (CRESOURCEMANAGER::GetInstance()->Exists(kRecordsType, kRecordsId)) {
      Guard([&] { LoadPropertySet(kRecordsId); });
    }
    ValueSet = PropertySet->CreateValueSet();
    EvaluatorSet = MakeUniquePtr<CPROPERTYEVALUATORSET>(ValueSet);
    SolverSet = MakeUniquePtr<CPROPERTYSOLVERSET>(PropertySet);
  });
  if (failure.Failed()) throw failure;
}

std::string CSTRINGFORMATER::Format(std::string_view text, size_t room) {
  std::string result(text.substr(0, room));
  if (!ContainsMacro(text) || Expansions >= kMaxExpansions) return result;

  const CVALUESAVER saver(&Expansions);
  const bool outermost = Expansions++ == 0;
  Guard([&] {
    CROOMEVALUATOR evaluator(EvaluatorSet.get(), room);
    CMACROPROPERTYEVAL macros(text, SolverSet.get(), &evaluator);
    evaluator.Watch(&macros.GetResult());
    macros.Evaluate();
    result.assign(macros.GetResult(), 0, room);
  });
  if (outermost) Expanded.clear();
  return result;
}

std::string CSTRINGFORMATER::FormatResourceText(std::string_view text, size_t room) {
  if (Expansions == 0) return Format(text, room);
  const auto key = std::tuple(text.data(), text.size(), Expansions, room);
  if (const auto known = Expanded.find(key); known != Expanded.end()) return known->second;
  std::string result = Format(text, room);
  Expanded.emplace(key, result);
  return result;
}

void CSTRINGFORMATER::LoadPropertySet(WORD id) {
  RECORDCURSOR cursor{GetResourceBytes(nullptr, kRecordsType, id), FindNames(id)};
  while (const CSHAREPTR<CPROPERTY> property = ReadPropertyRecord(cursor, {})) {
    PropertySet->AddProperty(property);
  }
}

CSHAREPTR<CPROPERTY> CSTRINGFORMATER::ReadPropertyRecord(RECORDCURSOR& cursor, NESTING nesting) {
  const WORD id = cursor.Rest.empty() ? 0 : TakeNumber(cursor.Rest);
  if (id == 0) return {};
  const auto type = static_cast<PROPERTYTYPE>(TakeNumber(cursor.Rest));
  const short count = TakeNumber(cursor.Rest);

  // Items are numbered in 16 bits, so the records after the last number have no name.
  const std::string item(cursor.Item++ <= SHRT_MAX ? TakeListItem(cursor.Names) : "");
  const size_t separator = item.find(';');
  const char* const text = separator == std::string::npos ? "" : &item[separator + 1];

  CSHAREPTR<CPROPERTY> property =
      CreatePropertyOfType(id, type, item.substr(0, separator).c_str(), count, text);
  // A value without elements takes room too.
  cursor.Elements += nesting.Copies * std::max<short>(count, 1);
  if (!property || count < 0 || cursor.Elements > kMaxElements) Raise(kErrorOutOfRange);
  if (CPROPERTYCOMPOSITE* const composite = property->AsComposite()) {
    ReadChildRecords(cursor, {nesting.Composites + 1, nesting.Copies * count}, composite);
  }
  return property;
}

void CSTRINGFORMATER::ReadChildRecords(RECORDCURSOR& cursor, NESTING nesting,
                                       CPROPERTYCOMPOSITE* composite) {
  if (nesting.Composites > kMaxCompositeDepth) Raise(kErrorOutOfRange);
  while (const CSHAREPTR<CPROPERTY> child = ReadPropertyRecord(cursor, nesting)) {
    composite->AddChild(child);
  }
}

}  // namespace QzWUtil
