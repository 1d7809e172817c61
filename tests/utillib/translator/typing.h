#pragma once

#include <ostream>
#include <string>

#include "tests/support/testing.h"
#include "utillib/translator/value_translator.h"

// What ValidatePartial marks, as "first-last"; "ok" when it accepts the text.
inline std::string Marked(const QzWUtil::IINPUTVALIDATOR& validator, std::string text) {
  WORD first, last;
  if (validator.ValidatePartial(text, first, last)) return "ok";
  return std::to_string(first) + "-" + std::to_string(last);
}

// Whether the edit form can be typed key by key, is complete, and parses as `read`.
inline bool SurvivesEditing(const QzWUtil::IVALUETRANSLATOR& translator,
                            const QzCore::CVALUE& value, const QzCore::CVALUE& read) {
  const std::string text = translator.FormatEdit(value);
  std::string typed;
  for (char key : text) {
    if (!translator.IsValidChar(key) || Marked(translator, typed += key) != "ok") return false;
  }
  return typed == text && translator.IsComplete(text) && translator.Parse(text) == read;
}

// The same, parsing back to the value itself.
inline bool SurvivesEditing(const QzWUtil::IVALUETRANSLATOR& translator,
                            const QzCore::CVALUE& value) {
  return SurvivesEditing(translator, value, value);
}
