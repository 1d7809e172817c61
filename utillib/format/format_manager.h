#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/object/share_ptr.h"
#include "corelib/object/singleton.h"
#include "utillib/format/format_id.h"
#include "utillib/translator/value_translator.h"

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

  // A new standard translator, which follows the standard mask as that changes. None for the
  // formats of integers and texts, for kFormatDouble, and for a number that is no format id.
  static QzCore::CSHAREPTR<IVALUETRANSLATOR> CreateTranslator(WORD formatId);
  // The one that all users of the format share, or null. It lasts as long as the manager; the
  // caller gets no reference.
  IVALUETRANSLATOR* GetTranslator(WORD formatId);

 private:
  std::map<short, QzCore::CSHAREPTR<IVALUETRANSLATOR>> Translators;
  std::vector<std::string> Masks = std::vector<std::string>(kFormatCount);
};

}  // namespace QzWUtil
