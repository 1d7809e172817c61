/*
 * Checks what a FAILINFO holds after each way of raising it, and who owns its text and its COM
 * error information. Most cases throw inside Guard, which returns the record for inspection. The
 * COM cases also build records straight from a _com_error and count references to prove that none
 * is lost.
 */
#include "corelib/failure/fail_info.h"

#include <comdef.h>

#include "corelib/failure/guard.h"
#include "corelib/failure/raise.h"
#include "tests/support/testing.h"

using namespace QzCore;

namespace {

// Release returns the count that is left, so the pair reads it without changing it.
ULONG CountReferences(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

}  // namespace

TEST_CASE("each raise function throws its record, and only on its condition") {
  const struct {
    void (*quiet)();
    void (*raising)();
    short code;
    WORD messageId;
    DWORD systemError;
  } cases[] = {
      {[] { RaiseError(0); }, [] { RaiseError(-121); }, -121, 65415, 0},
      {[] { RaiseErrorMsg(0, 7); }, [] { RaiseErrorMsg(3, 7); }, 3, 7, 0},
      {[] { RaiseUnlessZeroOrOne(1); }, [] { RaiseUnlessZeroOrOne(2); }, 2, 2, 0},
      {[] { RaiseIfZero(9); }, [] { RaiseIfZero(0); }, 1, 0, 0},
      {[] { RaiseIfNonZero(0); }, [] { RaiseIfNonZero(9); }, 1, 0, 0},
      {[] { RaiseIfNull(""); }, [] { RaiseIfNull(nullptr); }, -100, 65436, 0},
      {[] { RaiseLastError(1); }, [] { SetLastError(2), RaiseLastError(0); }, -3002, 62534, 0},
      {[] { RaiseSystemError(0x10000); }, [] { RaiseSystemError(5); }, -3005, 62531, 5},
      {[] { RaiseSystemError(0); }, [] { RaiseSystemError(0x7FFF); }, 29769, 29769, 0x7FFF},
      {[] { RaiseWithText(0, "a"); }, [] { RaiseWithText(8, nullptr); }, 8, 8, 0},
  };
  for (const auto& c : cases) {
    CAPTURE(&c - cases);
    CHECK_NOTHROW(c.quiet());
    const FAILINFO failure = Guard(c.raising);
    CHECK(failure.GetCode() == c.code);
    CHECK(failure.GetMessageId() == c.messageId);
    CHECK(failure.GetSystemError() == c.systemError);
  }
}

TEST_CASE("a record owns its text through copies and assignments") {
  FAILINFO kept;
  CHECK(kept.GetMessageText() == nullptr);
  // The string dies before Guard returns, so the checks below pass only if the record has its own
  // copy.
  kept =
      Guard([] { RaiseWithTextParam(40, 2, std::string("a text too long to be inline").c_str()); });
  // Assigning a record to itself must not lose the text.
  kept = *&kept;
  CHECK(kept.GetKind() == 2);
  CHECK(kept.GetParam() == 2);
  CHECK(std::string(FAILINFO(kept).GetMessageText()) == "a text too long to be inline");
  CHECK(Guard([] { RaiseWithText(40, "a"); }).GetKind() == 3);
}

TEST_CASE("the system's message is fetched once and kept") {
  const FAILINFO failure(DWORD{ERROR_ACCESS_DENIED});
  const char* text = failure.GetMessageText();
  REQUIRE(text);
  CHECK(std::string(text).ends_with("\r\n"));
  // The cast makes this compare addresses, so an equal text in a second buffer would not pass.
  CHECK(static_cast<const void*>(failure.GetMessageText()) == text);

  const std::string fromCom = FAILINFO(_com_error(ERROR_ACCESS_DENIED)).GetMessageText();
  CHECK(fromCom + "\r\n" == text);
}

TEST_CASE("a COM error without a description or a system message is named by its number") {
  const auto text = [](HRESULT result) {
    return std::string(FAILINFO(_com_error(result)).GetMessageText());
  };
  // The number is the distance from 0x80040200: 0xF201 - 0x0200 = 0xF001, or 61441.
  CHECK(text(0x8004F201) == "IDispatch error #61441");
  CHECK(text(0xA0051234) == "Unknown error 0xA0051234");
}

TEST_CASE("a COM error's information is shared, and every reference given back") {
  ICreateErrorInfo* creator = nullptr;
  IErrorInfo* info = nullptr;
  REQUIRE(CreateErrorInfo(&creator) == S_OK);
  wchar_t description[] = L"Clé refusée";
  creator->SetDescription(description);
  REQUIRE(creator->QueryInterface(IID_PPV_ARGS(&info)) == S_OK);
  creator->Release();
  {
    FAILINFO failure = Guard([&] { throw _com_error(E_FAIL, info, true); });
    CHECK(failure.IsComError());
    CHECK(failure.GetSystemError() == static_cast<DWORD>(E_FAIL));
    CHECK(std::string(failure.GetMessageText()) == "Clé refusée");
    const FAILINFO copy = failure;
    // One reference each for info, failure and copy; the thrown _com_error has already given back
    // its own.
    CHECK(CountReferences(info) == 3);
    failure = FAILINFO();
    CHECK(copy.GetErrorInfo() == info);
    // GetErrorInfo added a reference for its caller, which made three again; this gives it back
    // and leaves those of info and copy.
    CHECK(info->Release() == 2);
  }
  CHECK(info->Release() == 0);
}
