#pragma once

#include <exception>
#include <memory>

#include "corelib/failure/error_codes.h"
#include "corelib/platform/windows.h"

class _com_error;
struct IErrorInfo;

namespace QzCore {

// The one type that the libraries throw: thrown by value (see raise.h), caught by reference (see
// guard.h). No operation of it throws. When memory is too short to copy a text, the record goes
// without it.
class FAILINFO {
 public:
  enum KIND : WORD { kPlain = 0, kComError = 1, kTextWithParam = 2, kFormattedText = 3 };

  // Nothing has failed.
  FAILINFO() noexcept = default;
  FAILINFO(short code, WORD messageId) noexcept;
  // Copies `text`, which may be null.
  FAILINFO(WORD code, WORD messageId, WORD kind, WORD param, const char* text) noexcept;
  // From a Win32 error, structured-exception code or HRESULT; see SystemErrorToCode.
  explicit FAILINFO(DWORD systemError) noexcept;
  FAILINFO(const FAILINFO& other) noexcept;
  // Shares the error's information. The text is its description in the ANSI code page or, without
  // one, the system's message for the HRESULT.
  explicit FAILINFO(const _com_error& error) noexcept;
  // The code tells the exception's type: -100 for std::bad_alloc, 120 to 134 for the others.
  explicit FAILINFO(const std::exception& exception) noexcept;
  virtual ~FAILINFO();

  FAILINFO& operator=(const FAILINFO& other) noexcept;

  short GetCode() const noexcept { return Code; }
  bool Failed() const noexcept { return Code != 0; }
  // The id of the string-table text for the user; the code, unless the raiser gave another.
  WORD GetMessageId() const noexcept { return MessageId; }
  DWORD GetSystemError() const noexcept { return SystemError; }
  WORD GetKind() const noexcept { return Kind; }
  WORD GetParam() const noexcept { return Param; }
  bool IsComError() const noexcept { return Kind == kComError; }

  // The COM error information with a reference for the caller to release, or null.
  IErrorInfo* GetErrorInfo() const noexcept;

  // The record's text; without one, the system's message for the system error, line break
  // included, which the record then keeps; otherwise null.
  const char* GetMessageText() const noexcept;

 private:
  short Code = 0;
  WORD MessageId = 0;
  DWORD SystemError = 0;
  IErrorInfo* ErrorInfo = nullptr;
  WORD Kind = kPlain;
  WORD Param = 0;
  mutable std::unique_ptr<char[]> Text;
};

}  // namespace QzCore
