// Translators for a time of day and for a time span. Both take digits and ':'. ValidatePartial
// marks the whole of a text that it refuses. Parse gives zero for the empty text, and the null
// value for a text that it cannot read. The formats raise for the null value.
//
// The edit form is the display text where that reads back as the same value, and otherwise the text
// of the plain class: "01:05:09PM" is edited as "13:05:09".
#pragma once

#include <string>
#include <string_view>

#include "utillib/translator/value_translator.h"

namespace QzWUtil {

// Typed as "hh:mm:ss" or "hhmmss", and shown as "hh:mm:ss". Also shows the time of a date-time.
class CVALUETRANSLATORTIME : public CVALUETRANSLATOR {
 public:
  bool IsValidChar(char& character) const override;
  bool ValidatePartial(std::string& text, WORD& first, WORD& last) const override;
  bool IsComplete(std::string_view text) const override;
  QzCore::CVALUE Parse(std::string_view text) const override;
  std::string Format(const QzCore::CVALUE& value) const override;
  std::string FormatEdit(const QzCore::CVALUE& value) const override;
};

// Shown with a mask (see mask_format.h).
class CVALUETRANSLATORFMTTIME : public CVALUETRANSLATORTIME {
 public:
  explicit CVALUETRANSLATORFMTTIME(std::string_view mask) : Mask(mask) {}

  std::string Format(const QzCore::CVALUE& value) const override;

 private:
  std::string Mask;
};

// Shown with the standard mask of kFormatTime.
class CVALUETRANSLATORFMTSTDTIME : public CVALUETRANSLATORTIME {
 public:
  std::string Format(const QzCore::CVALUE& value) const override;
};

// Typed as "h", "h:m" or "h:m:s", and shown as "h:mm:ss". A negative span can be shown, but not
// typed: its edit form is its display text, which is refused.
class CVALUETRANSLATORTIMESPAN : public CVALUETRANSLATOR {
 public:
  // The length is the number of digits in the span's total hours: 2 allows up to 99:59:59.
  explicit CVALUETRANSLATORTIMESPAN(DWORD maxLength) : MaxLength(maxLength) {}
  void SetMaxLength(DWORD maxLength) { MaxLength = maxLength; }

  bool IsValidChar(char& character) const override;
  bool ValidatePartial(std::string& text, WORD& first, WORD& last) const override;
  bool IsComplete(std::string_view text) const override { return PassesAsPartial(text); }
  QzCore::CVALUE Parse(std::string_view text) const override;
  std::string Format(const QzCore::CVALUE& value) const override;
  std::string FormatEdit(const QzCore::CVALUE& value) const override;

 private:
  DWORD MaxLength;
};

// Shown with a mask.
class CVALUETRANSLATORFMTTIMESPAN : public CVALUETRANSLATORTIMESPAN {
 public:
  CVALUETRANSLATORFMTTIMESPAN(std::string_view mask, DWORD maxLength)
      : CVALUETRANSLATORTIMESPAN(maxLength), Mask(mask) {}

  std::string Format(const QzCore::CVALUE& value) const override;

 private:
  std::string Mask;
};

// Shown with the standard mask of kFormatTimeSpan.
class CVALUETRANSLATORFMTSTDTIMESPAN : public CVALUETRANSLATORTIMESPAN {
 public:
  using CVALUETRANSLATORTIMESPAN::CVALUETRANSLATORTIMESPAN;

  std::string Format(const QzCore::CVALUE& value) const override;
};

}  // namespace QzWUtil
