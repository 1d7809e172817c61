// Property values in a key store. With the keywords of CPROPERTYVALUE, a composite "Item" of one
// element, with a child "Sizes" of two elements and a child "Sold" of one, is saved as:
//
//   VALUE
//     NAME "Item"              left out when the name is empty
//     COMPOSITE                an element key
//       NAME "Sizes"
//       LIST                   only around two or more element keys
//         INTEGER 38           short, long and enumeration elements alike
//         INTEGER 40
//       NAME "Sold"
//       TRUE                   a boolean element has no content
//
// A value's name entry and its element key or list are its entries. Names are written and read
// whole, whatever their length; one longer than the process can hold raises kErrorOutOfMemory. The
// functions load the keywords themselves. What the store or an observer raises ends the work where
// it stands; kErrorOutOfMemory stands for std::bad_alloc. After a failure, as after a success, the
// reader is back at the level where the value began; a structured exception leaves it where it
// stood, as it runs no code on its way out.
//
// A value of no element writes its name entry alone, an empty one when it is unnamed, so that it
// takes an entry of its own when it is read. An unnamed value also writes an empty one before its
// element keys when they follow such a lone name entry, which would take them. Keys written
// without these empty name entries are read as they always were.
#pragma once

#include <string>
#include <string_view>

#include "corelib/keys/key_store.h"
#include "utillib/property/property_value.h"

namespace QzWUtil {

// --- Whole values. Each function returns its first argument. ---

// The value key is written even when the value is skipped.
QzCore::CKEYWRITER* SaveValue(QzCore::CKEYWRITER* writer, CPROPERTYVALUE* value);
CPROPERTYVALUE* SaveValue(CPROPERTYVALUE* value, QzCore::CKEYWRITER* writer);

// From the value key under the cursor, which stays on it, or else from the entries at the cursor.
// An empty value key, such as a skipped value leaves, changes nothing.
QzCore::CKEYREADER* LoadValue(QzCore::CKEYREADER* reader, CPROPERTYVALUE* value);
CPROPERTYVALUE* LoadValue(CPROPERTYVALUE* value, QzCore::CKEYREADER* reader);

// Describes and loads the value key under the cursor. `value` is left as it was when there is no
// such key, or no description.
QzCore::CKEYREADER* CreateValueFromKeys(QzCore::CKEYREADER* reader,
                                        QzCore::CSHAREPTR<CPROPERTYVALUE>& value);
QzCore::CSHAREPTR<CPROPERTYVALUE>& CreateValueFromKeys(QzCore::CSHAREPTR<CPROPERTYVALUE>& value,
                                                       QzCore::CKEYREADER* reader);

// --- The entries at the cursor ---

// The description that fits them, or null when they have no element key. The cursor is left on the
// element key or list. Integers become longs and children get the ids 0, 1, 2... A list is
// variable, and so is everything inside a list of composites. A composite has the children that
// reading needs for the entries of any one of its elements, gathered from every element of every
// list around it, so that reading gives every entry a child. Their names come first: in each
// element in turn, an entry goes to the child that reading a fresh value gives it (see
// CPROPERTYVALUECOMPOSITE::ReadElement), and to a new child of its name when every child of the
// name has taken one. Then, with those names known, each element's entries are given to children
// as reading will give them: an entry to the children of exactly its name where there are any,
// else to those of the first child whose name matches it in any case; where an element has more
// such entries than there are children, a child of their name is added. Children come in the order
// in which this gives them their first entry. So keys of {Qty} and {qty; qty}, two elements of a
// list, make the children Qty, qty, qty. Each takes the type of the first of its element keys that
// names one. A child without any is left out, unless a sibling has its name in some case and so
// would take its entries: it is then a variable long, so that it takes them itself, and a lone name
// entry leaves it with no element.
//
// Raises kErrorOutOfRange for composite keys nested beyond kMaxCompositeDepth (also in elements
// that describing passes over, such as a composite key in a list of integers), for a composite of
// more than 65,536 children, which 16-bit ids cannot tell apart, and, before it makes any value,
// for keys whose loading into a value of the description would make more than kMaxDescribedElements
// elements, counted this way. A fresh element of a description counts 1, and that of a composite
// also a fresh element of each child. The value counts a fresh element for each of its element keys
// (at least one). A child that reading gives a count other than the one it has counts a fresh
// element for each key, since loading makes it again with that many. The count walks the keys as
// reading does, giving each entry to the same child. So a list of 250,000 integers passes, and so
// do 22,727 records of 10 named integers, which count 11 each.
QzCore::CSHAREPTR<CPROPERTY> CreatePropertyFromKeys(QzCore::CKEYREADER* reader, WORD id);
// A value of that description, loaded from them; or null.
QzCore::CSHAREPTR<CPROPERTYVALUE> CreateValueFromEntries(QzCore::CKEYREADER* reader);

// --- Single keys ---

void BeginValueKey(QzCore::CKEYWRITER* writer);
void BeginCompositeKey(QzCore::CKEYWRITER* writer);
inline void EndKey(QzCore::CKEYWRITER* writer) { writer->EndKey(); }

// Each returns 0 when it has entered nothing. The first looks only under the cursor; the second
// moves on to a composite key, or to the end.
long EnterValueKey(QzCore::CKEYREADER* reader);
long SkipToCompositeKey(QzCore::CKEYREADER* reader);
inline void LeaveKey(QzCore::CKEYREADER* reader) { reader->Leave(); }

// Empty when the cursor is not on a name entry. The cursor does not move. A name of 255 characters
// or more is read again, with CKEYREADER::ReadString into ever larger room, until the whole of it
// fits.
std::string ReadNameEntry(QzCore::CKEYREADER* reader);
// Moves on to the first value of exactly this name, or returns false at the end.
bool SeekNameEntry(QzCore::CKEYREADER* reader, std::string_view name);

}  // namespace QzWUtil
