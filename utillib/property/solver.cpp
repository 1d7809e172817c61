#include "utillib/property/solver.h"

#include "corelib/parsing/key_parser.h"

namespace QzWUtil {

using namespace QzCore;

bool CPROPERTYSOLVERSET::Solve(std::string_view text, PROPERTYPATH& path) {
  CKEYPARSER parser(text);
  path.clear();
  parser.Parse();

  for (const auto& [name, index] : parser.GetResult()) {
    CPROPERTY* const property = FindNext(path, name);
    if (!property || index < 0) return false;
    if (index > 0 && index > static_cast<long>(property->GetCount())) return false;
    path.push_back({property, index == 0 ? 1 : index});
  }
  return true;
}

CPROPERTY* CPROPERTYSOLVERSET::FindNext(const PROPERTYPATH& path, std::string_view name) const {
  if (path.empty()) return Properties->FindProperty(name);
  CPROPERTYCOMPOSITE* const parent = path.back().Property->AsComposite();
  return parent ? parent->FindChild(name) : nullptr;
}

}  // namespace QzWUtil
