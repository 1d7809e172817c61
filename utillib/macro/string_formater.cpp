#include "utillib/macro/string_formater.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "corelib/module/resource_manager.h"
#include "corelib/observer/value_saver.h"
#include "corelib/platform/structured_exception.h"
#include "corelib/platform/thread_storage.h"
#include "utillib/macro/macro_parser.h"
#include "utillib/property/composite_value.h"
#include "utillib/resources/resource_bytes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr char kRecordsType[] = "Vemo";
constexpr char kNamesType[] = "STR#";
constexpr WORD kRecordsId = 201;

// A text, and the text of true or false inside it. Each further level would multiply the work.
constexpr int kMaxExpansions = 2;

// The list items expanded in the outermost call under way on a thread, by module argument, list,
// item, depth and room.
struct CALLMEMORY {
  std::map<std::tuple<HMODULE, WORD, short, int, size_t>, std::string> Expanded;
};

// The CALLMEMORY of the thread's outermost call under way, if any.
QZ_THREAD_STORAGE void* outermostCallTemplate = nullptr;

// The names of the records: the texts of their list, which no module need have.
std::string_view FindNames(WORD id) {
  std::string_view names;
  Guard([&] { names = GetResourceBytes(nullptr, kNamesType, id); });
  return names;
}

// Builds the text of values as CPROPERTYVALUE::GetText and CPROPERTYVALUECOMPOSITE::GetElementText
// do, but stops once it has `room` characters. The elements that it reaches are read with
// GetElementText; those beyond are not read at all, which changes nothing for values that keep
// their initial contents.
class CBOUNDEDTEXT {
 public:
  explicit CBOUNDEDTEXT(size_t room) : Room(room) {}

  // Raises as GetElementText does for an element that the value does not have, even when full.
  void AppendElement(const CPROPERTYVALUE& value, long index) {
    if (index < 1 || index > value.GetCount()) Raise(kErrorOutOfRange);
    if (IsFull()) return;
    const auto* const composite = dynamic_cast<const CPROPERTYVALUECOMPOSITE*>(&value);
    if (!composite) return Append(value.GetElementText(index));

    Append("{");
    const char* separator = "";
    for (CPROPERTYVALUECOMPOSITE::CINTERNALCONSTITERATOR child(composite, index);
         !child.IsDone() && !IsFull(); child.Next()) {
      Append(std::exchange(separator, ";"));
      AppendValue(*child.GetCurrent());
    }
    Append("}");
  }
  void AppendValue(const CPROPERTYVALUE& value) {
    const long count = value.GetCount();
    if (count == 1) return AppendElement(value, 1);
    Append("[");
    for (long index = 1; index <= count && !IsFull(); ++index) {
      if (index > 1) Append(",");
      AppendElement(value, index);
    }
    Append("]");
  }

  const std::string& Get() const { return Text; }

 private:
  bool IsFull() const { return Text.size() >= Room; }
  void Append(std::string_view part) { Text += part.substr(0, Room - std::min(Room, Text.size())); }

  std::string Text;
  size_t Room;
};

// Evaluates as CMACROPROPERTYEVAL does, but puts in place of each macro no more of its value's
// text than the result has room for, and goes on checking the macros past the room.
class CROOMEVAL : public CMACROPROPERTYPARSER {
 public:
  CROOMEVAL(std::string_view text, CPROPERTYSOLVER* solver, CPROPERTYEVALUATOR* evaluator,
            size_t room)
      : CMACROPROPERTYPARSER(text, solver), Evaluator(evaluator), Room(room) {}

  void OnMacro(const char* begin, const char* end) override {
    CMACROPROPERTYPARSER::OnMacro(begin, end);
    const CPROPERTYVALUE* const value = Evaluator->Evaluate(GetPath());
    if (!value) return;
    CBOUNDEDTEXT text(Room - std::min(Room, GetResult().size()));
    text.AppendElement(*value, GetPath().back().Index);
    AppendToResult(text.Get());
  }

 private:
  CPROPERTYEVALUATOR* Evaluator;
  size_t Room;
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
  if (outermost) ExpandingThread = GetCurrentThreadId();
  RunAsOneCall([&] {
    Guard([&] {
      CROOMEVAL macros(text, SolverSet.get(), EvaluatorSet.get(), room);
      macros.Parse();
      result.assign(macros.GetResult(), 0, room);
    });
  });
  if (outermost) ExpandingThread = 0;
  return result;
}

void CSTRINGFORMATER::RunAsOneCall(CACTIONREF body) {
  void*& outermost = ThreadCopy(outermostCallTemplate);
  if (outermost) return body();

  CALLMEMORY memory;
  outermost = &memory;
  // A fault in `body` would skip the destructors of this frame, and leave the thread with a memory
  // that is gone. An empty map holds no block, so emptying it here is all its destructor would do.
  TryFinally(body, [&] {
    outermost = nullptr;
    memory.Expanded.clear();
  });
}

std::string CSTRINGFORMATER::FormatListItem(HMODULE module, WORD listId, short item, size_t room,
                                            CACTIONREF find, const std::string_view& text) {
  auto* const memory = static_cast<CALLMEMORY*>(ThreadCopy(outermostCallTemplate));
  if (!memory) {
    find();
    return GetInstance()->Format(text, room);
  }
  // The depth is this thread's only while it expands a text; otherwise the item is outermost.
  const CSTRINGFORMATER* const formatter = Instance.load();
  const int depth =
      formatter && formatter->ExpandingThread == GetCurrentThreadId() ? formatter->Expansions : 0;
  const auto key = std::tuple(module, listId, item, depth, room);
  if (const auto known = memory->Expanded.find(key); known != memory->Expanded.end()) {
    return known->second;
  }
  find();
  std::string result = GetInstance()->Format(text, room);
  memory->Expanded.emplace(key, result);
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
