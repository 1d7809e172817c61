#include "corelib/text/strings.h"
#include "utillib/format/barcode.h"
#include "utillib/format/gs1_numbers.h"
#include "utillib/format/mask_directive.h"
#include "utillib/format/mask_writers.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// The first character of each parameter of a barcode group, up to the first that is empty.
std::string ReadFontCharacters(std::string_view parameters) {
  std::string characters;
  while (!parameters.empty() && parameters.front() != ',') {
    characters += Take(parameters, parameters.find(',')).front();
    Take(parameters, 1);
  }
  return characters;
}

// The barcode of the EAN that `input` begins with, which is then removed from it; what follows is
// left for the rest of the mask, digits too. Empty when there is none, or when the group lacks a
// parameter.
std::string TakeBarcode(std::string_view parameters, std::string_view& input) {
  enum { kLeftGuard, kSetA, kSetB, kCentreGuard, kRightSet, kRightGuard, kLeadingDigit };
  // Without the optional last parameter, the string's NUL stands in its place.
  const std::string font = ReadFontCharacters(parameters);
  if (font.size() <= kRightGuard) return {};

  char barcode[kMaxEncodedEan13Length];
  size_t length = 0;
  if (IsValidEan13(input.substr(0, kEan13Length))) {
    length =
        EncodeEan13(font[kLeftGuard], font[kSetA], font[kSetB], font[kCentreGuard], font[kRightSet],
                    font[kRightGuard], font[kLeadingDigit], Take(input, kEan13Length), barcode);
  } else if (IsValidEan8(input.substr(0, kEan8Length))) {
    length = EncodeEan8(font[kLeftGuard], font[kSetA], font[kCentreGuard], font[kRightSet],
                        font[kRightGuard], Take(input, kEan8Length), barcode);
  }
  return std::string(barcode, length);
}

std::string ApplyDirective(std::string_view directive, std::string text, size_t maxLength) {
  const DIRECTIVEKIND kind = ParseDirectiveKind(std::string(directive).c_str());
  // What the directive leaves as it is, the caller cuts like any text.
  if (!IsBarcodeText(kind, text)) return text;
  const std::string barcode = EncodeBarcode(kind, text);
  return barcode.size() <= maxLength ? barcode : "";
}

}  // namespace

std::string WriteText(std::string_view section, std::string_view input, size_t maxLength) {
  std::string text;
  while (!section.empty()) {
    switch (const char c = Take(section, 1).front()) {
      case '!': Take(input, 1); break;
      case '&': text += Take(input, 1); break;
      case '@': text += Take(input, input.size()); break;
      case kMaskEscape: text += Take(section, 1); break;
      case kDirectiveMark: return ApplyDirective(section, text, maxLength);
      case '[':
        if (const size_t end = section.find(']'); end != std::string_view::npos) {
          const std::string barcode = TakeBarcode(Take(section, end + 1).substr(0, end), input);
          text += barcode;
          if (!barcode.empty() && text.size() > maxLength) return {};
        }
        break;
      default: text += c;
    }
  }
  return text;
}

}  // namespace QzWUtil
