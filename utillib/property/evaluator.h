#pragma once

#include "utillib/property/property_path.h"
#include "utillib/property/value_set.h"

namespace QzWUtil {

// Turns a solved path into the value that it designates.
class CPROPERTYEVALUATOR {
 public:
  virtual ~CPROPERTYEVALUATOR() = 0;
  // The whole value of the last step, whose index is left to the caller; null when there is none.
  // It carries no reference.
  virtual CPROPERTYVALUE* Evaluate(const PROPERTYPATH& path) = 0;
};

inline CPROPERTYEVALUATOR::~CPROPERTYEVALUATOR() = default;

class CPROPERTYEVALUATORSET : public CPROPERTYEVALUATOR {
 public:
  explicit CPROPERTYEVALUATORSET(CPROPERTYVALUESET* values) : Values(values) {}

  CPROPERTYVALUE* Evaluate(const PROPERTYPATH& path) override;

  CPROPERTYVALUESET* GetValueSet() const { return Values; }

 private:
  QzCore::CSHAREPTR<CPROPERTYVALUESET> Values;
};

}  // namespace QzWUtil
