#include "utillib/validator/bank_accounts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "corelib/text/characters.h"
#include "corelib/text/doubles.h"
#include "utillib/validator/text_classes.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

using PARTS = std::initializer_list<std::string_view>;

constexpr int kModulus = 97;
constexpr size_t kKeyLength = 2;
// The country code and the key.
constexpr size_t kIbanHeadLength = 4;

// The digit that each letter of a French account number stands for, from A to Z.
constexpr std::string_view kRibLetterDigits = "12345678912345678923456789";
// Last digit first.
constexpr std::array kCccWeights = {6, 3, 7, 9, 10, 5, 8, 4, 2, 1};
constexpr std::array kNibWeights = {73, 17, 89, 38, 62, 45, 53, 15, 50, 5,
                                    49, 34, 81, 76, 27, 90, 9,  30, 3};

void WriteKey(int value, char* key) {
  key[0] = DigitCharacter(value / 10);
  key[1] = DigitCharacter(value % 10);
  key[kKeyLength] = '\0';
}

bool IsKey(std::string_view key, int value) {
  char expected[kKeyLength + 1];
  WriteKey(value, expected);
  return key == expected;
}

bool AreAllDigits(PARTS parts) { return std::ranges::all_of(parts, IsAllDigits); }

std::string_view Unpadded(std::string_view part) {
  while (part.starts_with(' ')) part.remove_prefix(1);
  while (part.ends_with(' ')) part.remove_suffix(1);
  return part;
}

// The remainder once a number has been moved left by `scale` and `addend` added to it.
int Extend(int remainder, long long scale, int addend) {
  return static_cast<int>((remainder * scale + addend) % kModulus);
}

int LetterIndex(char letter) { return ToUpperAscii(letter) - 'A'; }

int IbanKey(std::string_view iban) {
  if (iban.size() <= kIbanHeadLength) return 0;
  int remainder = 0;
  for (const std::string_view part : PARTS{iban.substr(kIbanHeadLength), iban.substr(0, 2), "00"}) {
    if (!IsAllAlphanumeric(part)) return 0;
    for (const char c : part) {
      remainder = IsDigit(c) ? Extend(remainder, 10, DigitValue(c))
                             : Extend(remainder, 100, 10 + LetterIndex(c));
    }
  }
  return kModulus + 1 - remainder;
}

int RibAccountRemainder(std::string_view account) {
  int remainder = 0;
  for (const char c : account) {
    remainder =
        Extend(remainder, 10, DigitValue(IsDigit(c) ? c : kRibLetterDigits[LetterIndex(c)]));
  }
  return remainder;
}

int CccDigit(PARTS lastPartFirst) {
  int sum = 0;
  auto weight = kCccWeights.begin();
  for (const std::string_view part : lastPartFirst) {
    for (auto c = part.rbegin(); c != part.rend() && weight != kCccWeights.end(); ++c) {
      sum += CharacterValue(*c) * *weight++;
    }
  }
  const int remainder = sum % 11;
  return remainder < 2 ? remainder : 11 - remainder;
}

int CccKey(std::string_view bank, std::string_view branch, std::string_view account) {
  return 10 * CccDigit({branch, bank}) + CccDigit({account});
}

int NibKey(PARTS parts) {
  int sum = 0;
  size_t place = 0;
  for (const std::string_view part : parts) {
    for (const char c : part.substr(0, kNibWeights.size() - place)) {
      sum += CharacterValue(c) * kNibWeights[place++];
    }
  }
  return kModulus + 1 - sum % kModulus;
}

}  // namespace

short ValidateIban(std::string_view iban) noexcept {
  return Verdict(iban.size() >= kIbanHeadLength && IsAllAlphanumeric(iban) &&
                 IsKey(iban.substr(2, kKeyLength), IbanKey(iban)));
}

void GetIbanKey(std::string_view iban, char* key) noexcept { WriteKey(IbanKey(iban), key); }

short ValidateBelgianAccount(std::string_view bank, std::string_view /*branch*/,
                             std::string_view account, std::string_view key) noexcept {
  bank = Unpadded(bank);
  if (!AreAllDigits({bank, account, Unpadded(key)})) return kInvalid;
  const int remainder =
      Extend(RemainderOf(bank, kModulus), 10'000'000, RemainderOf(account, kModulus));
  return Verdict(ParseDoubleInvariant(key) == (remainder == 0 ? kModulus : remainder));
}

short ValidateRibKey(std::string_view bank, std::string_view branch, std::string_view account,
                     std::string_view key) noexcept {
  for (std::string_view* part : {&bank, &branch, &key}) *part = Unpadded(*part);
  if (!AreAllDigits({bank, branch, key}) || !IsAllAlphanumeric(account)) return kInvalid;
  if (key.find_first_not_of('0') == key.npos) return kInvalid;

  int remainder = RemainderOf(bank, kModulus);
  remainder = Extend(remainder, 100'000, RemainderOf(branch, kModulus));
  remainder = Extend(remainder, 100'000'000'000, RibAccountRemainder(account));
  return Verdict(Extend(remainder, 100, RemainderOf(key, kModulus)) == 0);
}

short ValidateCcc(std::string_view bank, std::string_view branch, std::string_view account,
                  std::string_view key) noexcept {
  if (std::max(bank.size() + branch.size(), account.size()) > kCccWeights.size()) return kInvalid;
  return Verdict(AreAllDigits({bank, branch, account}) &&
                 IsKey(key, CccKey(bank, branch, account)));
}

void GetCccKey(std::string_view bank, std::string_view branch, std::string_view account,
               char* key) noexcept {
  WriteKey(CccKey(bank, branch, account), key);
}

short ValidateNib(std::string_view bank, std::string_view branch, std::string_view account,
                  std::string_view key) noexcept {
  const PARTS parts = {bank, branch, account};
  return Verdict(AreAllDigits(parts) && IsKey(key, NibKey(parts)));
}

void GetNibKey(std::string_view bank, std::string_view branch, std::string_view account,
               char* key) noexcept {
  WriteKey(NibKey({bank, branch, account}), key);
}

}  // namespace QzWUtil
