#pragma once

#include "tests/support/import_hook.h"
#include "tests/support/registered_module.h"
#include "tests/sweep/input.h"

// Registers the sample module for a scope, and damages what the libraries get from Windows: each
// call sees its own copy of a resource, which ends at a no-access page, and samples of `in` for
// strings, the locale's texts and the names of keys.
class CDAMAGEDRESOURCES {
 public:
  explicit CDAMAGEDRESOURCES(CINPUT& in);
  ~CDAMAGEDRESOURCES();

 private:
  CREGISTEREDMODULE Module{SampleModule()};
  CIMPORTHOOK Hooks[5];
};
