#include "setupmodule/records/file.h"

#include <utility>

namespace {

DWORD ErrorUnless(bool succeeded) {
  if (succeeded) return 0;
  // A filter or a hook can fail a call without saying why. That must not read as a success.
  const DWORD error = GetLastError();
  return error != 0 ? error : ERROR_GEN_FAILURE;
}

}  // namespace

DWORD FileOpen(const char* path, HANDLE* file, FILEMODE mode) {
  const DWORD access = mode == kFileReadExclusive ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const DWORD sharing = mode == kFileUpdateShared ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
  *file = CreateFileA(path, access, sharing, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
  return ErrorUnless(*file != INVALID_HANDLE_VALUE);
}

DWORD FileRead(HANDLE file, void* buffer, DWORD count, DWORD* done) {
  DWORD unwanted;
  return ErrorUnless(ReadFile(file, buffer, count, done ? done : &unwanted, nullptr));
}

DWORD FileWrite(HANDLE file, const void* buffer, DWORD count, DWORD* done) {
  DWORD unwanted;
  return ErrorUnless(WriteFile(file, buffer, count, done ? done : &unwanted, nullptr));
}

DWORD FileSeek(HANDLE file, short method, long distance) {
  return ErrorUnless(SetFilePointer(file, distance, nullptr, method) != INVALID_SET_FILE_POINTER);
}

DWORD FileClose(HANDLE file) { return ErrorUnless(CloseHandle(file)); }

bool CFILE::Open(const char* path, FILEMODE mode) {
  Close();
  return FileOpen(path, &Handle, mode) == 0;
}

void CFILE::Close() {
  if (Handle != INVALID_HANDLE_VALUE) FileClose(std::exchange(Handle, INVALID_HANDLE_VALUE));
}
