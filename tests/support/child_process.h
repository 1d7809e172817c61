#pragma once

#include <string>

#include "corelib/platform/windows.h"
#include "tests/support/testing.h"

// Starts the program at `path` with `commandLine` (its first word is the program's name), waits a
// minute at most for it to end, and returns its exit code. With `shareStreams`, it writes to this
// program's standard streams.
inline DWORD RunProgram(const char* path, std::string commandLine, bool shareStreams = false) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (shareStreams) {
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  }
  PROCESS_INFORMATION process;
  REQUIRE(CreateProcessA(path, commandLine.data(), nullptr, nullptr, shareStreams, 0, nullptr,
                         nullptr, &startup, &process));
  if (WaitForSingleObject(process.hProcess, 60'000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, WAIT_TIMEOUT);
  }
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exitCode;
}
