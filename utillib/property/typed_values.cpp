#include "utillib/property/typed_values.h"

#include "utillib/format/mask_format.h"
#include "utillib/resources/resource_strings.h"

namespace QzWUtil {

using namespace QzCore;

std::string CPROPERTYVALUESHORT::GetElementText(long index) const {
  return std::to_string(GetElement<short>(index));
}

std::string CPROPERTYVALUELONG::GetElementText(long index) const {
  return std::to_string(GetElement<long>(index));
}

std::string CPROPERTYVALUEDATE::GetElementText(long index) const {
  return GetElement<CDATE>(index).FormatDDMMYYYY();
}

std::string CPROPERTYVALUESTRING::GetElementText(long index) const {
  return GetElement<std::string>(index);
}

std::string CPROPERTYVALUEENUM::GetElementText(long index) const {
  const short item = GetElement<short>(index);
  if (item < 0) return {};
  return dynamic_cast<const CPROPERTYENUM&>(*GetProperty()).GetItem(item);
}

std::string CPROPERTYVALUEDOUBLE::GetElementText(long index) const {
  char text[kShortFormatSize];
  return FormatWithMaskShort("0.#####", &GetElement<double>(index), kFormatDecimal, text);
}

std::string CPROPERTYVALUEBOOL::GetElementText(long index) const {
  constexpr WORD kBooleanList = 261;
  constexpr WORD kTrueItem = 1;
  constexpr WORD kFalseItem = 2;
  return GetStrListItemStd(kBooleanList, GetElement<int>(index) != 0 ? kTrueItem : kFalseItem);
}

}  // namespace QzWUtil
