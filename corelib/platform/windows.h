// The one place that includes <windows.h>. It turns many names into macros (GetObject,
// LoadString), so every file must see the same set of them.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>
