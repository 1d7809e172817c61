/*
 * Finds the entity name of a character, in a switch for the markup characters and in a table for
 * the upper part of Latin-1, then puts it between "&" and ";". An empty name means that the
 * character is written as it is.
 */
#include "utillib/convert/html_entity.h"

#include <iterator>
#include <string>

#include "corelib/text/bounded_copy.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

constexpr BYTE kFirstLatin1 = 0xA1;
// The place in the table is the character minus 0xA1, so a character without a name keeps an empty
// entry: 0xE9 is entry 72, "eacute".
constexpr const char* kLatin1Names[] = {
    "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",
    "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",
    "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",
    "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute",
    "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "",       "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave",
    "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",    "ntilde",
    "ograve", "oacute", "ocirc",  "otilde", "ouml",   "",       "oslash", "ugrave", "uacute",
    "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};
// 161 + 95 = 256, so 0xFF has the last entry and the lookup needs no upper bound.
static_assert(kFirstLatin1 + std::size(kLatin1Names) == 256);

// Empty for a character that stands for itself.
const char* EntityName(BYTE character) {
  switch (character) {
    case '"': return "quot";
    case '&': return "amp";
    case '<': return "lt";
    case '>': return "gt";
    default: return character >= kFirstLatin1 ? kLatin1Names[character - kFirstLatin1] : "";
  }
}

}  // namespace

char* GetHtmlEntity(BYTE character, char* output) {
  const std::string name = EntityName(character);
  // The longest names have six letters, which makes 8 characters with "&" and ";".
  CopyBounded(output, kMaxHtmlEntity,
              name.empty() ? std::string(1, static_cast<char>(character)) : '&' + name + ';');
  return output;
}

}  // namespace QzWUtil
