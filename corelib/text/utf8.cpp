#include "corelib/text/utf8.h"

#include "corelib/platform/windows.h"

namespace QzCore {

namespace {

std::string Recode(const char* source, int length, UINT fromCodePage, UINT toCodePage) {
  const auto widen = [&](wchar_t* buffer, int size) {
    return MultiByteToWideChar(fromCodePage, 0, source, length, buffer, size);
  };
  const int wideLength = widen(nullptr, 0);
  std::wstring wide(wideLength, L'\0');
  widen(wide.data(), wideLength);

  const auto narrow = [&](char* buffer, int size) {
    return WideCharToMultiByte(toCodePage, 0, wide.data(), wideLength, buffer, size, nullptr,
                               nullptr);
  };
  const int recodedLength = narrow(nullptr, 0);
  std::string recoded(recodedLength, '\0');
  narrow(recoded.data(), recodedLength);
  return recoded;
}

}  // namespace

const char* Utf8ToAnsi(std::string& text, const char* begin, const char* end) {
  if (begin < end) text += Recode(begin, end - begin, CP_UTF8, CP_ACP);
  return end;
}

const char* AnsiToUtf8(std::string& text, const char* ansi, short length) {
  if (length <= 0) return ansi;
  text += Recode(ansi, length, CP_ACP, CP_UTF8);
  return ansi + length;
}

}  // namespace QzCore
