#pragma once

#include <span>
#include <vector>

#include "utillib/property/property.h"

namespace QzWUtil {

struct PROPERTYSTEP {
  QzCore::CSHAREPTR<CPROPERTY> Property;
  long Index;  // an element of the property's value, from 1
};

// A solved key path: a property of a set, then a child of each step's composite.
using PROPERTYPATH = std::vector<PROPERTYSTEP>;
// Some consecutive steps of a path.
using PROPERTYSTEPS = std::span<const PROPERTYSTEP>;

}  // namespace QzWUtil
