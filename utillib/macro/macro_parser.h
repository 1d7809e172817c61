// Macros in texts: "$(" and ")" around a key path stand for one element of a property value.
#pragma once

#include <string>
#include <string_view>

#include "corelib/parsing/eval.h"
#include "corelib/parsing/parser.h"
#include "utillib/property/evaluator.h"
#include "utillib/property/solver.h"

namespace QzWUtil {

// Copies a text into its result and hands the name of each macro to OnMacro. A name runs to the
// first ")", with no escapes and no nesting.
//
//   \$(A)   $(A)      a backslash protects a "$"
//   a\\b    a\b       and itself,
//   a\b     a\b       stays before anything else, and is dropped at the very end
//   a$5     a5        a "$" that opens no macro is dropped,
//   a$(b    a         as is a macro that is never closed
//   a$()    a)        and the opening of an empty one
class CMACROPARSERABSTRACT : public QzCore::CPARSER {
 public:
  explicit CMACROPARSERABSTRACT(std::string_view text) : Source(text) {}
  CMACROPARSERABSTRACT(const char* begin, const char* end) : Source(begin, end) {}

  ~CMACROPARSERABSTRACT() override = 0;
  // Starts afresh each time. When OnMacro raises, the result ends before that macro.
  void Parse() override;
  virtual const std::string& GetSource() const { return Source; }
  virtual const std::string& GetResult() const { return Result; }
  // The name lies in the source. Meanwhile GetState has the offsets of the "$" and of what follows
  // the ")".
  virtual void OnMacro(const char* begin, const char* end) = 0;

 protected:
  void AppendToResult(std::string_view text) { Result += text; }

 private:
  // Each takes the offset of its "\" or "$" and returns the offset at which the scan goes on.
  size_t ScanEscape(size_t start);
  size_t ScanMacro(size_t start);

  std::string Result;
  std::string Source;
};

// Solves each macro, and puts nothing in its place. The solver must outlive the parser.
class CMACROPROPERTYPARSER : public CMACROPARSERABSTRACT {
 public:
  CMACROPROPERTYPARSER(std::string_view text, CPROPERTYSOLVER* solver)
      : CMACROPARSERABSTRACT(text), Solver(solver) {}
  CMACROPROPERTYPARSER(const char* begin, const char* end, CPROPERTYSOLVER* solver)
      : CMACROPARSERABSTRACT(begin, end), Solver(solver) {}

  // Raises kErrorUnresolvedMacro, or what the solver raises.
  void OnMacro(const char* begin, const char* end) override;

  // Of the macro solved last.
  const PROPERTYPATH& GetPath() const { return Path; }

 private:
  CPROPERTYSOLVER* Solver;
  PROPERTYPATH Path;
};

// Parse only checks the macros; Evaluate also replaces each by its element's text, or by nothing
// when the evaluator has no value for it, and is one call for the texts of true and false (see
// CSTRINGFORMATER::RunAsOneCall). The evaluator must outlive the object.
class CMACROPROPERTYEVAL : public CMACROPROPERTYPARSER, public QzCore::CEVAL {
 public:
  CMACROPROPERTYEVAL(std::string_view text, CPROPERTYSOLVER* solver, CPROPERTYEVALUATOR* evaluator)
      : CMACROPROPERTYPARSER(text, solver), Evaluator(evaluator) {}
  CMACROPROPERTYEVAL(const char* begin, const char* end, CPROPERTYSOLVER* solver,
                     CPROPERTYEVALUATOR* evaluator)
      : CMACROPROPERTYPARSER(begin, end, solver), Evaluator(evaluator) {}

  void OnMacro(const char* begin, const char* end) override;
  void Evaluate() override;

 private:
  bool Evaluating = false;
  CPROPERTYEVALUATOR* Evaluator;
};

}  // namespace QzWUtil
