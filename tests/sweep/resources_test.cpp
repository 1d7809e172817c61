#include <initializer_list>
#include <optional>

#include "corelib/memory/global_memory.h"
#include "corelib/memory/resource_data.h"
#include "corelib/text/bounded_copy.h"
#include "tests/support/descriptions.h"
#include "tests/support/memory_key_store.h"
#include "tests/sweep/damaged_resources.h"
#include "tests/sweep/sweep.h"
#include "utillib/macro/macro_parser.h"
#include "utillib/macro/string_formater.h"
#include "utillib/property/value_keys.h"
#include "utillib/resources/error_texts.h"
#include "utillib/resources/resource_strings.h"
#include "utillib/ui/keyboard.h"

using namespace QzCore;
using namespace QzWUtil;

namespace {

// As in the sample module's "Vemo" resource, and then the other types.
const std::vector<FIELD> kFields = {
    Field("Name", PROPERTYTYPESTRING),
    Record("Addr", 2, {Field("Town", PROPERTYTYPESTRING), Field("Zip", PROPERTYTYPELONG, 3)}),
    Field("Rate", PROPERTYTYPEDOUBLE),
    Field("Active", PROPERTYTYPEBOOL),
    Field("Days", PROPERTYTYPEDATE, kVariable),
    Field("Kind", PROPERTYTYPEENUM),
    Record("Lines", kVariable, {Field("Qty", PROPERTYTYPESHORT, kVariable)})};

const std::vector<std::string> kMacros = {"$(Name)", "a\\$(b) $(Addr[2].Zip[3]) \\\\ $5 $()",
                                          "$(Active)$(Rate)$(Addr)", "$(Nothing) $(Lines.Qty"};

// The deepest keys would overflow the stack in the stand-in store's own destructor.
CKEYREADER* Keys(CINPUT& in) {
  static std::optional<CMEMORYKEYSTORE> store;
  return store.emplace(in.View.substr(0, 4096)).Reader();
}

void Show(CPROPERTYVALUE* value) {
  if (!value) return;
  value->GetText();
  SaveValue(CMEMORYKEYSTORE().Writer(), value);
}

void LoadKeywordsAfresh() {
  CPROPERTYVALUE::KEYWORDVALUE.clear();
  CPROPERTYVALUE::LoadKeywords();
}

// Whatever placeholder meets it, narrow or wide, finds its end.
const char* Argument(CINPUT& in) { return in.Fence(std::string(in.View) + '\0' + '\0'); }

short GetErrorTextOf(CINPUT& in, short code, UINT tableId, ...) {
  va_list arguments;
  va_start(arguments, tableId);
  DWORD value;
  const short result = GetErrorText(nullptr, code, tableId, arguments, in.Out(1024), &value);
  va_end(arguments);
  return result;
}

// An error text's format: plain text, and conversions that may lack any of their parts or have
// them in the wrong order. Each takes at most two arguments, of which the rows pass twelve.
constexpr int kMaxFormatConversions = 6;

CINPUT* formatInput;

int WINAPI LoadAnyFormat(HINSTANCE, UINT, char* buffer, int size) {
  CINPUT& in = *formatInput;
  const auto any = [&](std::initializer_list<std::string_view> choices) {
    return choices.begin()[in.Between(0, choices.size() - 1)];
  };
  // Often the first argument, which fills the text to about its end, comes first.
  std::string format(any({"", "%s", "%s"}));
  for (long conversions = in.Between(0, kMaxFormatConversions - 1); conversions > 0;
       --conversions) {
    format += any({"", "", "ab", " : ", "^C", "%%", "\xE9"});
    std::string parts[] = {
        std::string(any({"", "", "-", "#", "0", "-#", "#0", "-#0", "0#"})),
        std::string(any({"", "", "7", "12", "1020", "2000"})),
        std::string(any({"", "", ".", ".3", ".1020"})),
        std::string(any({"", "", "l", "h", "w", "I", "I64", "I32", "I6"})),
        std::string(any({"c", "C", "d", "i", "s", "S", "u", "p", "x", "X", "", "q", "%"}))};
    if (in.Between(0, 7) == 0) std::swap(parts[in.Between(0, 3)], parts[in.Between(1, 4)]);
    format += '%';
    for (const std::string& part : parts) format += part;
  }
  format += any({"", "", "fin", "%"});
  return size > 0 ? CopyBounded(buffer, size - 1, in.Keep(format)) : 0;
}

// Whatever a conversion reads it as, narrow or wide text or a number, it stays in bounds.
const char* Filler(CINPUT& in, size_t length) {
  return in.Fence(std::string(length, 'x') + '\0' + '\0');
}

// The first fills the text to about its 1023 characters, the others add to it.
#define FILLERS(in)                                                                       \
  Filler(in, in.Between(995, 1025)), Filler(in, in.Between(0, 40)), Filler(in, 3000),     \
      Filler(in, in.Between(0, 40)), Filler(in, in.Between(990, 1030)), Filler(in, 3000), \
      Filler(in, 1), Filler(in, 2), Filler(in, 3), Filler(in, 4), Filler(in, 5), Filler(in, 6)

}  // namespace

TEST_CASE("names and paths of properties") {
  CINPUT in({"Name", "addr", "Addr[2].Zip[3]", "Lines[1].Qty[0]", "Rate.Town", "Town"}, 100);
  const auto set = DescribeSet(kFields);
  const auto address = NewValue(kFields[1]);
  CPROPERTYENUM choice(1, "Kind", 1);
  PROPERTYPATH path;
  SWEEP(CPROPERTYSOLVERSET(set).Solve(in.View, path));
  SWEEP(set->FindProperty(in.View), set->GetProperty(in.View));
  SWEEP(address->GetProperty()->AsComposite()->FindChild(in.View));
  SWEEP(address->GetProperty()->GetChild(in.View));
  SWEEP(Composite(address).GetChildByName(in.View));
  SWEEP(Composite(address).GetElementChildren(in.Around(1, 2)).GetChildByName(in.View));
  SWEEP(Composite(address).FindChildForRead(in.View, in.Around(1, 2)));
  SWEEP(choice.AddItem(in.View), choice.FindItem(in.OtherView()), choice.RemoveItem(in.View));
  SWEEP(choice.SetName(in.TextOrNull()), choice.SetText(in.TextOrNull()));
  SWEEP(CPROPERTYSET(in.Count, in.TextOrNull()).SetName(in.TextOrNull()));
  SWEEP(CreatePropertyOfType(in.Count, static_cast<PROPERTYTYPE>(in.Around(0, 7)), in.TextOrNull(),
                             in.Long(), in.TextOrNull()));
}

TEST_CASE("macros") {
  CINPUT in(kMacros);
  const CREGISTEREDMODULE module(SampleModule());
  const auto set = DescribeSet(kFields);
  CPROPERTYSOLVERSET solver(set);
  CPROPERTYEVALUATORSET evaluator(set->CreateValueSet());
  SWEEP(CMACROPROPERTYPARSER(in.View, &solver).Parse());
  SWEEP(CMACROPROPERTYEVAL(in.Begin, in.End, &solver, &evaluator).Evaluate());
  SWEEP(CSTRINGFORMATER::GetInstance()->Format(in.View));
}

TEST_CASE("key storage") {
  CINPUT in(
      {"value{name=Item composite{name=Name string=$(Rate) name=Rate double=1e308 name=Active "
       "true name=Days list{date=2005-02-01 date=x} name=Kind integer=-1}}",
       "value{composite{name=Addr list{composite{name=Town string=a name=Zip list{integer=1 "
       "integer=2}} composite{name=Zip integer=3}} name=Lines list{composite{name=Qty false}}}}",
       "name=Qty list{integer=1 string=b list{true}} name=B composite{composite{false}}"});
  const CREGISTEREDMODULE module(SampleModule());
  const FIELD item = Record("Item", 1, kFields);
  const auto anyValue = [&] { return NewValue(kFields[in.Between(0, kFields.size() - 1)]); };
  CSHAREPTR<CPROPERTYVALUE> value;
  SWEEP(Show(CreateValueFromKeys(value, Keys(in))));
  SWEEP(Show(CreateValueFromEntries(Keys(in))));
  SWEEP(SaveValue(CMEMORYKEYSTORE().Writer(), LoadValue(NewValue(item).Get(), Keys(in))));
  SWEEP(anyValue()->Load(Keys(in)));
  SWEEP(CreatePropertyFromKeys(Keys(in), in.Count));
  SWEEP(EnterValueKey(Keys(in)));
  SWEEP(SkipToCompositeKey(Keys(in)));
  SWEEP(ReadNameEntry(Keys(in)));
  SWEEP(SeekNameEntry(Keys(in), in.Flag() ? "B" : in.OtherView()));
  {
    const CDAMAGEDRESOURCES resources(in);
    SWEEP(LoadKeywordsAfresh(), Show(CreateValueFromKeys(value, Keys(in))));
  }
  LoadKeywordsAfresh();
}

TEST_CASE("damaged strings, string lists and property descriptions") {
  CINPUT in(kMacros);
  const CDAMAGEDRESOURCES resources(in);
  const auto module = [&] { return in.Flag() ? SampleModule() : nullptr; };
  const auto list = [&] { return in.Flag() ? 100 : in.Around(10, 32); };
  const auto length = [&] { return static_cast<WORD>(in.Count); };
  std::string text;
  SWEEP(LoadResString(module(), in.Long(), in.Out(length() + 1), length()));
  SWEEP(GetResString(module(), in.Count, in.Out(256)));
  SWEEP(GetResStringById(in.Count, in.Out(256)));
  SWEEP(GetResStringStd(text, in.Count));
  SWEEP(GetStrListItem(module(), list(), in.Count, in.Out(256)));
  SWEEP(GetStrListItemStd(list(), in.Count));
  SWEEP(GetStrListItemRaw(text, list(), in.Count));
  SWEEP(GlobalFree(CRESOURCEDATA(module(), "STR#", list()).CopyToGlobal()));
  SWEEP(CRESOURCEMANAGER::ResourceExists(module(), in.Text, in.Count));
  SWEEP(GetKeyComboName(in.Out(1024), in.Count, in.Short()));
  SWEEP(CSTRINGFORMATER::DestroyInstance(), CSTRINGFORMATER::GetInstance()->Format(in.View));
}

TEST_CASE("damaged error tables") {
  CINPUT in({"Erreur ^c, pas ^C", "%s : ligne %d^", "100%% $(Name)", "%-1020s%08lx", "%.5ls%c",
             "%-1019s%#x : fin"});
  const CDAMAGEDRESOURCES resources(in);
  const auto code = [&] { return in.Flag() ? in.Around(-2, 20) : in.Around(-3200, -100); };
  const auto table = [&] { return in.Flag() ? 700 : in.Around(700, 712); };
  std::string text;
  SWEEP(GetErrorTextOf(in, code(), table(), Argument(in), Argument(in)));
  SWEEP(FormatErrorText(text, code(), table(), Argument(in), Argument(in)));
  SWEEP(GetFailInfoText(text, FAILINFO(code(), 0), table(), Argument(in), Argument(in)));
  SWEEP(RaiseErrorText(nullptr, code(), table(), Argument(in), Argument(in)));
  SWEEP(RaiseErrorTextParam(nullptr, code(), table(), in.Count, Argument(in), Argument(in)));
}

TEST_CASE("error texts of any format, at the edge of their length") {
  CINPUT in({""}, 1000);
  const CREGISTEREDMODULE module(SampleModule());
  const CIMPORTHOOK formats(ProgramModule(), "LoadStringA", LoadAnyFormat);
  formatInput = &in;
  const auto code = [&] { return in.Between(10, 18); };
  std::string text;
  SWEEP(GetErrorTextOf(in, code(), 700, FILLERS(in)));
  SWEEP(FormatErrorText(text, code(), 700, FILLERS(in)));
  SWEEP(GetFailInfoText(text, FAILINFO(code(), 0), 700, FILLERS(in)));
  SWEEP(RaiseErrorText(nullptr, code(), 700, FILLERS(in)));
  SWEEP(RaiseErrorTextParam(nullptr, code(), 700, in.Count, FILLERS(in)));
}
