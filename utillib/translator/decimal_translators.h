// Translators for a number, which travels as a double. It is typed as an optional sign, digits and
// one decimal point; '.' and ',' both turn into the locale's. Until BuildLocaleFormats has run
// there is none, and numbers are typed and edited without decimals; one that has a fraction then
// has the edit form "?", which is refused, so that opening its field does not round it away. So it
// is with a point that is a digit or a sign, which is only shown: in a text, "5" and "-" stand for
// themselves. A point other than "." and "," is written into the masks as itself (see
// BuildNumberMask), and cannot be typed, so that a number with a fraction opens as a form that is
// refused: 1;5 with the point ";".
//
// A number keeps its value through the field. What the field accepts is read as the number that it
// spells, and a display or an edit form never spells another number than the value, except the
// refused edit form of a number too great for the field, which shows its first 31 characters. So
// numbers are rounded to their decimals only up to QzCore::kMaxRounded, the limit of
// QzCore::RoundDecimals, and are kept as they are beyond it. The field accepts no number beyond it.
// A display that would be longer than 31 characters is the empty text, as is that of NaN or an
// infinity: a cut one would read as another number. So the largest double has no display; its edit
// form still shows its first digits.
#pragma once

#include <string>
#include <string_view>

#include "utillib/translator/value_translator.h"

namespace QzWUtil {

// What the empty text stands for. A zero is a number within 1e-5 of it. With a mode that is not
// listed, every text is empty and every value null.
enum DISPLAYMODE : DWORD {
  // Zero, in Parse and in the edit form. A zero is displayed, and the formats raise for the null
  // value.
  kDisplayAlways = 0,
  // The null value.
  kDisplayUnlessNull = 1,
  // The null value and zero, which Parse reads as the null value. A stored zero, and a number
  // within 1e-5 of it that is 0 to the decimals, open as the empty text; a greater number that is 0
  // to them opens as "0". Both come back as the null value. A number within 1e-5 of zero that is
  // not 0 to the decimals opens with them, and is refused (see FormatEdit): with six decimals,
  // -0.000003 opens as "-0,000003".
  kDisplayUnlessZero = 2,
  // Nothing is displayed. The edit form and Parse are those of kDisplayUnlessNull, so that a zero
  // stays one.
  kDisplayNever = 3,
};

// The typing, reading and editing that the classes below share. With d decimals, at most d digits
// may follow the point, and at most 16 - d, but never more than 14, may precede it; a 0 that is
// the only digit before the point takes no room, so that with 16 decimals "0,5" and "0" are
// typed and opened, but "05" is refused. Beyond 16 decimals no digit fits. A text is
// complete only when a double holds the number that it spells, to d decimals: with 2 decimals
// 99999999999999,98 is the greatest (kMaxRounded), and 99999999999999,99 is refused, since a
// double reads it as ,98. A text of fewer decimals than d, such as 99999999999999,9 (which a
// double would read as ,91), may still become such a number, and passes ValidatePartial only.
class CVALUETRANSLATORDECIMAL : public CVALUETRANSLATOR {
 public:
  static constexpr short kDecimalsNotSet = -1;

  bool IsValidChar(char& character) const override;
  // Marks a number that a double cannot hold at its last digit.
  bool ValidatePartial(std::string& text, WORD& first, WORD& last) const override;
  bool IsComplete(std::string_view text) const override;
  // 4 at first. A negative count allows integers only, without a point, and drops a fraction
  // instead of rounding it.
  virtual void SetDecimals(short decimals) { Decimals = decimals; }
  virtual short GetDecimals() const { return Decimals; }

  // Rounded to the decimals, up to kMaxRounded. A text without a number reads as 0.
  QzCore::CVALUE Parse(std::string_view text) const override;
  // Rounded as by Parse, without groups and without trailing zeros: "-1234,5". It is the empty
  // text only for a value that the empty text stands for, never for the size of a number or its
  // decimals. The edit form of a value that cannot be typed is refused, and the user must change
  // it: a number within 1e-5 of zero that is not 0 once rounded, which the library takes for zero,
  // is written with its decimals ("0,000008" with six) and refused, whatever the display shows, or
  // is "?" when they do not fit in 31 characters (1e-30 with 30 decimals), since a cut form would
  // spell 0; beyond kMaxRounded, up to the largest double, it has too many integer digits (and is
  // cut after 31 characters), with more than 16 decimals no digit fits, and NaN and the infinities
  // are "nan", "inf" and "-inf". When memory runs out before the number is written, it is "?",
  // refused too; a longer form may throw std::bad_alloc, as any function that returns a text.
  std::string FormatEdit(const QzCore::CVALUE& value) const override;

  // Whether a sign may be typed; at first it may.
  void SetSigned(bool isSigned) { Signed = isSigned; }
  void SetDisplayMode(DWORD mode) { DisplayMode = mode; }
  DWORD GetDisplayMode() const { return DisplayMode; }

  static bool IsDecimalPoint(char c) { return c == '.' || c == ','; }
  static bool IsSign(char c) { return c == '+' || c == '-'; }
  // "0", the locale's decimal point, and a '#' for each decimal; the point even without decimals:
  // "0,", unless it is neither "." nor ",": "0". The point is written as the mask reads it
  // ("0\;##"), and is missing when it cannot be typed.
  std::string BuildEditMask() const;

 protected:
  static std::string FormatWithMask(const std::string& mask, double number);
  // The same with a format id for a display, which gives the empty text rather than cut its 31
  // characters: a cut number would read as another.
  static std::string Display(const std::string& mask, double number, WORD formatId);
  // Whether the display mode lets Format write the value.
  bool IsDisplayed(const QzCore::CVALUE& value) const;
  // To the decimals, up to kMaxRounded; a greater number stays as it is.
  double Round(double number) const;
  // The decimals, or none when they are negative.
  int CountDecimalPlaces() const;

  // GetDecimals and Format for a class that is shown with the standard mask of a format.
  short GetDecimalsOrStandard(WORD formatId) const;
  std::string FormatRounded(const QzCore::CVALUE& value, WORD formatId) const;

 private:
  // Whether Parse reads the text as the number that it spells, and FormatEdit writes that back. The
  // text is one that the rules of typing accept.
  bool IsHeld(std::string_view text) const;
  // The edit form of a number that the library takes for zero, with all its decimals: "0,000008";
  // "?" when they need more than 31 characters. No text that spells it is complete.
  std::string WriteNearZero(double number) const;
  // What Parse reads before it rounds.
  static double ReadNumber(std::string_view text);
  // The locale's decimal point, or 0 when it is a digit or a sign, which a text could not tell from
  // one.
  static char GetTypedPoint();

  bool Signed = true;
  short Decimals = 4;
  DWORD DisplayMode = kDisplayAlways;
};

// A plain number, shown rounded to its decimals.
class CVALUETRANSLATORDOUBLE : public CVALUETRANSLATORDECIMAL {
 public:
  CVALUETRANSLATORDOUBLE();

  // 0, as at first, drops trailing zeros; any other style shows every decimal.
  virtual void SetStyle(DWORD style) { Style = style; }
  // 0 for no groups; at first the locale's. One that is the locale's decimal point when a number is
  // shown groups nothing, since the mask would read it as the point: 1234.5 is then "1234,5". A
  // digit groups nothing either.
  virtual void SetThousandsSeparator(char separator) { ThousandsSeparator = separator; }

  std::string Format(const QzCore::CVALUE& value) const override;
  std::string BuildDisplayMask() const;

 private:
  DWORD Style = 0;
  char ThousandsSeparator;
};

// Rounded, then shown with the standard mask of kFormatAmount. It has the decimals of that mask
// until others are set.
class CVALUETRANSLATORAMOUNT : public CVALUETRANSLATORDECIMAL {
 public:
  CVALUETRANSLATORAMOUNT() { CVALUETRANSLATORDECIMAL::SetDecimals(kDecimalsNotSet); }

  short GetDecimals() const override;
  std::string Format(const QzCore::CVALUE& value) const override;
};

// The same with kFormatQuantity.
class CVALUETRANSLATORQUANTITY : public CVALUETRANSLATORDECIMAL {
 public:
  CVALUETRANSLATORQUANTITY() { CVALUETRANSLATORDECIMAL::SetDecimals(kDecimalsNotSet); }

  short GetDecimals() const override;
  std::string Format(const QzCore::CVALUE& value) const override;
};

// Shown with a mask (see mask_format.h), and always has the decimals of that mask.
class CVALUETRANSLATORFMTDOUBLE : public CVALUETRANSLATORDECIMAL {
 public:
  explicit CVALUETRANSLATORFMTDOUBLE(std::string_view mask) : Mask(mask) {}

  short GetDecimals() const override;
  std::string Format(const QzCore::CVALUE& value) const override;

 private:
  std::string Mask;
};

// The same with the standard mask of a format, as it is at each call. Format gives the empty text
// when that is not a format of doubles.
class CVALUETRANSLATORFMTSTDDOUBLE : public CVALUETRANSLATORDECIMAL {
 public:
  explicit CVALUETRANSLATORFMTSTDDOUBLE(WORD formatId) : FormatId(formatId) {}

  short GetDecimals() const override;
  std::string Format(const QzCore::CVALUE& value) const override;

 private:
  WORD FormatId;
};

}  // namespace QzWUtil
