// Stands in for the product family's interface library. Being C, it also shows that a C caller can
// include our header.
#include "setupmodule/setupmodule.h"

__declspec(dllexport) unsigned long DR_GetVersInterface(void) {
#ifdef CRASHING
  unsigned long* volatile nowhere = (unsigned long*)16;
  return *nowhere;
#else
  return 1204;
#endif
}
