#include "corelib/failure/guard.h"

#include <comdef.h>

#include "corelib/failure/raise.h"
#include "corelib/platform/structured_exception.h"

namespace QzCore {

FAILINFO Guard(CACTIONREF body) {
  try {
    CSETRANSLATORGUARD translator(&TranslateSeException);
    translator.Run(body);
    return {};
  } catch (const FAILINFO& failure) {
    return failure.Failed() ? failure : FAILINFO(kErrorUnspecified, failure.GetMessageId());
  } catch (const _com_error& error) {
    return FAILINFO(error);
  } catch (const std::exception& exception) {
    return FAILINFO(exception);
  }
}

}  // namespace QzCore
