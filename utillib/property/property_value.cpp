#include "utillib/property/property_value.h"

#include "utillib/macro/string_formater.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

std::string JoinElementTexts(const CPROPERTYVALUE& value) {
  const long count = value.GetCount();
  if (count == 1) return value.GetElementText(1);

  std::string text = "[";
  for (long index = 1; index <= count; ++index) {
    if (index > 1) text += ',';
    text += value.GetElementText(index);
  }
  return text + ']';
}

}  // namespace

bool CPROPERTYVALUE::CNOTIFICATION::IsValueChange(const COBSERVABLE* source,
                                                  const COBSERVABLEMSG* message) {
  return dynamic_cast<const CPROPERTYVALUE*>(source) && message && message->GetCode() == kCode;
}

std::string CPROPERTYVALUE::GetText() const {
  std::string text;
  CSTRINGFORMATER::RunAsOneCall([&] { text = JoinElementTexts(*this); });
  return text;
}

long CPROPERTYVALUE::GetCount() const {
  return Property->IsVariable() ? OwnCount : static_cast<long>(Property->GetCount());
}

void CPROPERTYVALUE::SetCount(long count) {
  if (!Property->IsVariable()) Raise(kErrorNotComposite);
  if (count < 0) Raise(kErrorOutOfRange);
  if (count == OwnCount) return;

  const long previous = std::exchange(OwnCount, count);
  try {
    AllocateElements();
  } catch (...) {
    OwnCount = previous;
    throw;
  }
}

void CPROPERTYVALUE::AnnounceStore() {
  const CSHAREPTR<CPROPERTYVALUE> keptAlive(this);
  SetNull(false);
  SetChanged(true);
  CNOTIFICATION::Send(this);
  SetChanged(false);
}

}  // namespace QzWUtil
