/*
 * Checks, reads and writes clock texts for times of day and time spans, with shared templates for
 * CTIME and CTIMESPAN. Typed text is checked and then read by ParseClock. A value goes through the
 * virtual Format, and ChooseEditForm keeps that text for editing only if ParseClock reads it back
 * unchanged. The mask classes replace Format alone and inherit the rest.
 */
#include "utillib/translator/time_translators.h"

#include <algorithm>

#include "corelib/text/characters.h"
#include "utillib/format/format_id.h"
#include "utillib/translator/bad_run.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

bool IsClockCharacter(char c) { return IsDigit(c) || c == ':'; }

// CLOCK is CTIME or CTIMESPAN.
template <class CLOCK>
CVALUE ParseClock(std::string_view text) {
  CLOCK clock;
  // The copy ends the text with a null character, which a string_view need not have.
  return clock.Parse(std::string(text).c_str()) ? CVALUE(clock) : CVALUE::NULLVALUE;
}

template <class CLOCK>
std::string ChooseEditForm(const std::string& display, const CLOCK& clock) {
  return ParseClock<CLOCK>(display) == clock ? display : clock.Format();
}

// Whether the text is a time once the end of `midnight` has filled it up.
bool CompletesToTime(std::string text, std::string_view midnight) {
  // Only the untyped tail is added: "12:3" gains "0:00" and is tested as "12:30:00", while "7"
  // becomes "700000", which is no time. The min keeps substr from throwing when the text is longer
  // than the pattern.
  text += midnight.substr(std::min(text.size(), midnight.size()));
  return CTIME::IsTimeText(text.c_str());
}

// A refusal stands even for the empty text, which has no character to mark.
bool MarkAllUnless(bool good, std::string_view text, WORD& first, WORD& last) {
  MarkBadRun(0, good ? 0 : text.size(), first, last);
  return good;
}

}  // namespace

bool CVALUETRANSLATORTIME::IsValidChar(char& character) const {
  return IsClockCharacter(character);
}

bool CVALUETRANSLATORTIME::ValidatePartial(std::string& text, WORD& first, WORD& last) const {
  const bool good = CompletesToTime(text, "000000") || CompletesToTime(text, "00:00:00");
  return MarkAllUnless(good, text, first, last);
}

bool CVALUETRANSLATORTIME::IsComplete(std::string_view text) const {
  return !ParseClock<CTIME>(text).IsNull();
}

CVALUE CVALUETRANSLATORTIME::Parse(std::string_view text) const { return ParseClock<CTIME>(text); }

std::string CVALUETRANSLATORTIME::Format(const CVALUE& value) const {
  return value.GetTime().Format();
}

std::string CVALUETRANSLATORTIME::FormatEdit(const CVALUE& value) const {
  return ChooseEditForm(Format(value), value.GetTime());
}

std::string CVALUETRANSLATORFMTTIME::Format(const CVALUE& value) const {
  const CTIME time = value.GetTime();
  // The pointer carries no type, so the format id must match the class behind it.
  return ApplyMask(Mask, &time, kFormatTime);
}

std::string CVALUETRANSLATORFMTSTDTIME::Format(const CVALUE& value) const {
  const CTIME time = value.GetTime();
  return ApplyStandardMask(&time, kFormatTime);
}

bool CVALUETRANSLATORTIMESPAN::IsValidChar(char& character) const {
  return IsClockCharacter(character);
}

// Counts the digits of the total hours, not those typed: with a MaxLength of 2, 100:00:00 has
// three and is refused. A MaxLength of 0 refuses every text, since zero hours is still one digit.
bool CVALUETRANSLATORTIMESPAN::ValidatePartial(std::string& text, WORD& first, WORD& last) const {
  CTIMESPAN span;
  const bool good =
      span.Parse(text.c_str()) && std::to_string(span.GetTotalHours()).size() <= MaxLength;
  return MarkAllUnless(good, text, first, last);
}

// Does not look at MaxLength, so a text that ValidatePartial refuses for its length alone is still
// read.
CVALUE CVALUETRANSLATORTIMESPAN::Parse(std::string_view text) const {
  return ParseClock<CTIMESPAN>(text);
}

std::string CVALUETRANSLATORTIMESPAN::Format(const CVALUE& value) const {
  return value.GetTimeSpan().Format();
}

std::string CVALUETRANSLATORTIMESPAN::FormatEdit(const CVALUE& value) const {
  const CTIMESPAN span = value.GetTimeSpan();
  return span.IsValid() ? ChooseEditForm(Format(value), span) : Format(value);
}

std::string CVALUETRANSLATORFMTTIMESPAN::Format(const CVALUE& value) const {
  const CTIMESPAN span = value.GetTimeSpan();
  return ApplyMask(Mask, &span, kFormatTimeSpan);
}

std::string CVALUETRANSLATORFMTSTDTIMESPAN::Format(const CVALUE& value) const {
  const CTIMESPAN span = value.GetTimeSpan();
  return ApplyStandardMask(&span, kFormatTimeSpan);
}

}  // namespace QzWUtil
