#include "tests/support/memory_key_store.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "corelib/text/bounded_copy.h"

using namespace QzCore;

namespace {

void Require(bool condition, const char* misuse) {
  if (!condition) throw std::logic_error(misuse);
}

// Removes what comes before the first of `stops`, and returns it.
std::string TakeUntil(std::string_view& text, const char* stops) {
  const std::string taken(text.substr(0, text.find_first_of(stops)));
  text.remove_prefix(taken.size());
  return taken;
}

bool Take(std::string_view& text, char expected) {
  const bool found = text.starts_with(expected);
  if (found) text.remove_prefix(1);
  return found;
}

}  // namespace

CMEMORYKEYSTORE::CMEMORYKEYSTORE(std::string_view text) {
  while (!text.empty()) {
    if (Take(text, ' ')) continue;
    if (!Take(text, '}')) {
      BeginKey(TakeUntil(text, "={} ").c_str());
      if (Take(text, '{')) continue;
      if (Take(text, '=')) WriteString(0, TakeUntil(text, "} ").c_str());
    }
    if (OpenKeys.size() > 1) EndKey();
  }
}

std::string CMEMORYKEYSTORE::ToText(const KEY& parent) {
  std::string text;
  for (const KEY& key : parent.Keys) {
    if (!text.empty()) text += ' ';
    text += key.Keyword;
    if (key.HasValue) text += '=' + key.Value;
    if (!key.Keys.empty()) text += '{' + ToText(key) + '}';
  }
  return text;
}

void CMEMORYKEYSTORE::WriteDate(DWORD selector, const CDATE* date) {
  WriteString(selector, date->FormatIso().c_str());
}

void CMEMORYKEYSTORE::WriteDouble(DWORD selector, double number) {
  char text[32] = {};
  std::to_chars(text, text + sizeof text - 1, number);
  WriteString(selector, text);
}

void CMEMORYKEYSTORE::WriteLong(DWORD selector, long number) {
  WriteString(selector, std::to_string(number).c_str());
}

void CMEMORYKEYSTORE::WriteString(DWORD selector, const char* text) {
  Require(selector == 0 && OpenKeys.size() > 1, "a value outside a key");
  OpenKeys.back()->HasValue = true;
  OpenKeys.back()->Value = text;
}

void CMEMORYKEYSTORE::BeginKey(const char* keyword) {
  KEY& key = OpenKeys.back()->Keys.emplace_back();
  key.Keyword = keyword;
  OpenKeys.push_back(&key);
}

void CMEMORYKEYSTORE::EndKey() {
  Require(OpenKeys.size() > 1, "EndKey without BeginKey");
  OpenKeys.pop_back();
}

CVALUE CMEMORYKEYSTORE::GetOption(DWORD optionId) {
  return optionId == kKeyOptionSkipFlagged ? SkipOption : CVALUE();
}

void CMEMORYKEYSTORE::ReadString(DWORD selector, char* buffer, DWORD bufferSize) {
  CopyBounded(buffer, bufferSize - 1, GetEnteredValue(selector));
}

void CMEMORYKEYSTORE::ReadDate(DWORD selector, CDATE* date) {
  date->ParseIso(GetEnteredValue(selector));
}

void CMEMORYKEYSTORE::ReadDouble(DWORD selector, double* number) {
  *number = std::strtod(GetEnteredValue(selector), nullptr);
}

void CMEMORYKEYSTORE::ReadLong(DWORD selector, long* number) {
  *number = std::strtol(GetEnteredValue(selector), nullptr, 10);
}

void CMEMORYKEYSTORE::ReadShortString(DWORD selector, char* buffer) {
  ReadString(selector, buffer, kShortKeyStringSize);
}

void CMEMORYKEYSTORE::Leave() {
  Require(GetDepth() > 0, "Leave without Enter");
  Levels.pop_back();
}

long CMEMORYKEYSTORE::Enter() {
  const KEY& key = GetCursorKey();
  if (!key.HasValue && key.Keys.empty()) return 0;
  Levels.push_back({&key, 0});
  return 1;
}

void CMEMORYKEYSTORE::Next() {
  Require(!IsAtEnd(), "Next at the end");
  ++Levels.back().Cursor;
}

const CMEMORYKEYSTORE::KEY& CMEMORYKEYSTORE::GetCursorKey() {
  Require(!IsAtEnd(), "no key under the cursor");
  return Levels.back().Parent->Keys[Levels.back().Cursor];
}

const char* CMEMORYKEYSTORE::GetEnteredValue(DWORD selector) const {
  Require(selector == 0 && GetDepth() > 0, "a value outside a key");
  return Levels.back().Parent->Value.c_str();
}
