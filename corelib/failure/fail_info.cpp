#include "corelib/failure/fail_info.h"

#include <comdef.h>

#include <cstring>
#include <ios>
#include <new>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "corelib/platform/exception_runtime.h"

namespace QzCore {
namespace {

[[gnu::init_priority(101)]] CUNWINDTABLES unwindTables;

using OWNEDTEXT = std::unique_ptr<char[]>;

OWNEDTEXT AllocateText(size_t size) { return OWNEDTEXT(new (std::nothrow) char[size]); }

OWNEDTEXT CopyText(const char* text) {
  if (!text) return nullptr;
  const size_t size = std::strlen(text) + 1;
  OWNEDTEXT copy = AllocateText(size);
  if (copy) std::memcpy(copy.get(), text, size);
  return copy;
}

OWNEDTEXT GetSystemMessage(DWORD error) {
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM;
  char* message = nullptr;
  if (!FormatMessageA(kFlags, nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(&message),
                      0, nullptr)) {
    return nullptr;
  }
  OWNEDTEXT copy = CopyText(message);
  LocalFree(message);
  return copy;
}

OWNEDTEXT GetDescription(IErrorInfo* info) {
  BSTR description = nullptr;
  if (!info || FAILED(info->GetDescription(&description))) return nullptr;

  OWNEDTEXT text;
  if (description && *description) {
    const int size = WideCharToMultiByte(CP_ACP, 0, description, -1, nullptr, 0, nullptr, nullptr);
    if (size > 0) text = AllocateText(size);
    if (text) WideCharToMultiByte(CP_ACP, 0, description, -1, text.get(), size, nullptr, nullptr);
  }
  SysFreeString(description);
  return text;
}

OWNEDTEXT GetResultMessage(DWORD result) {
  if (OWNEDTEXT message = GetSystemMessage(result)) {
    const std::string_view view = message.get();
    if (view.ends_with("\r\n")) message[view.size() - 2] = '\0';
    if (message[0] == '\0') message.reset();
    return message;
  }

  constexpr DWORD kFirstDispatchError = 0x80040200;
  constexpr DWORD kLastDispatchError = 0x8004FFFF;
  char text[32];
  if (result >= kFirstDispatchError && result <= kLastDispatchError) {
    wsprintfA(text, "IDispatch error #%d", static_cast<int>(result - kFirstDispatchError));
  } else {
    wsprintfA(text, "Unknown error 0x%0lX", result);
  }
  return CopyText(text);
}

template <class T>
bool Is(const std::exception& exception) {
  return dynamic_cast<const T*>(&exception) != nullptr;
}

short CodeOfException(const std::exception& exception) {
  // Each type stands before its base.
  constexpr struct {
    bool (*Matches)(const std::exception&);
    short Code;
  } kCodes[] = {
      {Is<std::bad_alloc>, kErrorOutOfMemory},
      {Is<std::bad_exception>, 120},
      {Is<std::bad_cast>, 121},
      {Is<std::bad_typeid>, 123},
      {Is<std::ios_base::failure>, 124},
      {Is<std::range_error>, 125},
      {Is<std::overflow_error>, 126},
      {Is<std::underflow_error>, 127},
      {Is<std::runtime_error>, 128},
      {Is<std::length_error>, 129},
      {Is<std::domain_error>, 130},
      {Is<std::out_of_range>, 131},
      {Is<std::invalid_argument>, 132},
      {Is<std::logic_error>, 133},
  };
  constexpr short kAnyOtherException = 134;

  for (const auto& entry : kCodes) {
    if (entry.Matches(exception)) return entry.Code;
  }
  return kAnyOtherException;
}

}  // namespace

FAILINFO::FAILINFO(short code, WORD messageId) noexcept : Code(code), MessageId(messageId) {}

FAILINFO::FAILINFO(WORD code, WORD messageId, WORD kind, WORD param, const char* text) noexcept
    : Code(static_cast<short>(code)),
      MessageId(messageId),
      Kind(kind),
      Param(param),
      Text(CopyText(text)) {}

FAILINFO::FAILINFO(DWORD systemError) noexcept
    : Code(SystemErrorToCode(systemError)), MessageId(Code), SystemError(systemError) {}

FAILINFO::FAILINFO(const FAILINFO& other) noexcept { *this = other; }

FAILINFO::FAILINFO(const _com_error& error) noexcept : FAILINFO(static_cast<DWORD>(error.Error())) {
  Kind = kComError;
  ErrorInfo = error.ErrorInfo();
  Text = GetDescription(ErrorInfo);
  if (!Text) Text = GetResultMessage(SystemError);
}

FAILINFO::FAILINFO(const std::exception& exception) noexcept
    : Code(CodeOfException(exception)), MessageId(Code) {}

FAILINFO::~FAILINFO() {
  if (ErrorInfo) ErrorInfo->Release();
}

FAILINFO& FAILINFO::operator=(const FAILINFO& other) noexcept {
  if (this == &other) return *this;

  Code = other.Code;
  MessageId = other.MessageId;
  SystemError = other.SystemError;
  Kind = other.Kind;
  Param = other.Param;
  Text = CopyText(other.Text.get());
  if (IErrorInfo* previous = std::exchange(ErrorInfo, other.GetErrorInfo())) previous->Release();
  return *this;
}

IErrorInfo* FAILINFO::GetErrorInfo() const noexcept {
  if (ErrorInfo) ErrorInfo->AddRef();
  return ErrorInfo;
}

const char* FAILINFO::GetMessageText() const noexcept {
  if (!Text && SystemError != 0) Text = GetSystemMessage(SystemError);
  return Text.get();
}

}  // namespace QzCore
