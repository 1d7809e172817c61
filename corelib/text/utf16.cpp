/*
 * Converts by calling Windows twice, first with no buffer to learn the length, then to fill a
 * string of that size.
 */
#include "corelib/text/utf16.h"

namespace QzCore {

std::wstring ToUtf16(std::string_view text, UINT codePage) {
  const auto widen = [&](wchar_t* buffer, int size) {
    return MultiByteToWideChar(codePage, 0, text.data(), text.size(), buffer, size);
  };
  // The count includes no terminator, as the text's length is passed; for an empty text it is 0.
  std::wstring wide(widen(nullptr, 0), L'\0');
  widen(wide.data(), wide.size());
  return wide;
}

std::string FromUtf16(std::wstring_view text, UINT codePage) {
  const auto narrow = [&](char* buffer, int size) {
    return WideCharToMultiByte(codePage, 0, text.data(), text.size(), buffer, size, nullptr,
                               nullptr);
  };
  std::string narrowed(narrow(nullptr, 0), '\0');
  narrow(narrowed.data(), narrowed.size());
  return narrowed;
}

}  // namespace QzCore
