// What the prefix of an EAN-13 says about its other digits, which are counted from 0. A `code` of
// fewer than 13 digits is first right-aligned in zeros. A `code` that is changed, and every
// `output`, must hold 14 bytes. None of these throws: they work on texts of at most 13
// characters, which the runtime's std::string keeps within itself (up to 15) and never allocates.
#pragma once

#include <string_view>

namespace QzWUtil {

enum EANPREFIXCLASS : short {
  // Prefixes; the digits of the part that names the item.
  kEanOther = 0,             // no part
  kEanBook = 1,              // 978; 3 to 11
  kEanSerial = 2,            // 977; 3 to 9
  kEanPress = 3,             // 378, 379; 3 to 6
  kEanPrefix3000 = 4,        // 3000; 4 to 11
  kEanInStoreDecimal = 5,    // 02, 22, 24, 26; 2 to 6
  kEanInStoreDecimal28 = 6,  // 28; 2 to 6
  kEanInStoreWhole = 7,      // 21, 23, 27, 29; 2 to 6
  kEanInStoreWhole25 = 8,    // 25; 2 to 6
  kEanInStoreFree = 9,       // 20; 2 to 6, or 2 to 11 when it carries no number
};

EANPREFIXCLASS GetEanPrefixClass(std::string_view code);

// The class of the beginning of a code, as a user types it. An in-store code must begin with '2',
// and is right-aligned in seven zeros: "212345" has the prefix 02.
EANPREFIXCLASS GetEanTextPrefixClass(std::string_view text);

// The whole code for such a beginning: its prefix and part, zeros, and the check digit. Empty for
// kEanOther.
void BuildEan13FromText(std::string_view text, char* output);

// `carriesNumber` matters to kEanInStoreFree only.
void GetEanPart(std::string_view code, bool carriesNumber, char* output);
// The prefix and the part; for a kEanInStoreFree code that carries no number, the part alone.
void GetEanLeadingPart(std::string_view code, bool carriesNumber, char* output);
// Stores the part as PadLeftWithZeros aligns it (five digits for kEanInStoreFree), and renews the
// check digit.
void SetEanPart(char* code, std::string_view part);

// The unit of the price or weight in digits 7 to 11.
enum class EANUNIT {
  kWhole,   // for the two kEanInStoreWhole classes
  kTenths,  // this and the next: for kEanPress and the other in-store classes
  kHundredths,
};

// 0 when the code's class has no number in that unit.
double GetEanEmbeddedNumber(std::string_view code, EANUNIT unit);

// Stores the magnitude of a finite value, when the class has a number in that unit, and renews the
// check digit in any case. A fraction of the unit is dropped. There is room for five digits only,
// and a longer number keeps its first five: 1234.56 in hundredths reads back as 123.45.
void SetEanEmbeddedNumber(char* code, EANUNIT unit, double value);

}  // namespace QzWUtil
