// Translators for a date. Whatever the locale, a date is typed day first, with both slashes or with
// none, and with a year of two or four digits: "050324", "05032024", "5/3/24", "05/03/2024".
// Two-digit years run from 1928 to 2027. The formats also read the date of a date-time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utillib/translator/value_translator.h"

namespace QzWUtil {

// Shown in the date order and with the separator that the locale settings had at its construction.
// Both formats give the empty text for the null value and for the null date.
class CVALUETRANSLATORDATE : public CVALUETRANSLATOR {
 public:
  // With `longYear`, years are written with four digits and may be typed from 1900 to 9999. Without
  // it, they are written with two and may be typed from 1928 to 2027.
  explicit CVALUETRANSLATORDATE(bool longYear);

  bool IsValidChar(char& character) const override;
  // Leaves 0xFFFF in both indexes when it accepts the text.
  bool ValidatePartial(std::string& text, WORD& first, WORD& last) const override;
  // The empty text is complete.
  bool IsComplete(std::string_view text) const override;
  virtual void SetLongYear(bool longYear) { LongYear = longYear; }
  // A QzCore::DATEORDER; any other number selects the standard mask of kFormatShortDate.
  virtual void SetDateOrder(DWORD order) { DateOrder = order; }
  // 0 for none.
  virtual void SetDateSeparator(char separator) { DateSeparator = separator; }

  // The null DATE for the empty text, and the null VALUE for a text that is no date.
  QzCore::CVALUE Parse(std::string_view text) const override;
  std::string Format(const QzCore::CVALUE& value) const override;
  // "ddmmyy" or "ddmmyyyy". A year that two digits cannot name always gets four, and is
  // complete only with `longYear`.
  std::string FormatEdit(const QzCore::CVALUE& value) const override;

  // The mask of Format or, with `compact`, that of FormatEdit.
  std::string BuildDateMask(bool compact) const;
  // Drops the slashes and pads the parts of one character: "1/2/05" gives "010205". A final "0" is
  // the start of a part, and stays as it is.
  static std::string NormalizeDateText(std::string_view text);

 protected:
  bool HasLongYear() const { return LongYear; }
  static std::string FormatWithMask(const std::string& mask, const QzCore::CVALUE& value);

 private:
  // Typing follows an automaton that can be in several states at once: after "0101", a "2" may
  // begin a year of either length. A state says what the next character stands for.
  enum class STATE;
  using STATES = std::vector<STATE>;

  static STATES GetNextStates(STATE state);
  static STATES GetNextStates(const STATES& states);
  // Those of the states that the character at `position` satisfies.
  STATES MatchChar(const STATES& states, std::string_view text, size_t position) const;
  bool MatchesLastChar(STATE state, std::string_view typed) const;
  // Whether a year that may be typed lies in the same millennium, century, decade or year (`unit`
  // 1000 to 1) as the date. False for the null date.
  bool IsYearInReach(const QzCore::CDATE& date, int unit) const;

  bool LongYear;
  DWORD DateOrder;
  char DateSeparator;
};

// Shown with a mask (see mask_format.h). Format raises for the null value, and writes the null date
// as the mask engine does.
class CVALUETRANSLATORFMTDATE : public CVALUETRANSLATORDATE {
 public:
  CVALUETRANSLATORFMTDATE(std::string_view mask, bool longYear)
      : CVALUETRANSLATORDATE(longYear), Mask(mask) {}

  std::string Format(const QzCore::CVALUE& value) const override;

 private:
  std::string Mask;
};

// The same with the standard mask of kFormatLongDate, or of kFormatShortDate for short years.
class CVALUETRANSLATORFMTSTDDATE : public CVALUETRANSLATORDATE {
 public:
  using CVALUETRANSLATORDATE::CVALUETRANSLATORDATE;

  std::string Format(const QzCore::CVALUE& value) const override;
};

}  // namespace QzWUtil
