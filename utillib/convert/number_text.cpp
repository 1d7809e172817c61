/*
 * Converts between numbers and text where the decimal sign may be a comma. ParsePercent checks its
 * text, cuts it at the percent sign and leaves the rest to ParseDecimalComma, which parses a copy
 * with a point. DoubleToText goes the other way, with the mask that the format manager gives for
 * the id.
 */
#include "utillib/convert/number_text.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "corelib/text/bounded_copy.h"
#include "corelib/text/doubles.h"
#include "utillib/format/format_manager.h"
#include "utillib/format/locale_settings.h"
#include "utillib/format/mask_format.h"
#include "utillib/validator/text_classes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// A null text comes back as null, and one without `from` comes back unchanged.
char* ReplaceLast(char* text, char from, char to) {
  if (char* const found = text ? std::strrchr(text, from) : nullptr) *found = to;
  return text;
}

}  // namespace

short CompareDoublesAt(double a, double b, short decimals) {
  // With 2 decimals this is 0.001: 1.0005 equals 1, and 1.002 is greater. A NaN fails both tests
  // below and so counts as equal.
  const double tolerance = std::pow(10.0, -(decimals + 1));
  if (a - b > tolerance) return 1;
  return a - b < -tolerance ? -1 : 0;
}

char* DoubleToText(double value, WORD formatId, char* output) {
  output[0] = '\0';
  const auto id = static_cast<short>(formatId);
  if (GetFormatKind(id) != kFormatKindNumber || CompareDoubles(value, 0) == 0) return output;
  // The engine reads an integer for the integer ids, so their mask is applied to a double's id.
  const bool integer = formatId == kFormatLong || formatId == kFormatShort;
  return FormatWithMaskShort(CFORMATMANAGER::GetInstance()->GetFormat(id).c_str(), &value,
                             integer ? WORD{kFormatDouble} : formatId, output);
}

DWORD ParseVersion(const char* text) {
  if (!text) return 0;
  const char* const point = std::strchr(text, '.');
  const DWORD majorNumber = std::atoi(text);
  // Starts after the first point and stops at the next, so the 3 of "2.10.3" is not read.
  const DWORD minorNumber = point ? std::atoi(point + 1) : 0;
  return majorNumber << 16 | minorNumber;
}

double ParseDecimalComma(const char* text) {
  std::string copy(TextOrEmpty(text));
  // The replacement writes into the copy, so the caller's text stays as it was.
  return ParseDoubleInvariant(ReplaceLast(copy.data(), ',', '.'));
}

double ParsePercent(const char* text) {
  const std::string_view percentage = TextOrEmpty(text);
  if (!IsNumberOrPercentText(percentage)) return 0;
  return ParseDecimalComma(std::string(percentage.substr(0, percentage.find('%'))).c_str());
}

char* FixDecimalSeparator(char* text) {
  return GetDecimalSeparator() == '.' ? ReplaceLast(text, ',', '.') : ReplaceLast(text, '.', ',');
}

}  // namespace QzWUtil
