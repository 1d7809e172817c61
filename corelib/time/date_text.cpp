/*
 * Writes CDATE as text and reads it back. All writing ends in WriteDate. For reading, ReadablePart
 * supplies the characters, a reader splits them into fields, and MakeDate turns the numbers into a
 * valid date or the null date. Accept alone stores a result, so an attempt that fails leaves the
 * object untouched for the next one.
 */
#include <algorithm>
#include <climits>
#include <optional>

#include "corelib/text/characters.h"
#include "corelib/text/format_string.h"
#include "corelib/text/strings.h"
#include "corelib/time/clock_text.h"
#include "corelib/time/date.h"
#include "corelib/time/date_time.h"
#include "corelib/time/text_fields.h"

// The readers of this file give a valid date, or the null date for a text they refuse.

namespace QzCore {
namespace {

std::string WriteDate(const CDATE& date, const DATEFORMAT& format, int year, int yearDigits) {
  std::string text;
  if (date.IsNull()) return text;

  const int day = std::clamp<int>(date.GetDay(), 1, 31);
  const int month = std::clamp<int>(date.GetMonth(), 1, 12);
  // Without a separator this is an empty string, so one pattern per order serves both kinds.
  const char gap[] = {format.Separator, '\0'};
  switch (format.Order) {
    case DATEORDERMDY:
      // The precision is a minimum: with 4 digits the year 5 becomes 0005, and 12005 keeps all
      // five.
      return FormatString(text, "%.2d%s%.2d%s%.*d", month, gap, day, gap, yearDigits, year);
    case DATEORDERDMY:
      return FormatString(text, "%.2d%s%.2d%s%.*d", day, gap, month, gap, yearDigits, year);
    case DATEORDERYMD:
      return FormatString(text, "%.*d%s%.2d%s%.2d", yearDigits, year, gap, month, gap, day);
  }
  return text;
}

CDATE MakeDate(short day, short month, long year, size_t yearDigits) {
  constexpr long kPivot = CDATE::TWODIGITYEARSTART.GetYear() % 100;
  // The pivot is 28, so 27 becomes 2027 and 28 becomes 1928. The digit count decides, not the size
  // of the number.
  if (yearDigits == 2) year += year < kPivot ? 2000 : 1900;
  const CDATE date(day, month, static_cast<short>(year));
  // The uncast year is compared, because the cast would fold 67541 into 2005.
  return year <= SHRT_MAX && date.IsValid() ? date : CDATE::NULLDATE;
}

CDATE ReadFields(std::string_view dayField, std::string_view monthField, std::string_view yearField,
                 size_t yearDigits) {
  const auto day = ReadDigits(dayField);
  const auto month = ReadDigits(monthField);
  const auto year = ReadDigits(yearField);
  // Only the year needs the test for an empty field: 0 is a valid year, while MakeDate refuses a
  // day or month of 0.
  if (!day || !month || !year || yearField.empty()) return CDATE::NULLDATE;
  return MakeDate(*day, *month, *year, yearDigits);
}

CDATE ReadFormat(std::string_view text, const DATEFORMAT& format) {
  const DWORD yearDigits = format.YearDigits;
  std::string_view first, second, third;
  if (format.Separator) {
    first = text;
    // Each cut leaves the part before the separator in the view and returns the rest. A missing
    // separator leaves the later fields empty.
    second = CutAt(first, format.Separator).value_or("");
    third = CutAt(second, format.Separator).value_or("");
  } else {
    if ((yearDigits == 4 || yearDigits == 2) && text.size() != 4 + yearDigits) return {};
    const bool yearFirst = format.Order == DATEORDERYMD;
    // Only a year that comes first is cut by its own length. Otherwise two pairs are taken and the
    // year is what remains.
    first = Take(text, yearFirst && yearDigits == 4 ? 4 : 2);
    second = Take(text, 2);
    third = yearFirst ? Take(text, 2) : text;
  }

  switch (format.Order) {
    case DATEORDERMDY: return ReadFields(second, first, third, yearDigits);
    case DATEORDERDMY: return ReadFields(first, second, third, yearDigits);
    case DATEORDERYMD: return ReadFields(third, second, first, yearDigits);
  }
  return CDATE::NULLDATE;
}

CDATE ReadFormatWithTime(std::string_view text, const DATEFORMAT& format) {
  // Cutting the time off first lets the length check in ReadFormat see the date alone.
  const auto timePart = CutAt(text, 'T');
  const CDATE date = ReadFormat(text, format);
  // Without a 'T' the date stays as written, with no conversion to local time.
  if (date.IsNull() || !timePart) return date;

  // A 'T' with nothing after it means midnight and is still converted, which may change the day.
  const auto sinceMidnight = timePart->empty() ? CTIMESPAN::ZEROSPAN : ReadIsoTime(*timePart);
  if (!sinceMidnight) return CDATE::NULLDATE;
  CDATETIME moment = CDATETIME(date, CTIME::MINTIME) + *sinceMidnight;
  // Refusing a moment that cannot be converted relies on GetDate giving the null date afterwards.
  moment.UtcToLocal();
  return moment.GetDate();
}

CDATE ReadByPosition(std::string_view text, size_t yearDigits) {
  // A longer text is accepted and its tail ignored: "01022005 10:30" with 4 year digits is 1
  // February 2005.
  if (text.size() < 4 + yearDigits) return CDATE::NULLDATE;
  return MakeDate(ReadLooseNumber(text.substr(0, 2)), ReadLooseNumber(text.substr(2, 2)),
                  ReadLooseNumber(text.substr(4, yearDigits)), yearDigits);
}

// Takes the next run of digits off `text`, with whatever precedes it.
std::string_view TakeDigits(std::string_view& text) {
  // When no digit is left, this empties the text and the result is an empty view.
  Take(text, std::ranges::find_if(text, IsDigit) - text.begin());
  return Take(text, std::ranges::find_if_not(text, IsDigit) - text.begin());
}

// The day, month and year that a person reads in the text's groups of digits.
CDATE ReadDigitGroups(std::string_view text) {
  std::string_view day = TakeDigits(text);
  std::string_view month, year;
  if (day.size() == DATEFORMAT::DDMMYYLENGTH || day.size() == DATEFORMAT::DDMMYYYYLENGTH) {
    // One group holds the whole date: "01022005" gives up 01 and 02, which leaves 2005 as the
    // year.
    year = day;
    day = Take(year, 2);
    month = Take(year, 2);
  } else {
    month = TakeDigits(text);
    year = TakeDigits(text);
  }
  if (year.size() != 2 && year.size() != 4) return CDATE::NULLDATE;

  // A further group belongs to something else only when a blank or a letter sets it apart.
  const auto next =
      std::ranges::find_if(text, [](char c) { return IsAlphanumeric(c) || c == ' ' || c == '\t'; });
  // The first digit, letter or blank after the year decides: "01/02/2005/7" is refused,
  // "01/02/2005 7" is not.
  if (next != text.end() && IsDigit(*next)) return CDATE::NULLDATE;
  return ReadFields(day, month, year, year.size());
}

// Reading by position decides which layouts are accepted, but on its own it finds dates that nobody
// wrote: 29 February 2020 in "29022005". So it counts only where the groups of digits agree.
CDATE ReadDayFirst(std::string_view text) {
  const CDATE spelled = ReadDigitGroups(text);
  const auto agrees = [&](std::string_view layout) {
    return ReadByPosition(layout, 4) == spelled || ReadByPosition(layout, 2) == spelled;
  };
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == '/' || c == '-'; });
  // "1/2/2005" agrees as it stands, each digit and its slash filling two places, and "01/02/05"
  // agrees once compacted. "1/12/2005" agrees neither way. Two failed readings agree on the null
  // date, which is still a refusal.
  return agrees(text) || agrees(compact) ? spelled : CDATE::NULLDATE;
}

}  // namespace

std::string CDATE::Format(const DATEFORMAT& format) const {
  return format.YearDigits == 4 ? FormatLongYear(format) : FormatShortYear(format);
}

std::string CDATE::FormatLongYear(const DATEFORMAT& format) const {
  return WriteDate(*this, format, Year, 4);
}

std::string CDATE::FormatShortYear(const DATEFORMAT& format) const {
  return WriteDate(*this, format, Year % 100, 2);
}

bool CDATE::Accept(const CDATE& reading) {
  if (reading.IsNull()) return false;
  *this = reading;
  return true;
}

bool CDATE::ParseFormat(const char* text, const DATEFORMAT& format) {
  return Accept(ReadFormat(ReadablePart(text), format));
}

bool CDATE::ParseFormatWithTime(const char* text, const DATEFORMAT& format) {
  return Accept(ReadFormatWithTime(ReadablePart(text), format));
}

bool CDATE::ParseIso(const char* text) {
  return ParseFormatWithTime(text, DATEFORMAT::ISO) ||
         ParseFormatWithTime(text, DATEFORMAT::ISOCOMPACT);
}

bool CDATE::ParseDDMMYYYY(const char* text) {
  return Accept(ReadByPosition(ReadablePart(text), 4));
}

bool CDATE::ParseDDMMYY(const char* text) { return Accept(ReadByPosition(ReadablePart(text), 2)); }

bool CDATE::Parse(const char* text) {
  // The order matters where both readers would accept: "01-02-05" is taken as 5 February of year 1
  // and never reaches the day-first reading, 1 February 2005.
  return ParseFormatWithTime(text, DATEFORMAT::ISO) || Accept(ReadDayFirst(ReadablePart(text)));
}

CDATE CDATE::FromText(const char* text) { return ParsedOrDefault<CDATE>(text); }

}  // namespace QzCore
