#include "utillib/macro/string_formater.h"

#include <climits>
#include <cstring>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/memory/resource_data.h"
#include "corelib/module/resource_manager.h"
#include "corelib/observer/value_saver.h"
#include "utillib/macro/macro_parser.h"
#include "utillib/resources/resource_lock.h"
#include "utillib/resources/resource_strings.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr char kRecordsType[] = "Vemo";
constexpr WORD kRecordsId = 201;

// A text, and the text of true or false inside it. Each further level would multiply the work.
constexpr int kMaxExpansions = 2;

short TakeNumber(std::string_view& data) {
  short number;
  if (data.size() < sizeof number) Raise(kErrorOutOfRange);
  std::memcpy(&number, data.data(), sizeof number);
  data.remove_prefix(sizeof number);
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

std::string CSTRINGFORMATER::Format(std::string_view text) {
  std::string result(text);
  if (!ContainsMacro(text) || Expansions >= kMaxExpansions) return result;

  const CVALUESAVER saver(&Expansions);
  ++Expansions;
  Guard([&] {
    CMACROPROPERTYEVAL macros(text, SolverSet.get(), EvaluatorSet.get());
    macros.Evaluate();
    result = macros.GetResult();
  });
  return result;
}

void CSTRINGFORMATER::LoadPropertySet(WORD id) {
  const CRESOURCEDATA resource(kRecordsType, id);
  const CRESOURCELOCK lock(resource.GetHandle());
  RaiseIfNull(lock.GetData());

  RECORDCURSOR cursor{{static_cast<const char*>(lock.GetData()), resource.GetSize()}, id};
  while (const CSHAREPTR<CPROPERTY> property = ReadPropertyRecord(cursor, 0)) {
    PropertySet->AddProperty(property);
  }
}

CSHAREPTR<CPROPERTY> CSTRINGFORMATER::ReadPropertyRecord(RECORDCURSOR& cursor, int depth) {
  const WORD id = cursor.Rest.empty() ? 0 : TakeNumber(cursor.Rest);
  if (id == 0) return {};
  const auto type = static_cast<PROPERTYTYPE>(TakeNumber(cursor.Rest));
  const short count = TakeNumber(cursor.Rest);

  std::string item;
  if (cursor.Item <= SHRT_MAX) {
    GetStrListItemRaw(item, cursor.ListId, static_cast<short>(cursor.Item++));
  }
  const size_t separator = item.find(';');
  const char* const text = separator == std::string::npos ? "" : &item[separator + 1];

  const CSHAREPTR<CPROPERTY> property =
      CreatePropertyOfType(id, type, item.substr(0, separator).c_str(), count, text);
  if (!property || count < 0) Raise(kErrorOutOfRange);
  if (CPROPERTYCOMPOSITE* const composite = property->AsComposite()) {
    ReadChildRecords(cursor, depth + 1, composite);
  }
  return property;
}

void CSTRINGFORMATER::ReadChildRecords(RECORDCURSOR& cursor, int depth,
                                       CPROPERTYCOMPOSITE* composite) {
  if (depth > kMaxCompositeDepth) Raise(kErrorOutOfRange);
  while (const CSHAREPTR<CPROPERTY> child = ReadPropertyRecord(cursor, depth)) {
    composite->AddChild(child);
  }
}

}  // namespace QzWUtil
