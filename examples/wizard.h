#pragma once

#include "examples/setup_library.h"

// Shows the library's pages with the store's fields, and stores what is typed. False when the user
// cancels.
bool RunWizard(const CSETUPLIBRARY& library);
