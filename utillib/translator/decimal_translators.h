// Translators for a number, which travels as a double. It is typed as an optional sign, digits and
// one decimal point; '.' and ',' both turn into the locale's. Until BuildLocaleFormats has run
// there is none, and numbers are typed and edited without decimals.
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
  // The null value and zero, which Parse reads as the null value.
  kDisplayUnlessZero = 2,
  // Nothing is displayed. The edit form is that of kDisplayUnlessZero, and Parse that of
  // kDisplayUnlessNull.
  kDisplayNever = 3,
};

// The typing, reading and editing that the classes below share. With d decimals, at most d digits
// may follow the point, and at most 16 - d, but never more than 14, may precede it.
class CVALUETRANSLATORDECIMAL : public CVALUETRANSLATOR {
 public:
  static constexpr short kDecimalsNotSet = -1;

  bool IsValidChar(char& character) const override;
  bool ValidatePartial(std::string& text, WORD& first, WORD& last) const override;
  bool IsComplete(std::string_view text) const override { return PassesAsPartial(text); }
  // 4 at first. A negative count allows no decimals, and drops a fraction instead of rounding it.
  virtual void SetDecimals(short decimals) { Decimals = decimals; }
  virtual short GetDecimals() const { return Decimals; }

  // Rounded to the decimals. A text without a number reads as 0.
  QzCore::CVALUE Parse(std::string_view text) const override;
  // Rounded (see QzCore::RoundDecimals, and its upper limit), without groups and without trailing
  // zeros: "-1234,5".
  std::string FormatEdit(const QzCore::CVALUE& value) const override;

  // Whether a sign may be typed; at first it may.
  void SetSigned(bool isSigned) { Signed = isSigned; }
  void SetDisplayMode(DWORD mode) { DisplayMode = mode; }
  DWORD GetDisplayMode() const { return DisplayMode; }

  static bool IsDecimalPoint(char c) { return c == '.' || c == ','; }
  static bool IsSign(char c) { return c == '+' || c == '-'; }
  std::string BuildEditMask() const;

 protected:
  static std::string FormatWithMask(const std::string& mask, double number);
  // Whether the display mode lets Format write the value.
  bool IsDisplayed(const QzCore::CVALUE& value) const;
  double Round(const QzCore::CVALUE& value) const;
  // The locale's decimal point, and `place` for each decimal.
  std::string BuildFractionMask(char place) const;

  // GetDecimals and Format for a class that is shown with the standard mask of a format.
  short GetDecimalsOrStandard(WORD formatId) const;
  std::string FormatRounded(const QzCore::CVALUE& value, WORD formatId) const;

 private:
  int CountDecimalPlaces() const;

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
  // 0 for no groups; at first the locale's.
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
