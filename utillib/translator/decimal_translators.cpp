#include "utillib/translator/decimal_translators.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "corelib/text/characters.h"
#include "corelib/text/doubles.h"
#include "utillib/format/format_id.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_decimals.h"
#include "utillib/format/mask_format.h"
#include "utillib/format/standard_formats.h"
#include "utillib/translator/bad_run.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr int kMaxDigits = 16;
// The edit form of a number that memory ran out for: no digit, so that it is never complete. It
// needs no memory.
constexpr std::string_view kUnwrittenEdit = "?";
// Those of kMaxRounded: rounding would turn a longer number into another.
constexpr int kMaxIntegerDigits = 14;

// CompareDoubles would take NaN for zero.
bool IsZero(double number) { return !std::isnan(number) && CompareDoubles(number, 0.0) == 0; }

bool IsNullOrZero(const CVALUE& value) { return value.IsNull() || IsZero(value.GetDouble()); }

// The empty mask is the format's standard mask.
short CountMaskDecimals(const char* mask, WORD formatId) {
  const std::string resolved(ResolveMask(mask, static_cast<short>(formatId)));
  return static_cast<short>(GetMaskDecimals(resolved.c_str()));
}

// What a text of digits, a sign and at most one point spells, as "-123.45" without a needless zero
// or sign: two texts of one number give the same.
std::string SpellNumber(std::string_view text) {
  std::string integer, fraction;
  bool pointSeen = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      (pointSeen ? fraction : integer) += c;
    } else if (!CVALUETRANSLATORDECIMAL::IsSign(c)) {
      pointSeen = true;
    }
  }
  integer.erase(0, integer.find_first_not_of('0'));
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (integer.empty() && fraction.empty()) return "0";
  return (text.starts_with('-') ? "-" : "") + integer + '.' + fraction;
}

// The other formats would read the bytes of a double as something else.
bool IsFormatOfDoubles(WORD formatId) {
  return GetFormatKind(static_cast<short>(formatId)) == kFormatKindNumber &&
         formatId != kFormatLong && formatId != kFormatShort;
}

}  // namespace

int CVALUETRANSLATORDECIMAL::CountDecimalPlaces() const { return std::max<int>(GetDecimals(), 0); }

char CVALUETRANSLATORDECIMAL::GetTypedPoint() {
  const char point = GetDecimalSeparator();
  return IsDigit(point) || IsSign(point) ? '\0' : point;
}

bool CVALUETRANSLATORDECIMAL::IsValidChar(char& character) const {
  if (IsDecimalPoint(character)) character = GetTypedPoint();
  return IsDigit(character) || IsDecimalPoint(character) || (Signed && IsSign(character));
}

bool CVALUETRANSLATORDECIMAL::ValidatePartial(std::string& text, WORD& first, WORD& last) const {
  const int decimals = CountDecimalPlaces();
  const int integerRoom = std::min(kMaxIntegerDigits, kMaxDigits - decimals);
  int integerDigits = 0;
  bool startsWithZero = false;
  int fractionRoom = decimals;
  bool pointSeen = false;
  const auto isGood = [&](size_t position) {
    char& c = text[position];
    if (IsDigit(c) && pointSeen) {
      --fractionRoom;
    } else if (IsDigit(c) && integerDigits++ == 0) {
      startsWithZero = c == '0';
    }
    // The zero of "0,5" takes no room, so that a number below 1 can be typed, and opened, with 16
    // decimals. A zero that more digits follow does.
    const int integerCount = integerDigits == 1 && startsWithZero ? 0 : integerDigits;
    if (!IsValidChar(c) || integerCount > integerRoom || fractionRoom < 0) return false;
    if (IsSign(c)) return position == 0;
    return !IsDecimalPoint(c) || (decimals != 0 && !std::exchange(pointSeen, true));
  };
  if (!MarkFirstBadRun(text.size(), isGood, first, last)) return false;
  // With a decimal still to come, the text may yet become a number that a double holds.
  if (fractionRoom != 0 || IsHeld(text)) return true;
  return MarkBadRun(text.size() - 1, text.size(), first, last);
}

bool CVALUETRANSLATORDECIMAL::IsComplete(std::string_view text) const {
  std::string typed(text);
  WORD first, last;
  return ValidatePartial(typed, first, last) && IsHeld(typed);
}

bool CVALUETRANSLATORDECIMAL::IsHeld(std::string_view text) const {
  const double number = Round(ReadNumber(text));
  return std::fabs(number) <= kMaxRounded &&
         SpellNumber(FormatWithMask(BuildEditMask(), number)) == SpellNumber(text);
}

double CVALUETRANSLATORDECIMAL::ReadNumber(std::string_view text) {
  std::string invariant(text);
  const auto point = std::ranges::find_if(
      invariant, [](char c) { return IsDecimalPoint(c) || c == GetTypedPoint(); });
  if (point != invariant.end()) *point = '.';
  return ParseDoubleInvariant(invariant);
}

CVALUE CVALUETRANSLATORDECIMAL::Parse(std::string_view text) const {
  const double number = ReadNumber(text);

  bool isNull = true;
  switch (DisplayMode) {
    case kDisplayAlways: isNull = false; break;
    case kDisplayUnlessNull:
    case kDisplayNever: isNull = text.empty(); break;
    case kDisplayUnlessZero: isNull = IsZero(number); break;
  }
  return isNull ? CVALUE::NULLVALUE : CVALUE(Round(number));
}

bool CVALUETRANSLATORDECIMAL::IsDisplayed(const CVALUE& value) const {
  switch (DisplayMode) {
    case kDisplayAlways: return true;
    case kDisplayUnlessNull: return !value.IsNull();
    case kDisplayUnlessZero: return !IsNullOrZero(value);
    default: return false;
  }
}

std::string CVALUETRANSLATORDECIMAL::FormatEdit(const CVALUE& value) const {
  if (DisplayMode > kDisplayNever || (DisplayMode != kDisplayAlways && value.IsNull())) return {};
  const double number = Round(value.GetDouble());
  // A number that the library takes for zero but that is not 0 is written whole, to be refused. A
  // zero is empty where Parse reads the empty text as zero, or where zero is the null value.
  if (number == 0) {
    if (DisplayMode == kDisplayAlways) return {};
    if (DisplayMode == kDisplayUnlessZero && IsZero(value.GetDouble())) return {};
  }
  if (std::isnan(number)) return "nan";
  if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
  // Without a decimal point the mask has no decimals, and would round the fraction away.
  if (GetTypedPoint() == '\0' && number != std::round(number)) {
    return std::string(kUnwrittenEdit);
  }
  // The mask writes a number within 1e-5 of zero as 0, which is another number.
  if (number != 0 && IsZero(number)) return WriteNearZero(number);
  // The mask's mandatory digit leaves the text empty only when memory ran out, and the empty text
  // would stand for zero.
  std::string edit = FormatWithMask(BuildEditMask(), number);
  return edit.empty() ? std::string(kUnwrittenEdit) : edit;
}

std::string CVALUETRANSLATORDECIMAL::WriteNearZero(double number) const {
  // A double below 1 has at most 1074 decimals: further places would only add zeros.
  constexpr int kMaxExactDecimals = 1074;
  char text[kMaxExactDecimals + sizeof "-0."];
  const int length = std::snprintf(text, sizeof text, "%.*f",
                                   std::min(CountDecimalPlaces(), kMaxExactDecimals), number);
  if (length < 0) return std::string(kUnwrittenEdit);
  // At least five decimals, since it is not 0: "0" and the runtime's point come first.
  std::string_view digits(text);
  digits = digits.substr(0, digits.find_last_not_of('0') + 1);
  // Cut to the 31 characters of an edit form it would spell 0.
  if (digits.size() >= kShortFormatSize) return std::string(kUnwrittenEdit);
  std::string edit(digits);
  edit[edit.find_first_not_of("-0")] = GetTypedPoint();
  return edit;
}

double CVALUETRANSLATORDECIMAL::Round(double number) const {
  // RoundDecimals would bring a greater number down to kMaxRounded.
  return std::fabs(number) > kMaxRounded ? number : RoundDecimals(number, GetDecimals());
}

std::string CVALUETRANSLATORDECIMAL::BuildEditMask() const {
  const char point = GetTypedPoint();
  const int decimals = CountDecimalPlaces();
  // No other point can end a mask: it would be written after the number.
  if (point == '\0' || (decimals == 0 && !IsDecimalPoint(point))) return "0";
  return '0' + MaskDecimalPoint(point) + std::string(decimals, '#');
}

std::string CVALUETRANSLATORDECIMAL::FormatWithMask(const std::string& mask, double number) {
  return ApplyMask(mask, &number, kFormatDecimal);
}

std::string CVALUETRANSLATORDECIMAL::Display(const std::string& mask, double number,
                                             WORD formatId) {
  char text[kShortFormatSize + 1];
  QzWUtil::FormatWithMask(mask.c_str(), &number, formatId, text, sizeof text);
  return std::strlen(text) < kShortFormatSize ? text : std::string();
}

short CVALUETRANSLATORDECIMAL::GetDecimalsOrStandard(WORD formatId) const {
  return Decimals == kDecimalsNotSet ? CountMaskDecimals("", formatId) : Decimals;
}

std::string CVALUETRANSLATORDECIMAL::FormatRounded(const CVALUE& value, WORD formatId) const {
  if (!IsDisplayed(value)) return {};
  return Display({}, Round(value.GetDouble()), formatId);
}

CVALUETRANSLATORDOUBLE::CVALUETRANSLATORDOUBLE() : ThousandsSeparator(GetThousandsSeparator()) {}

std::string CVALUETRANSLATORDOUBLE::BuildDisplayMask() const {
  // The locale's decimal point may have become the separator since the translator was made.
  return BuildNumberMask(ThousandsSeparator, GetDecimalSeparator(),
                         static_cast<size_t>(CountDecimalPlaces()), Style ? '0' : '#');
}

std::string CVALUETRANSLATORDOUBLE::Format(const CVALUE& value) const {
  return IsDisplayed(value) ? Display(BuildDisplayMask(), Round(value.GetDouble()), kFormatDecimal)
                            : std::string();
}

short CVALUETRANSLATORAMOUNT::GetDecimals() const { return GetDecimalsOrStandard(kFormatAmount); }

std::string CVALUETRANSLATORAMOUNT::Format(const CVALUE& value) const {
  return FormatRounded(value, kFormatAmount);
}

short CVALUETRANSLATORQUANTITY::GetDecimals() const {
  return GetDecimalsOrStandard(kFormatQuantity);
}

std::string CVALUETRANSLATORQUANTITY::Format(const CVALUE& value) const {
  return FormatRounded(value, kFormatQuantity);
}

short CVALUETRANSLATORFMTDOUBLE::GetDecimals() const {
  return CountMaskDecimals(Mask.c_str(), kFormatDecimal);
}

std::string CVALUETRANSLATORFMTDOUBLE::Format(const CVALUE& value) const {
  return IsDisplayed(value) ? Display(Mask, value.GetDouble(), kFormatDecimal) : std::string();
}

short CVALUETRANSLATORFMTSTDDOUBLE::GetDecimals() const { return CountMaskDecimals("", FormatId); }

std::string CVALUETRANSLATORFMTSTDDOUBLE::Format(const CVALUE& value) const {
  if (!IsDisplayed(value) || !IsFormatOfDoubles(FormatId)) return {};
  return Display({}, value.GetDouble(), FormatId);
}

}  // namespace QzWUtil
