// Company and tax numbers. The validators return kValid (0) or kInvalid (-1).
#pragma once

#include <string_view>

#include "utillib/validator/checksums.h"

namespace QzWUtil {

// The Luhn check of a French SIREN (9 digits) or SIRET (14). What follows the 14th character is
// ignored.
short ValidateSiret(std::string_view number) noexcept;

// Ten digits, after any prefix without digits ("BE "). The empty text is valid: not everybody has
// such a number.
short ValidateBelgianVat(std::string_view number) noexcept;

// A NIF, NIE or CIF of nine characters, in either case. The empty text is valid; the well-known
// placeholders, such as "00000000T", are not.
short ValidateSpanishNif(std::string_view number) noexcept;

// The letter for the number that the leading digits form.
char GetNifLetter(std::string_view number) noexcept;

// The control digit, or the control letter, for the first seven digits.
char GetCifControl(std::string_view digits, bool letterForm) noexcept;

}  // namespace QzWUtil
