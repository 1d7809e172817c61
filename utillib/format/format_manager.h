#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "corelib/object/singleton.h"
#include "utillib/format/format_id.h"

namespace QzWUtil {

// The process's keeper of the standard formats. Every standard mask is empty until it is set (see
// BuildLocaleFormats). For use from one thread.
class CFORMATMANAGER : public QzCore::CSINGLETON<CFORMATMANAGER, QzCore::autorelease> {
 public:
  // The standard mask; the empty text for a number that is no format id.
  const std::string& GetFormat(short formatId) const;
  // Ignores a number that is no format id. When memory runs out, throws std::bad_alloc and keeps
  // the mask it had.
  void SetFormat(short formatId, std::string_view mask);

 private:
  std::vector<std::string> Masks = std::vector<std::string>(kFormatCount);
};

}  // namespace QzWUtil
