// Bank account numbers. The validators return kValid (0) or kInvalid (-1); they check the key and
// the characters, not the length that a country gives to each part. A `key` buffer must hold
// 3 bytes: two digits and a NUL.
#pragma once

#include <string_view>

#include "utillib/validator/checksums.h"

namespace QzWUtil {

// The electronic form: letters of either case and digits, no blanks.
short ValidateIban(std::string_view iban) noexcept;
// The check digits of ISO 13616, whatever stands in their place. "00" for a text of fewer than five
// characters, or with anything but letters and digits in the other places.
void GetIbanKey(std::string_view iban, char* key) noexcept;

// In these two, blanks may pad every part but the account.
// Belgium; the branch is not used.
short ValidateBelgianAccount(std::string_view bank, std::string_view branch,
                             std::string_view account, std::string_view key) noexcept;
// France. The account may hold letters of either case; a key of 0 is never valid.
short ValidateRibKey(std::string_view bank, std::string_view branch, std::string_view account,
                     std::string_view key) noexcept;

// Spain. One key digit covers the bank and the branch, the other the account: ten digits each. More
// are invalid, and GetCccKey takes the last ten.
short ValidateCcc(std::string_view bank, std::string_view branch, std::string_view account,
                  std::string_view key) noexcept;
void GetCccKey(std::string_view bank, std::string_view branch, std::string_view account,
               char* key) noexcept;

// Portugal. The key covers the first 19 digits of the three parts together.
short ValidateNib(std::string_view bank, std::string_view branch, std::string_view account,
                  std::string_view key) noexcept;
void GetNibKey(std::string_view bank, std::string_view branch, std::string_view account,
               char* key) noexcept;

}  // namespace QzWUtil
