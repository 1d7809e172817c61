#include "corelib/object/share_object.h"

namespace QzCore {

long CSHAREOBJECT::AddRef() const { return ++RefCount; }

long CSHAREOBJECT::Release() const {
  const long before = RefCount--;
  if (before == 1) Destroy();
  return before;
}

long CSHAREOBJECT::GetRefCount() const { return RefCount; }

void CSHAREOBJECT::Destroy() const { delete this; }

}  // namespace QzCore
