#include "corelib/memory/resource_data.h"

#include "corelib/failure/raise.h"
#include "corelib/memory/global_memory.h"
#include "corelib/module/resource_manager.h"

namespace QzCore {

void CRESOURCEDATA::Load(HMODULE module, LPCSTR type, WORD id) {
  Handle = CRESOURCEMANAGER::LoadResourceFrom(module, type, id, &Size);
  RaiseIfNull(Handle);
}

HGLOBAL CRESOURCEDATA::CopyToGlobal() const {
  return Handle ? CopyToMoveableBlock(CGLOBALPTRLOCK(Handle).Get(), Size) : nullptr;
}

}  // namespace QzCore
