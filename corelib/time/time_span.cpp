/*
 * Does the floating-point arithmetic and the text forms of a signed count of seconds. Results in
 * double pass through SetTruncated, which fits them into a long, so a caller that wants rounding
 * rounds first. Parse refuses the minus sign that Format writes.
 */
#include "corelib/time/time_span.h"

#include <cmath>
#include <cstdlib>

#include "corelib/text/doubles.h"
#include "corelib/text/format_string.h"
#include "corelib/time/text_fields.h"

namespace QzCore {

bool CTIMESPAN::SetTruncated(double seconds) {
  // Limited before the cast, because converting a double outside the range of long is undefined.
  const double limited =
      std::isnan(seconds) ? 0.0 : std::clamp<double>(seconds, LONG_MIN, LONG_MAX);
  Seconds = static_cast<long>(limited);
  return limited == seconds;
}

bool CTIMESPAN::SetFractionalMinutes(double minutes) {
  return SetTruncated(RoundDecimals(minutes * kSecondsPerMinute, 0));
}

CTIMESPAN& CTIMESPAN::operator*=(double factor) {
  SetTruncated(Seconds * factor);
  return *this;
}

CTIMESPAN& CTIMESPAN::operator/=(double divisor) {
  SetTruncated(CompareDoubles(divisor, 0.0) == 0 ? 0.0 : Seconds / divisor);
  return *this;
}

long CTIMESPAN::DiffDays(const CTIMESPAN& other) const {
  // Subtracted in 64 bits: operator- would stop at MAXSPAN and lose days.
  return static_cast<long>((static_cast<long long>(Seconds) - other.Seconds) / kSecondsPerDay);
}

std::string CTIMESPAN::Format() const {
  std::string text;
  // The sign is written apart, since zero hours cannot carry it: -5 seconds gives "-0:00:05".
  FormatString(text, "%s%ld:%.2d:%.2d", Seconds < 0 ? "-" : "", std::abs(GetTotalHours()),
               std::abs(GetMinutes()), std::abs(GetSeconds()));
  return text;
}

bool CTIMESPAN::Parse(const char* text) {
  if (!text) return false;
  std::string_view hourField = ReadablePart(text);
  std::string_view minuteField = CutAt(hourField, ':').value_or("");
  // A third colon stays in this field, which then fails the length check or ReadDigits.
  const std::string_view secondField = CutAt(minuteField, ':').value_or("");
  if (minuteField.size() > 2 || secondField.size() > 2) return false;

  const auto hours = ReadDigits(hourField);
  const auto minutes = ReadDigits(minuteField);
  const auto seconds = ReadDigits(secondField);
  if (!hours || !minutes || !seconds) return false;
  *this = {*hours, *minutes, *seconds};
  return true;
}

CTIMESPAN CTIMESPAN::FromText(const char* text) { return ParsedOrDefault<CTIMESPAN>(text); }

}  // namespace QzCore
