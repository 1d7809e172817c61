#pragma once

namespace QzWUtil {

// What the directive that ends a mask section, after a '/', asks for.
enum DIRECTIVEKIND : short {
  kDirectiveNone = 0,
  kDirectiveNumberInWords = 1,  // LV
  kDirectiveAmountInWords = 2,  // LM
  kDirectiveCode39 = 3,         // C39
  kDirectiveEan8 = 4,           // EAN8
  kDirectiveEan13 = 5,          // EAN13
  kDirectiveGs1128 = 6,         // EAN128
};

}  // namespace QzWUtil
