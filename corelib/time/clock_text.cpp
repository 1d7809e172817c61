/*
 * Reads clock times and ISO 8601 times into time spans, or gives nullopt for a malformed text.
 * ReadIsoTime cuts off the zone, then the fraction, hands the rest to ReadClockTime, and subtracts
 * the zone to reach universal time.
 */
#include "corelib/time/clock_text.h"

#include "corelib/text/characters.h"
#include "corelib/time/text_fields.h"

namespace QzCore {
namespace {

constexpr size_t kBasicLength = 6;
constexpr size_t kExtendedLength = 8;

std::optional<CTIMESPAN> ReadOffset(std::string_view text, bool extended) {
  const bool wellFormed =
      extended ? text.size() == 5 && text[2] == ':' : text.size() == 2 || text.size() == 4;
  if (!wellFormed) return std::nullopt;
  return CTIMESPAN(ReadLooseNumber(text.substr(0, 2)),
                   ReadLooseNumber(text.substr(extended ? 3 : 2)), 0);
}

// Takes the zone off `text`, and returns how far it is ahead of universal time.
std::optional<CTIMESPAN> CutZone(std::string_view& text, bool extended) {
  if (CutAt(text, 'Z')) return CTIMESPAN::ZEROSPAN;
  if (const auto west = CutAt(text, '-')) {
    const auto behind = ReadOffset(*west, extended);
    return behind ? CTIMESPAN::ZEROSPAN - *behind : behind;
  }
  if (const auto east = CutAt(text, '+')) return ReadOffset(*east, extended);
  return CTIMESPAN::ZEROSPAN;
}

// Only a lone dot or a dot before a digit counts. With ".x" the text stays too long, and
// ReadClockTime refuses it.
bool StartsAsFraction(std::string_view text) {
  return text.starts_with('.') && (text.size() == 1 || IsDigit(text[1]));
}

}  // namespace

std::optional<CTIMESPAN> ReadClockTime(std::string_view text) {
  const bool extended = text.size() == kExtendedLength && text[2] == ':' && text[5] == ':';
  if (!extended && text.size() != kBasicLength) return std::nullopt;

  // The fields start at 0, 3 and 6 with colons, and at 0, 2 and 4 without.
  const size_t step = extended ? 3 : 2;
  const auto hour = ReadDigits(text.substr(0, 2));
  const auto minute = ReadDigits(text.substr(step, 2));
  const auto second = ReadDigits(text.substr(2 * step));
  if (!hour || !minute || !second) return std::nullopt;
  return CTIMESPAN(*hour, *minute, *second);
}

std::optional<CTIMESPAN> ReadIsoTime(std::string_view text) {
  // Decided before the zone is cut, so a colon in the zone counts too: "101500+02:00" is taken as
  // extended, then refused as too short.
  const bool extended = text.find(':') != text.npos;
  const auto zone = CutZone(text, extended);
  if (extended) {
    // Also keeps the substr below in range, which would throw on a shorter text.
    if (text.size() < kExtendedLength) return std::nullopt;
    if (StartsAsFraction(text.substr(kExtendedLength))) text = text.substr(0, kExtendedLength);
  }
  const auto time = ReadClockTime(text);
  if (!time || !zone) return std::nullopt;
  // "01:00:00+02:00" gives minus one hour, a time on the day before.
  return *time - *zone;
}

}  // namespace QzCore
