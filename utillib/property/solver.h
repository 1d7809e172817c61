#pragma once

#include <string_view>

#include "utillib/property/property_path.h"
#include "utillib/property/property_set.h"

namespace QzWUtil {

// Turns a key path (see QzCore::CKEYPARSER) into the descriptions that it names.
class CPROPERTYSOLVER {
 public:
  virtual ~CPROPERTYSOLVER() = 0;
  // Replaces the steps of `path`. False when it could not solve them all.
  virtual bool Solve(std::string_view text, PROPERTYPATH& path) = 0;
};

inline CPROPERTYSOLVER::~CPROPERTYSOLVER() = default;

// Solves against a property set. No index, or 0, stands for element 1. Any other must lie within
// the description's count, which for a variable description is 1.
class CPROPERTYSOLVERSET : public CPROPERTYSOLVER {
 public:
  explicit CPROPERTYSOLVERSET(CPROPERTYSET* properties) : Properties(properties) {}

  // Raises kErrorMalformedKeyPath.
  bool Solve(std::string_view text, PROPERTYPATH& path) override;

 private:
  // The description of that name that may follow `path`, or null.
  CPROPERTY* FindNext(const PROPERTYPATH& path, std::string_view name) const;

  QzCore::CSHAREPTR<CPROPERTYSET> Properties;
};

}  // namespace QzWUtil
