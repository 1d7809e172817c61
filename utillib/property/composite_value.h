// The value of a composite description. Children come in the order of their ids, and a pointer to
// one carries no reference. Where a Find gives null, a Get raises kErrorOutOfRange.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utillib/property/property_path.h"
#include "utillib/property/property_value.h"

namespace QzWUtil {

// One element: a value for each child description that makes one.
class CPROPERTYVALUE::CPROPERTYVALUEELEMENT {
  template <class T>
  using CBASEITERATOR = QzCore::CCONTAINERITERATOR<T, VALUEMAP>;

 public:
  // Unlike the other iterators, these two do not keep the composite alive.
  class CINTERNALITERATOR : public CBASEITERATOR<CPROPERTYVALUE> {
   public:
    explicit CINTERNALITERATOR(CPROPERTYVALUEELEMENT& element)
        : CCONTAINERITERATOR(element.Children) {}
  };
  class CINTERNALCONSTITERATOR : public CBASEITERATOR<const CPROPERTYVALUE> {
   public:
    explicit CINTERNALCONSTITERATOR(const CPROPERTYVALUEELEMENT& element)
        : CCONTAINERITERATOR(element.Children) {}
  };

  // The name must be exact, in its case too.
  CPROPERTYVALUE* GetChildByName(std::string_view name);
  const CPROPERTYVALUE* GetChildByName(std::string_view name) const;
  CPROPERTYVALUE* GetChildById(short id);
  const CPROPERTYVALUE* GetChildById(short id) const;

 private:
  friend class CPROPERTYVALUECOMPOSITE;

  VALUEMAP Children;
};

// Tells its observers of every change below it, with itself as the source. A change of count
// replaces all the children, in every element.
class CPROPERTYVALUECOMPOSITE : public CPROPERTYVALUE, public QzCore::COBSERVER {
  template <class T>
  using CBASEITERATOR = QzCore::CCOLLECTIONITERATOR<T, VALUEMAP>;

 public:
  // The children of one element; see GetElementChildren.
  class CINTERNALITERATOR : public CBASEITERATOR<CPROPERTYVALUE> {
   public:
    CINTERNALITERATOR(CPROPERTYVALUECOMPOSITE* owner, long index)
        : CCOLLECTIONITERATOR(owner, owner->GetElementChildren(index).Children) {}
  };
  class CINTERNALCONSTITERATOR : public CBASEITERATOR<const CPROPERTYVALUE> {
   public:
    CINTERNALCONSTITERATOR(const CPROPERTYVALUECOMPOSITE* owner, long index)
        : CCOLLECTIONITERATOR(owner, owner->GetElementChildren(index).Children) {}
  };

  explicit CPROPERTYVALUECOMPOSITE(CPROPERTY* property);

  ~CPROPERTYVALUECOMPOSITE() override;
  // "{first;second;...}", of the children's whole texts, in one call for the texts of true and
  // false.
  std::string GetElementText(long index) const override;
  // When every child is. SetNull has no effect on a composite.
  bool IsNull() const override;
  // When any child is.
  bool IsChanged() const override;
  void AllocateElements() override;
  // Of every child.
  void SetChanged(bool changed) override;
  void WriteElement(QzCore::CKEYWRITER* writer, long index) override;
  // Gives each entry to a child by its name (see child_names.h), and passes over the entries that
  // none takes. A child takes one entry at most, even one that leaves it null, such as the lone
  // name entry of a value of no element; so same-named children take the entries of their name one
  // after another, as they were written. A child that holds data when the element begins to be read
  // keeps it and takes no entry: reading keys a second time into the same element changes nothing.
  // Whether each child holds data is asked once, before the first entry.
  //
  // Keys in which a child of a name wrote no entry at all (a child skipped on save; before, also an
  // unnamed value of no element of a fixed count) cannot tell which child each later entry of that
  // name was written by: each goes to the child one earlier, as it always did.
  void ReadElement(QzCore::CKEYREADER* reader, long index) override;

  void OnNotify(COBSERVABLE* source, QzCore::COBSERVABLEMSG* message) override;

  // Raises kErrorNotComposite when the description is not, and kErrorOutOfRange.
  CPROPERTYVALUEELEMENT& GetElementChildren(long index);
  const CPROPERTYVALUEELEMENT& GetElementChildren(long index) const;

  // The child of element `index` that has the description's id.
  CPROPERTYVALUE* FindChild(const CPROPERTY* child, long index = 1);
  const CPROPERTYVALUE* FindChild(const CPROPERTY* child, long index = 1) const;

  // These look in element 1.
  CPROPERTYVALUE* GetChild(const CPROPERTY* child);
  const CPROPERTYVALUE* GetChild(const CPROPERTY* child) const;
  CPROPERTYVALUE* GetChildByName(std::string_view name);
  const CPROPERTYVALUE* GetChildByName(std::string_view name) const;
  CPROPERTYVALUE* GetChildById(short id);
  const CPROPERTYVALUE* GetChildById(short id) const;

  // From element `index` down through the composites of `path`, each at its step's element, to
  // the child `last`.
  CPROPERTYVALUE* FindChildByPath(const CPROPERTY* last, long index, PROPERTYSTEPS path);
  const CPROPERTYVALUE* FindChildByPath(const CPROPERTY* last, long index,
                                        PROPERTYSTEPS path) const;

  // The child that an entry of this name would be read into were it the first entry of the
  // element: the first null one of exactly that name, or, when no child has it, of the exact name
  // of the first child that matches it in any case (see child_names.h). A child that makes no value
  // takes nothing. Reading an element gives each later entry of a name to the next child of the
  // name, as ReadElement says.
  CPROPERTYVALUE* FindChildForRead(std::string_view name, long index);

 private:
  std::vector<CPROPERTYVALUEELEMENT> CreateElements();
  void DetachFromChildren();
  // These walk the children of all the elements.
  template <class TEST>
  bool AnyChild(const TEST& test) const;
  template <class VISIT>
  void ForEachChild(const VISIT& visit);

  std::vector<CPROPERTYVALUEELEMENT> Elements;
};

}  // namespace QzWUtil
