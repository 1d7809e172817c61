// The moves of a key reader that reading values and describing them have in common. They use the
// keywords as they stand.
#pragma once

#include <new>
#include <string>

#include "corelib/failure/raise.h"
#include "corelib/keys/key_store.h"
#include "utillib/property/property_value.h"

namespace QzWUtil {

inline bool IsAtKey(QzCore::CKEYREADER* reader, const std::string& keyword) {
  return !reader->IsAtEnd() && reader->GetCurrentKey() == keyword;
}

// Any key but a name entry counts as a value's element key or list.
inline bool IsAtElements(QzCore::CKEYREADER* reader) {
  return !reader->IsAtEnd() && reader->GetCurrentKey() != CPROPERTYVALUE::KEYWORDNAME;
}

// Each moves past the key under the cursor if it is of that kind.
inline void SkipNameEntry(QzCore::CKEYREADER* reader) {
  if (IsAtKey(reader, CPROPERTYVALUE::KEYWORDNAME)) reader->Next();
}
inline void SkipElements(QzCore::CKEYREADER* reader) {
  if (IsAtElements(reader)) reader->Next();
}

// Moves past the entries of one value: at least one key, unless the reader is at the end.
inline void SkipEntries(QzCore::CKEYREADER* reader) {
  SkipNameEntry(reader);
  SkipElements(reader);
}

// Of the current level, which is then rewound.
inline long CountKeys(QzCore::CKEYREADER* reader) {
  long count = 0;
  for (; !reader->IsAtEnd(); reader->Next()) ++count;
  reader->Rewind();
  return count;
}

// Runs `read` inside the key under the cursor, if that key has any content, and returns whether
// it did. The key is left again also when `read` fails.
template <class READ>
bool InsideKey(QzCore::CKEYREADER* reader, const READ& read) {
  if (!reader->Enter()) return false;
  try {
    read();
  } catch (...) {
    reader->Leave();
    throw;
  }
  reader->Leave();
  return true;
}

// Runs `work`, and raises kErrorOutOfMemory in place of the std::bad_alloc that it may throw.
template <class WORK>
decltype(auto) RaisingOutOfMemory(const WORK& work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    QzCore::Raise(QzCore::kErrorOutOfMemory);
  }
}

}  // namespace QzWUtil
