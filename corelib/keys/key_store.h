// What the libraries ask of a key store, which the host provides: a tree of keys, each named by a
// keyword and holding either a value or further keys. Keys with the same keyword may follow one
// another, and keep their order. The libraries always pass 0 for `selector`.
#pragma once

#include <string>

#include "corelib/platform/windows.h"
#include "corelib/time/date.h"
#include "corelib/value/value.h"

namespace QzCore {

// A flag. When it is true, the property values that are marked to be skipped on save are left out.
inline constexpr DWORD kKeyOptionSkipFlagged = 1000;

// The size of the buffer of CKEYREADER::ReadShortString.
inline constexpr size_t kShortKeyStringSize = 256;

class CKEYWRITER {
 public:
  virtual ~CKEYWRITER() = default;

  // Each stores the value of the open key.
  virtual void WriteDate(DWORD selector, const CDATE* date) = 0;
  virtual void WriteDouble(DWORD selector, double number) = 0;
  virtual void WriteLong(DWORD selector, long number) = 0;
  virtual void WriteString(DWORD selector, const char* text) = 0;

  // Opens a new key inside the open one, or at the top when none is open.
  virtual void BeginKey(const char* keyword) = 0;
  virtual void EndKey() = 0;

  // The null value for an option that is not set.
  virtual CVALUE GetOption(DWORD optionId) = 0;
};

// Has a current level, which is a list of sibling keys, and a cursor on one of them.
class CKEYREADER {
 public:
  virtual ~CKEYREADER() = default;

  // Each reads the value of the entered key. A text is cut to fit the buffer with its NUL.
  virtual void ReadString(DWORD selector, char* buffer, DWORD bufferSize) = 0;
  virtual void ReadDate(DWORD selector, CDATE* date) = 0;
  virtual void ReadDouble(DWORD selector, double* number) = 0;
  virtual void ReadLong(DWORD selector, long* number) = 0;
  virtual void ReadShortString(DWORD selector, char* buffer) = 0;

  // Undoes the last Enter: the cursor is back on the key that was entered.
  virtual void Leave() = 0;
  // Makes the content of the key under the cursor the current level, with the cursor on its first
  // key. Returns 0, and changes nothing, when the key has no content.
  virtual long Enter() = 0;
  virtual void Rewind() = 0;
  virtual void Next() = 0;
  // The cursor is past the last key of the level.
  virtual bool IsAtEnd() = 0;
  // The keyword of the key under the cursor.
  virtual const std::string& GetCurrentKey() = 0;
};

}  // namespace QzCore
