#include "utillib/validator/tax_numbers.h"

#include <algorithm>

#include "corelib/text/characters.h"
#include "utillib/validator/text_classes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr size_t kSirenLength = 9;
constexpr size_t kSiretLength = 14;
constexpr size_t kBelgianVatLength = 10;
constexpr size_t kNifLength = 9;
constexpr size_t kCifDigits = 7;

constexpr std::string_view kNifLetters = "TRWAGMYFPDXBNJZSQVHLCKE";
constexpr std::string_view kCifLetters = "JABCDEFGHI";
constexpr std::string_view kPlaceholderNifs[] = {"00000000T", "00000001R", "99999999R",
                                                 "X0000000T"};

bool IsOneOf(char c, std::string_view set) { return set.find(c) != set.npos; }

// The first letter of an NIE stands for a digit of its number.
char GetNieLetter(char first, std::string_view digits) {
  char number[1 + kCifDigits] = {first == 'Y' ? '1' : first == 'Z' ? '2' : '0'};
  digits.copy(number + 1, kCifDigits);
  return GetNifLetter({number, sizeof number});
}

bool HasRightControl(std::string_view nif) {
  const char first = nif.front();
  const char control = nif.back();
  const std::string_view digits = nif.substr(1, kCifDigits);
  if (!IsAllDigits(digits)) return false;
  if (IsDigit(first)) return control == GetNifLetter(nif);
  if (IsOneOf(first, "ABCDEFGHJUV")) return control == GetCifControl(digits, false);
  if (IsOneOf(first, "NWPQRS")) return control == GetCifControl(digits, true);
  return IsOneOf(first, "KLMXYZ") && control == GetNieLetter(first, digits);
}

}  // namespace

short ValidateSiret(std::string_view number) noexcept {
  if (number.size() != kSirenLength && number.size() < kSiretLength) return kInvalid;
  const std::string_view digits = number.substr(0, kSiretLength);
  return Verdict(IsAllDigits(digits) &&
                 DigitValue(digits.back()) == LuhnCheckDigit(digits.substr(0, digits.size() - 1)));
}

short ValidateBelgianVat(std::string_view number) noexcept {
  if (number.empty()) return kValid;
  const std::string_view digits(std::ranges::find_if(number, IsDigit), number.end());
  if (digits.size() != kBelgianVatLength || !IsAllDigits(digits)) return kInvalid;
  return Verdict(RemainderOf(digits.substr(8), 100) == 97 - RemainderOf(digits.substr(0, 8), 97));
}

short ValidateSpanishNif(std::string_view number) noexcept {
  if (number.empty()) return kValid;
  if (number.size() != kNifLength) return kInvalid;
  char capitals[kNifLength];
  std::ranges::transform(number, capitals, ToUpperAscii);
  const std::string_view nif(capitals, kNifLength);
  return Verdict(HasRightControl(nif) && std::ranges::count(kPlaceholderNifs, nif) == 0);
}

char GetNifLetter(std::string_view number) noexcept {
  return kNifLetters[RemainderOf(number, kNifLetters.size())];
}

char GetCifControl(std::string_view digits, bool letterForm) noexcept {
  const int control = LuhnCheckDigit(digits.substr(0, kCifDigits));
  return letterForm ? kCifLetters[control] : DigitCharacter(control);
}

}  // namespace QzWUtil
