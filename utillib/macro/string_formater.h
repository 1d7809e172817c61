#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "corelib/object/singleton.h"
#include "corelib/platform/action_ref.h"
#include "corelib/platform/windows.h"
#include "utillib/property/evaluator.h"
#include "utillib/property/solver.h"

namespace QzWUtil {

// Expands the macros (see macro_parser.h) of every text loaded from a resource or from keys. They
// can name the properties of the "Vemo" resource 201, if a registered module has one when the
// formatter is first used. The values are those of fresh elements.
//
// A "Vemo" resource is a list of records of three 16-bit numbers: id, PROPERTYTYPE and count. An
// id of 0, alone, ends a list, as does the end of the data. A composite's record is followed by
// the list of its children. Item n of the "STR#" list with the resource's id is "name" or
// "name;text" for the n-th record, children included; the records after the 32,767th have none.
//
// Texts that hold a macro must come from one thread at a time.
class CSTRINGFORMATER : public QzCore::CSINGLETON<CSTRINGFORMATER, QzCore::noautorelease> {
 public:
  static constexpr std::string_view MACROSTART = "$(";
  // Of all the values together, at every level. The counts of nested composites multiply, so a few
  // records could otherwise ask for all of the host's memory.
  static constexpr long kMaxElements = kMaxDescribedElements;

  // Of a malformed resource it keeps the properties that were complete.
  CSTRINGFORMATER();

  // The text comes back as it is, escapes included, when it holds no macro or when anything fails.
  // The texts of true and false have their macros expanded in turn, but no further: they may name
  // themselves. The cost of a call follows the size of its result and of the resources it reads.
  std::string Format(std::string_view text) { return Format(text, std::string::npos); }
  // The first `room` characters of Format(text), and no more of any value's text is built. The
  // macros after them are still solved and their values found, and one fails the text exactly as
  // it would within the room: when it cannot be solved, or names an element that its value does
  // not have (a value of no element has not even element 1). The formatter's values keep their
  // initial contents, whose texts cannot fail otherwise.
  std::string Format(std::string_view text, size_t room);
  // Format(text, room) of item `item` of the "STR#" list `listId` of `module` (null for any
  // registered module), for `find` that sets `text` to the item in the loaded resource. Within one
  // call of Format or RunAsOneCall on a thread, which changes no resource, each item is found and
  // expanded once at each depth (outermost, or named by a boolean in turn), and given again from
  // then on without `find`. `find` runs before the formatter is made, so it can keep the item as it
  // stands in case that fails.
  static std::string FormatListItem(HMODULE module, WORD listId, short item, size_t room,
                                    QzCore::CACTIONREF find, const std::string_view& text);
  // Runs `body` as one call for the list items found by FormatListItem on its thread, as within
  // Format: each item is found and expanded once at each depth, with the same results. A host that
  // reads a value's text or evaluates a text changes no resource, so each element and each macro
  // need not find and expand the texts of true and false again. Inside a call already under way on
  // the thread it just runs `body`. What a call has found is its thread's alone, and is given back
  // however `body` ends (a return, a C++ exception, a structured exception).
  static void RunAsOneCall(QzCore::CACTIONREF body);

  // Even when it is escaped.
  static bool ContainsMacro(std::string_view text) { return text.find(MACROSTART) != text.npos; }

 private:
  // Where the loader stands in a resource and in its list of names, which it walks once, beside
  // the records.
  struct RECORDCURSOR {
    std::string_view Rest;
    std::string_view Names;  // the texts of the items from number Item on
    long Item = 1;
    long long Elements = 0;  // that the records so far call for
  };
  // What lies around a record.
  struct NESTING {
    int Composites = 0;
    long long Copies = 1;  // of its value: the product of those composites' counts
  };

  // These raise at a cut record, an unknown type, a negative count, a repeated id, composites
  // nested beyond kMaxCompositeDepth, and more than kMaxElements.
  void LoadPropertySet(WORD id);
  // Null at the end of a list, whose closing id it takes.
  static QzCore::CSHAREPTR<CPROPERTY> ReadPropertyRecord(RECORDCURSOR& cursor, NESTING nesting);
  static void ReadChildRecords(RECORDCURSOR& cursor, NESTING nesting,
                               CPROPERTYCOMPOSITE* composite);

  std::unique_ptr<CPROPERTYSOLVERSET> SolverSet;
  std::unique_ptr<CPROPERTYEVALUATORSET> EvaluatorSet;
  QzCore::CSHAREPTR<CPROPERTYSET> PropertySet;
  QzCore::CSHAREPTR<CPROPERTYVALUESET> ValueSet;
  int Expansions = 0;         // under way, one inside another
  DWORD ExpandingThread = 0;  // of the outermost Format under way
};

}  // namespace QzWUtil
