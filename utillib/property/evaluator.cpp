#include "utillib/property/evaluator.h"

namespace QzWUtil {

CPROPERTYVALUE* CPROPERTYEVALUATORSET::Evaluate(const PROPERTYPATH& path) {
  if (path.empty()) return nullptr;
  return Values->FindValueByPath(path.back().Property, PROPERTYSTEPS(path).first(path.size() - 1));
}

}  // namespace QzWUtil
