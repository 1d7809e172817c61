#include "utillib/format/number_layout.h"

#include <utility>

#include "utillib/format/mask_directive.h"
#include "utillib/format/mask_sections.h"

namespace QzWUtil {

namespace {

constexpr size_t kNowhere = NUMBERLAYOUT::kNowhere;

struct SEPARATOR {
  explicit operator bool() const { return Index != kNowhere; }

  char Character = '\0';
  size_t PlacesBefore = 0;
  size_t Index = kNowhere;
  bool Escaped = false;
};

// What a separator is for shows only from those that follow it: the first counts as the decimal
// point until another makes it the group separator.
struct SEPARATORS {
  bool IsRepeat(char c) const { return c == (Group ? Group : Point).Character; }
  bool IsComplete() const { return Group && Point; }

  void Add(const SEPARATOR& separator) {
    if (IsComplete()) return;
    if (IsRepeat(separator.Character)) {
      Group = separator;
      Point = {};
    } else {
      if (!Group) Group = Point;
      Point = separator;
    }
  }

  SEPARATOR Group;
  SEPARATOR Point;
};

// Digit places are numbered from 1; 0 stands for none.
struct PLACES {
  void Add(char place) {
    ++Count;
    if (place == '0') (FirstZero == 0 ? FirstZero : LastZero) = Count;
  }

  size_t Count = 0;
  size_t FirstZero = 0;
  size_t LastZero = 0;  // never the first
};

void FindPlaces(std::string_view section, NUMBERLAYOUT& layout) {
  for (size_t i = 0; i < section.size(); ++i) {
    if (section[i] == kMaskEscape) {
      ++i;
    } else if (IsDigitPlace(section[i])) {
      if (layout.FirstPlaceIndex == kNowhere) layout.FirstPlaceIndex = i;
      layout.LastPlaceIndex = i;
    }
  }
}

// Fills the prefix and the suffix, and collects what stands between them.
void ReadCharacters(std::string_view section, NUMBERLAYOUT& layout, PLACES& places,
                    SEPARATORS& separators) {
  // Of the other characters between two digit places, only the last separates them.
  SEPARATOR pending;
  for (size_t i = 0; i < section.size(); ++i) {
    if (IsDigitPlace(section[i])) {
      if (pending) separators.Add(std::exchange(pending, {}));
      places.Add(section[i]);
      continue;
    }
    const bool escaped = section[i] == kMaskEscape;
    if (escaped && ++i == section.size()) break;

    const char c = section[i];
    const SEPARATOR separator = {c, places.Count, i, escaped};
    if (places.Count == 0) {
      layout.Prefix += c;
    } else if (i < layout.LastPlaceIndex) {
      pending = separator;
      if (IsPointOrComma(c)) separators.Add(std::exchange(pending, {}));
    } else if (IsPointOrComma(c) && layout.Suffix.empty() && !separators.IsComplete() &&
               !separators.IsRepeat(c)) {
      separators.Add(separator);  // a decimal point without decimals, as in #,##0.
    } else {
      layout.Suffix += c;
    }
  }
}

void DeriveCounts(const PLACES& places, SEPARATORS separators, NUMBERLAYOUT& layout) {
  auto& [group, point] = separators;
  layout.PointIndex = point.Index;
  layout.PointEscaped = point.Escaped;
  // A plain blank is a character like any other: "0\ 00" has two decimals.
  if (!group && IsMaskBlank(point.Character) && !point.Escaped) {
    group = std::exchange(point, {});
  }

  const size_t integerPlaces = point ? point.PlacesBefore : places.Count;
  layout.GroupSeparator = group.Character;
  layout.DecimalSeparator = point.Character;
  layout.Decimals = places.Count - integerPlaces;
  if (group) layout.GroupSize = integerPlaces - group.PlacesBefore;
  if (places.FirstZero != 0 && places.FirstZero <= integerPlaces) {
    layout.MandatoryIntegerDigits = integerPlaces - places.FirstZero + 1;
  }
  if (places.LastZero > integerPlaces) layout.MandatoryDecimals = places.LastZero - integerPlaces;
}

}  // namespace

NUMBERLAYOUT ReadNumberLayout(std::string_view section) {
  NUMBERLAYOUT layout;
  if (const size_t mark = FindUnescaped(section, kDirectiveMark); mark != kNowhere) {
    layout.DirectiveIndex = mark + 1;
    section = section.substr(0, mark);
  }

  PLACES places;
  SEPARATORS separators;
  FindPlaces(section, layout);
  ReadCharacters(section, layout, places, separators);
  DeriveCounts(places, separators, layout);
  return layout;
}

}  // namespace QzWUtil
