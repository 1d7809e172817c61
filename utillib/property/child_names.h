// Which child of a composite takes an entry of the key store, by the entry's name. The children of
// exactly that name take the entries of that name, each the first of them that is still free. When
// no child has exactly that name, the children named exactly like the first whose name matches it
// in any case (lstrcmpiA) take it instead; so keys whose names differ in case from a description's
// are read as they always were, and two children whose names differ in case only keep their own.
//
//   CCHILDNAMES names;             // the children in the order of their ids
//   names.Add("Qty");
//   names.Add("qty");
//   CCHILDPICKER picker(names);    // one for each element that is read
//   picker.Pick("qty", isFree);    // 1, when isFree(1)
//   picker.Pick("QTY", isFree);    // 0: no child is named "QTY", and "Qty" comes first
//
// A lookup takes logarithmic time in the number of children, whatever the names. Names that no
// child has exactly are compared by their case-blind sort keys (LCMapStringA under the user's
// locale), which are made once for each child, on the first such lookup; a match by sort key counts
// only if lstrcmpiA agrees.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/object/share_ptr.h"
#include "corelib/platform/action_ref.h"
#include "utillib/property/property.h"

namespace QzWUtil {

class CCHILDNAMES {
 public:
  // The next child, after those added before.
  void Add(std::string_view name);
  size_t GetCount() const { return Names.size(); }
  // The positions of the children that may take an entry of this name, in order; null when none.
  const std::vector<size_t>* FindGroup(std::string_view name) const;

 private:
  std::map<std::string, std::vector<size_t>, std::less<>> Exact;
  std::vector<std::string> Names;
  // By sort key, the first child of each, for the first SortedCount children.
  mutable std::map<std::string, size_t> BySortKey;
  mutable size_t SortedCount = 0;
};

// Gives the entries of one element to the children, each to the first of its group for which
// `isFree(position)` holds. A child that was not free is not asked again: while an element is read,
// a child that holds data keeps it, and one that has taken an entry stays taken.
class CCHILDPICKER {
 public:
  explicit CCHILDPICKER(const CCHILDNAMES& names) : Names(names) {}

  template <class ISFREE>
  std::optional<size_t> Pick(std::string_view name, const ISFREE& isFree) {
    const std::vector<size_t>* const group = Names.FindGroup(name);
    if (!group) return std::nullopt;
    for (size_t& next = Next[group]; next < group->size(); ++next) {
      if (isFree((*group)[next])) return (*group)[next];
    }
    return std::nullopt;
  }

 private:
  const CCHILDNAMES& Names;
  std::map<const std::vector<size_t>*, size_t> Next;  // in each group, the first one left
};

// The children of a composite description, in the order of their ids, with their names.
struct COMPOSITECHILDREN {
  explicit COMPOSITECHILDREN(CPROPERTYCOMPOSITE* description);

  std::vector<QzCore::CSHAREPTR<CPROPERTY>> Children;
  CCHILDNAMES Names;
};

// While the outermost of these runs `body` on a thread, Find gives the same children for a
// description each time, so that reading many elements of one composite indexes its children once.
// Reading a value runs in one. A description that changes meanwhile keeps the index it had; a child
// that it no longer has is not found in the values. However `body` ends (a return, a C++ exception,
// a structured exception), the indexes are given back and Find makes fresh ones again.
class CCHILDNAMESSCOPE {
 public:
  static void Run(QzCore::CACTIONREF body);

  // Fresh ones outside Run. `description` may be null: no children.
  static std::shared_ptr<const COMPOSITECHILDREN> Find(CPROPERTYCOMPOSITE* description);

 private:
  struct CACHE;
};

}  // namespace QzWUtil
