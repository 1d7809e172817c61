// Property descriptions: what a named field is, as opposed to what it holds (see CPROPERTYVALUE).
//
//   auto address = MakeSharePtr<CPROPERTYCOMPOSITE>(1, "Address", 2);
//   address->AddChild(CreatePropertyOfType(1, PROPERTYTYPESTRING, "Town", 1));
//   CSHAREPTR<CPROPERTYVALUE> value = address->CreateValue();  // two records of one town each
//
// Ids are ordered as signed numbers, and names are looked up without regard to case. A pointer
// that a lookup returns carries no reference. A null name or text is the empty one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/object/collection_iterator.h"
#include "corelib/object/share_object.h"
#include "corelib/object/share_ptr.h"
#include "corelib/platform/windows.h"
#include "corelib/text/bounded_copy.h"
#include "utillib/object/make_ptr.h"

namespace QzWUtil {

class CPROPERTYCOMPOSITE;
class CPROPERTYVALUE;

// The numbers are stored in resources.
enum PROPERTYTYPE : DWORD {
  PROPERTYTYPESHORT = 0,
  PROPERTYTYPELONG = 1,
  PROPERTYTYPEDATE = 2,
  PROPERTYTYPESTRING = 3,
  PROPERTYTYPECOMPOSITE = 4,
  PROPERTYTYPEENUM = 5,
  PROPERTYTYPEDOUBLE = 6,
  PROPERTYTYPEBOOL = 7,
};

// How many composites may lie one inside another in a description read from a resource or from
// keys.
inline constexpr int kMaxCompositeDepth = 64;
// How many elements the values of such a description may call for, all together. The
// descriptions' readers say how they count them.
inline constexpr long kMaxDescribedElements = 250'000;

class CPROPERTY : public QzCore::CSHAREOBJECT {
 public:
  CPROPERTY(WORD id, PROPERTYTYPE type, const char* name, DWORD count, const char* text = nullptr);

  ~CPROPERTY() override = 0;
  // A new value of this description; null when its type does not suit its class.
  virtual QzCore::CSHAREPTR<CPROPERTYVALUE> CreateValue() = 0;

  WORD GetId() const { return Id; }
  const char* GetName() const { return Name.c_str(); }
  void SetName(const char* name);
  // A free description.
  const char* GetText() const { return Text.c_str(); }
  void SetText(const char* text) { Text = QzCore::TextOrEmpty(text); }
  PROPERTYTYPE GetType() const { return Type; }
  void SetType(PROPERTYTYPE type) { Type = type; }
  // The caller's own number.
  DWORD GetTag() const { return Tag; }
  void SetTag(DWORD tag) { Tag = tag; }

  // The number of elements of every value. Values that exist keep the elements they have.
  DWORD GetCount() const { return Count; }
  void SetCount(DWORD count) { Count = count; }
  // Each value of a variable description has a count of its own. Becoming variable sets the
  // description's count to 1.
  bool IsVariable() const { return (Flags & kVariable) != 0; }
  void SetVariable(bool variable);

  // Null unless both the type and the class are composite.
  CPROPERTYCOMPOSITE* AsComposite();
  const CPROPERTYCOMPOSITE* AsComposite() const;

  // CPROPERTYCOMPOSITE::GetChild; any other description raises kErrorNotComposite.
  CPROPERTY* GetChild(WORD id);
  const CPROPERTY* GetChild(WORD id) const;
  CPROPERTY* GetChild(std::string_view name);
  const CPROPERTY* GetChild(std::string_view name) const;

 private:
  static constexpr DWORD kVariable = 0x1;

  WORD Id;
  std::string Name;
  std::string Text;
  PROPERTYTYPE Type;
  DWORD Tag = 0;
  DWORD Count;
  DWORD Flags = 0;
};

// Descriptions by id: what a composite and a property set both hold.
//
// A lookup by name takes a few comparisons, however many descriptions there are: after a few
// lookups that walk the map, one builds an index, which the map then keeps up to date. The index
// orders the names with lstrcmpiA itself, so it finds what a walk comparing each name with
// lstrcmpiA finds. When the thread's locale changes, or any description takes another name, lookups
// walk again until they have compared as many names as building the index anew takes; so where
// names or the locale change between lookups, lookups cost at most two or three times what walks
// would. Because a lookup may build the index, a map is used from one thread at a time, even to
// read.
class CPROPERTYMAP {
 public:
  using ENTRIES = std::map<short, QzCore::CSHAREPTR<CPROPERTY>>;

  // Raises kErrorDuplicatePropertyId when the id is taken. A null description is ignored.
  void Add(CPROPERTY* property);
  // Removes whichever description has this one's id.
  void Remove(const CPROPERTY* property);

  // By name, the first in the order of the ids. Where Find gives null, Get raises kErrorOutOfRange.
  CPROPERTY* Find(WORD id) const;
  CPROPERTY* Find(std::string_view name) const;
  CPROPERTY* Get(WORD id) const;
  CPROPERTY* Get(std::string_view name) const;

  const ENTRIES& GetEntries() const { return Entries; }

 private:
  // Names as lstrcmpiA orders them, and equal names in the order of the ids: the first of a name is
  // the one that a walk in id order finds.
  struct NAMEORDER {
    using is_transparent = void;
    bool operator()(const CPROPERTY* a, const CPROPERTY* b) const;
    bool operator()(const CPROPERTY* a, const char* name) const;
    bool operator()(const char* name, const CPROPERTY* b) const;
  };
  // What the order of the index depends on.
  struct NAMESTATE {
    unsigned long long Renames;
    LCID Locale;
    bool operator==(const NAMESTATE&) const = default;
  };

  static NAMESTATE CurrentNameState();
  CPROPERTY* Walk(const char* name) const;
  // Whether the index is built and still in order.
  bool IsIndexed() const;
  // False when the lookup is to walk instead: as yet, or for want of memory.
  bool BuildIndex() const;
  void DropIndex() const noexcept;

  ENTRIES Entries;
  mutable std::set<CPROPERTY*, NAMEORDER> ByName;
  mutable bool Indexed = false;
  mutable NAMESTATE IndexedState{};
  mutable size_t Walked = 0;  // names compared by walks since the index was last built
};

// Every type but the composite and the enumeration.
class CPROPERTYSIMPLE : public CPROPERTY {
 public:
  using CPROPERTY::CPROPERTY;

  QzCore::CSHAREPTR<CPROPERTYVALUE> CreateValue() override;
};

// A record of child descriptions, which must not contain itself at any depth. CPROPERTYMAP has the
// contract of the child operations.
class CPROPERTYCOMPOSITE : public CPROPERTY {
  template <class T>
  using CBASEITERATOR = QzCore::CCOLLECTIONITERATOR<T, CPROPERTYMAP::ENTRIES>;

 public:
  class CINTERNALITERATOR : public CBASEITERATOR<CPROPERTY> {
   public:
    explicit CINTERNALITERATOR(CPROPERTYCOMPOSITE* owner)
        : CCOLLECTIONITERATOR(owner, owner->Children.GetEntries()) {}
  };
  class CINTERNALCONSTITERATOR : public CBASEITERATOR<const CPROPERTY> {
   public:
    explicit CINTERNALCONSTITERATOR(const CPROPERTYCOMPOSITE* owner)
        : CCOLLECTIONITERATOR(owner, owner->Children.GetEntries()) {}
  };

  CPROPERTYCOMPOSITE(WORD id, const char* name, DWORD count, const char* text = nullptr)
      : CPROPERTY(id, PROPERTYTYPECOMPOSITE, name, count, text) {}

  QzCore::CSHAREPTR<CPROPERTYVALUE> CreateValue() override;

  void AddChild(CPROPERTY* child) { Children.Add(child); }
  void RemoveChild(const CPROPERTY* child) { Children.Remove(child); }

  CPROPERTY* GetChild(WORD id) { return Children.Get(id); }
  const CPROPERTY* GetChild(WORD id) const { return Children.Get(id); }
  CPROPERTY* GetChild(std::string_view name) { return Children.Get(name); }
  const CPROPERTY* GetChild(std::string_view name) const { return Children.Get(name); }

  CPROPERTY* FindChild(WORD id) { return Children.Find(id); }
  const CPROPERTY* FindChild(WORD id) const { return Children.Find(id); }
  CPROPERTY* FindChild(std::string_view name) { return Children.Find(name); }
  const CPROPERTY* FindChild(std::string_view name) const { return Children.Find(name); }

 private:
  CPROPERTYMAP Children;
};

// A choice among texts, which are numbered from 0 in the order they were added.
class CPROPERTYENUM : public CPROPERTY {
 public:
  class CINTERNALCONSTITERATOR
      : public QzCore::CCOLLECTIONITERATOR<const std::string, std::vector<std::string>> {
   public:
    explicit CINTERNALCONSTITERATOR(const CPROPERTYENUM* owner)
        : CCOLLECTIONITERATOR(owner, owner->Items) {}
  };
  // No walk changes an item.
  using CINTERNALITERATOR = CINTERNALCONSTITERATOR;

  CPROPERTYENUM(WORD id, const char* name, DWORD count, const char* text = nullptr)
      : CPROPERTY(id, PROPERTYTYPEENUM, name, count, text) {}

  QzCore::CSHAREPTR<CPROPERTYVALUE> CreateValue() override;

  void AddItem(std::string_view item) { Items.emplace_back(item); }
  // Removes every item that is exactly this text.
  void RemoveItem(std::string_view item);
  // Throws std::out_of_range.
  const std::string& GetItem(short index) const { return Items.at(static_cast<size_t>(index)); }
  // The first item that is this text in any case, or -1.
  short FindItem(std::string_view item) const;
  DWORD GetItemCount() const { return Items.size(); }

 private:
  std::vector<std::string> Items;
};

// A description of the class that the type calls for; null for an unknown type.
QzCore::CSHAREPTR<CPROPERTY> CreatePropertyOfType(WORD id, PROPERTYTYPE type, const char* name,
                                                  DWORD count, const char* text = nullptr);

}  // namespace QzWUtil
