// Thin fronts of the Win32 file calls. Each returns 0 or the Win32 error, and raises nothing.
#pragma once

#include "corelib/platform/windows.h"

enum FILEMODE : short { kFileUpdateShared = 0, kFileUpdateExclusive = 1, kFileReadExclusive = 2 };

// Opens a file that exists. After a failure `*file` is INVALID_HANDLE_VALUE.
DWORD FileOpen(const char* path, HANDLE* file, FILEMODE mode);
// `done`, which may be null, receives the number of bytes; fewer than `count` is not an error.
DWORD FileRead(HANDLE file, void* buffer, DWORD count, DWORD* done);
DWORD FileWrite(HANDLE file, const void* buffer, DWORD count, DWORD* done);
// `method` is FILE_BEGIN, FILE_CURRENT or FILE_END.
DWORD FileSeek(HANDLE file, short method, long distance);
DWORD FileClose(HANDLE file);

// Owns the handle of an open file, or nothing.
class CFILE {
 public:
  CFILE() = default;
  CFILE(const CFILE&) = delete;
  CFILE& operator=(const CFILE&) = delete;
  ~CFILE() { Close(); }

  bool Open(const char* path, FILEMODE mode);
  void Close();
  HANDLE Get() const { return Handle; }

 private:
  HANDLE Handle = INVALID_HANDLE_VALUE;
};
