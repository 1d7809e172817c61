// The automaton that follows a date while it is typed.
#include <algorithm>
#include <iterator>

#include "corelib/text/characters.h"
#include "utillib/translator/bad_run.h"
#include "utillib/translator/date_translators.h"

namespace QzWUtil {

using namespace QzCore;

enum class CVALUETRANSLATORDATE::STATE {
  kStart,
  // "ddmm"
  kCompactDayTens,
  kCompactDayUnits,
  kCompactMonthTens,
  kCompactMonthUnits,
  // "yyyy", or "yy" from the tens on
  kYearThousands,
  kYearHundreds,
  kYearTens,
  kYearUnits,
  // "d/" or "dd/", then "m/" or "mm/"
  kOneDigitDay,
  kDayUnits,
  kDayTens,
  kSlashAfterDay,
  kOneDigitMonth,
  kMonthUnits,
  kMonthTens,
  kSlashAfterMonth,
  kComplete,
};

namespace {

bool IsBetween(char c, char lowest, char highest) { return c >= lowest && c <= highest; }

// Whether the text ends in a number of two digits from 1 to `highest`.
bool EndsInTwoDigits(std::string_view text, int highest) {
  if (text.size() < 2) return false;
  const char tens = text[text.size() - 2], units = text.back();
  const int number = DigitValue(tens) * 10 + DigitValue(units);
  return IsDigit(tens) && IsDigit(units) && number >= 1 && number <= highest;
}

// The typed text with `filler` to finish its year. The fillers make leap years, so that 29 February
// passes for as long as it can still be meant.
std::string Fill(std::string_view typed, std::string_view filler) {
  return CVALUETRANSLATORDATE::NormalizeDateText(std::string(typed) += filler);
}

// The probes give the date of the filled text, or the null date when there is none.
CDATE ProbeLongYear(std::string_view typed, std::string_view filler) {
  CDATE date;
  date.ParseDDMMYYYY(Fill(typed, filler).c_str());
  return date;
}

CDATE ProbeEitherYear(std::string_view typed, std::string_view filler) {
  const std::string text = Fill(typed, filler);
  CDATE date;
  text.size() == DATEFORMAT::DDMMYYLENGTH ? date.ParseDDMMYY(text.c_str())
                                          : date.ParseDDMMYYYY(text.c_str());
  return date;
}

// Of the years of a decade that end in 4 and in 2, one is a leap year.
CDATE ProbeDecade(std::string_view typed) {
  const CDATE date = ProbeEitherYear(typed, "4");
  return date.IsNull() ? ProbeEitherYear(typed, "2") : date;
}

}  // namespace

CVALUETRANSLATORDATE::STATES CVALUETRANSLATORDATE::GetNextStates(STATE state) {
  using enum STATE;
  switch (state) {
    case kStart: return {kCompactDayTens, kOneDigitDay, kDayTens};
    case kCompactDayTens: return {kCompactDayUnits};
    case kCompactDayUnits: return {kCompactMonthTens};
    case kCompactMonthTens: return {kCompactMonthUnits};
    case kDayTens: return {kDayUnits};
    case kOneDigitDay:
    case kDayUnits: return {kSlashAfterDay};
    case kSlashAfterDay: return {kOneDigitMonth, kMonthTens};
    case kMonthTens: return {kMonthUnits};
    case kOneDigitMonth:
    case kMonthUnits: return {kSlashAfterMonth};
    case kCompactMonthUnits:
    case kSlashAfterMonth: return {kYearThousands, kYearTens};
    case kYearThousands: return {kYearHundreds};
    case kYearHundreds: return {kYearTens};
    case kYearTens: return {kYearUnits};
    case kYearUnits: return {kComplete};
    case kComplete: break;
  }
  return {};
}

CVALUETRANSLATORDATE::STATES CVALUETRANSLATORDATE::GetNextStates(const STATES& states) {
  STATES next;
  for (const STATE state : states)
    std::ranges::copy(GetNextStates(state), std::back_inserter(next));
  return next;
}

bool CVALUETRANSLATORDATE::IsYearInReach(const CDATE& date, int unit) const {
  const CDATE& lowest = LongYear ? CDATE::MINDATE : CDATE::TWODIGITYEARSTART;
  const CDATE& highest = LongYear ? CDATE::MAXDATE : CDATE::MAXPACKEDDATE;
  const int period = date.GetYear() / unit;
  return period >= lowest.GetYear() / unit && period <= highest.GetYear() / unit;
}

bool CVALUETRANSLATORDATE::MatchesLastChar(STATE state, std::string_view typed) const {
  using enum STATE;
  const char c = typed.back();
  switch (state) {
    case kOneDigitDay: return IsBetween(c, '1', '9');
    case kCompactDayTens:
    case kDayTens: return IsBetween(c, '0', '3');
    case kCompactDayUnits:
    case kDayUnits: return EndsInTwoDigits(typed, 31);
    case kSlashAfterDay: return c == '/';
    case kOneDigitMonth: return IsDigit(c);
    case kCompactMonthTens:
    case kMonthTens: return IsBetween(c, '0', '1');
    case kCompactMonthUnits:
    case kMonthUnits: return EndsInTwoDigits(typed, 12) && !ProbeLongYear(typed, "2004").IsNull();
    case kSlashAfterMonth: return c == '/' && CDATE::IsDateText(Fill(typed, "2004").c_str());
    case kYearThousands: return IsDigit(c) && IsYearInReach(ProbeLongYear(typed, "004"), 1000);
    case kYearHundreds: return IsDigit(c) && IsYearInReach(ProbeLongYear(typed, "04"), 100);
    case kYearTens: return IsDigit(c) && IsYearInReach(ProbeDecade(typed), 10);
    case kYearUnits: return IsDigit(c) && IsYearInReach(ProbeEitherYear(typed, ""), 1);
    case kStart:
    case kComplete: break;
  }
  return false;
}

CVALUETRANSLATORDATE::STATES CVALUETRANSLATORDATE::MatchChar(const STATES& states,
                                                             std::string_view text,
                                                             size_t position) const {
  const std::string_view typed = text.substr(0, position + 1);
  STATES matched = states;
  std::erase_if(matched, [&](STATE state) { return !MatchesLastChar(state, typed); });
  return matched;
}

bool CVALUETRANSLATORDATE::IsValidChar(char& character) const {
  return IsDigit(character) || character == '/';
}

bool CVALUETRANSLATORDATE::ValidatePartial(std::string& text, WORD& first, WORD& last) const {
  STATES states = GetNextStates(STATE::kStart);
  const auto isGood = [&](size_t position) {
    if (!IsValidChar(text[position])) return false;
    const STATES matched = MatchChar(states, text, position);
    // A digit or a slash that does not fit still takes its place in the date.
    states = GetNextStates(matched.empty() ? states : matched);
    return !matched.empty();
  };
  const bool good = MarkFirstBadRun(text.size(), isGood, first, last);
  if (good) first = last = kMaxMarkedIndex;
  return good;
}

bool CVALUETRANSLATORDATE::IsComplete(std::string_view text) const {
  STATES states = GetNextStates(STATE::kStart);
  for (size_t position = 0; position < text.size(); ++position) {
    states = GetNextStates(MatchChar(states, text, position));
  }
  return text.empty() || std::ranges::find(states, STATE::kComplete) != states.end();
}

}  // namespace QzWUtil
