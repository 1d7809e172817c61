// Which child of a composite takes an entry of the key store, by the entry's name. The children of
// exactly that name take the entries of that name, one entry each, in order. When no child has
// exactly that name, the children named exactly like the first whose name matches it in any case
// take it instead, as CPROPERTYCOMPOSITE::FindChild finds that first one: lstrcmpiA under the
// thread's locale. So keys whose names differ in case from a description's are read as they always
// were, and two children whose names differ in case only keep their own.
//
//   CCHILDNAMES names;             // the children in the order of their ids
//   names.Add("Qty");
//   names.Add("qty");
//   CCHILDPICKER picker(names);    // one for each element that is read
//   picker.Pick("qty", isFree);    // 1, when isFree(1)
//   picker.Pick("QTY", isFree);    // 0: no child is named "QTY", and "Qty" comes first
//   picker.Pick("Qty", isFree);    // none: "Qty" took an entry already
//
// A lookup takes logarithmic time in the number of children, whatever the names. Names that no
// child has exactly are looked up in an index of the names ordered by lstrcmpiA itself, under the
// thread's locale, as the property map's index orders them; so a name finds the child that
// CPROPERTYCOMPOSITE::FindChild finds, in every locale. The index is made on the first such lookup,
// and again when the thread's locale has changed since. A picker makes no such lookup once every
// child has been passed in its element, where none could be found.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/object/share_ptr.h"
#include "corelib/platform/action_ref.h"
#include "corelib/platform/windows.h"
#include "utillib/property/property.h"

namespace QzWUtil {

class CCHILDNAMES {
 public:
  CCHILDNAMES() = default;
  // The index points into the names it holds, so a copy would read the original's; a move keeps
  // them where they are.
  CCHILDNAMES(const CCHILDNAMES&) = delete;
  CCHILDNAMES& operator=(const CCHILDNAMES&) = delete;
  CCHILDNAMES(CCHILDNAMES&&) = default;
  CCHILDNAMES& operator=(CCHILDNAMES&&) = default;

  // The next child, after those added before.
  void Add(std::string_view name);
  size_t GetCount() const { return Names.size(); }
  // The positions of the children that may take an entry of this name, in order; null when none.
  const std::vector<size_t>* FindGroup(std::string_view name) const;
  // The positions of the children of exactly this name, in order; null when none.
  const std::vector<size_t>* FindExact(std::string_view name) const;
  const std::string& GetName(size_t position) const { return *Names[position]; }
  // Whether another child has the name of this one in some case: without this one, it could take
  // entries of this one's name.
  bool HasTwin(size_t position) const;

 private:
  std::map<std::string, std::vector<size_t>, std::less<>> Exact;
  std::vector<const std::string*> Names;  // the keys of Exact
  struct CASEBLIND {
    size_t First;  // the first child of the name in any case
    size_t Count;
  };
  struct CASEBLINDORDER {
    bool operator()(const char* a, const char* b) const { return lstrcmpiA(a, b) < 0; }
  };
  // Of the children whose names lstrcmpiA takes for this one; null when there are none.
  const CASEBLIND* FindCaseBlind(const char* name) const;

  // Under IndexLocale, of the first IndexedCount children.
  mutable std::map<const char*, CASEBLIND, CASEBLINDORDER> ByCaseBlindName;
  mutable size_t IndexedCount = 0;
  mutable LCID IndexLocale = 0;
};

// The record of which child each entry of one element took. An entry goes to the first child of
// its group that has taken no entry and for which `isFree(position)` holds; that child is then
// taken, whatever the entry held, even nothing. `isFree` is asked once for each child at most: a
// child that was not free is passed over for the rest of the element. Describing, counting and
// reading all give entries to children through this one rule.
class CCHILDPICKER {
 public:
  explicit CCHILDPICKER(const CCHILDNAMES& names) : Names(names), Before(names.GetCount()) {}

  template <class ISFREE>
  std::optional<size_t> Pick(std::string_view name, const ISFREE& isFree) {
    // Children added since are taken.
    if (Passed == Before) return std::nullopt;
    const std::vector<size_t>* const group = Names.FindGroup(name);
    if (!group) return std::nullopt;
    for (size_t& next = Next[group]; next < group->size(); ++next, ++Passed) {
      if (isFree((*group)[next])) {
        ++Passed;
        return (*group)[next++];
      }
    }
    return std::nullopt;
  }

  // For describing, where every child is free and `names`, which this picker reads, grows as the
  // element needs: a name that `settled` has exactly goes to the children of exactly that name,
  // any other to those of the first child whose name matches it in any case. Where the element
  // needs one more child of those than `names` has, one of their name is added and given.
  size_t PickOrAdd(CCHILDNAMES& names, const CCHILDNAMES& settled, std::string_view name);

  // Adds a child of this name to `names`, which this picker reads, as one that is taken.
  void AddTaken(CCHILDNAMES& names, std::string_view name) {
    names.Add(name);
    const std::vector<size_t>* const group = names.FindGroup(name);
    Next[group] = group->size();
  }

 private:
  const CCHILDNAMES& Names;
  size_t Before;      // children of Names when the element began
  size_t Passed = 0;  // of those, the ones that took an entry or were not free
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
