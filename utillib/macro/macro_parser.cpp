/*
 * Parse scans the source once from left to right and hands each macro name to OnMacro, which
 * solves it to a path and, during Evaluate, appends the element's text to the result. Appended
 * text is not scanned again.
 */
#include "utillib/macro/macro_parser.h"

#include "corelib/failure/raise.h"
#include "corelib/observer/value_saver.h"
#include "utillib/macro/string_formater.h"

namespace QzWUtil {

using namespace QzCore;

CMACROPARSERABSTRACT::~CMACROPARSERABSTRACT() = default;

void CMACROPARSERABSTRACT::Parse() {
  Result.clear();
  CPARSER::Parse();
  for (size_t offset = 0; offset < Source.size();) {
    switch (Source[offset]) {
      case '\\': offset = ScanEscape(offset); break;
      case '$': offset = ScanMacro(offset); break;
      default: Result += Source[offset++];
    }
  }
}

size_t CMACROPARSERABSTRACT::ScanEscape(size_t start) {
  if (start + 1 == Source.size()) return Source.size();
  const char escaped = Source[start + 1];
  if (escaped != '\\' && escaped != '$') Result += '\\';
  Result += escaped;
  return start + 2;
}

size_t CMACROPARSERABSTRACT::ScanMacro(size_t start) {
  if (start + 1 == Source.size() || Source[start + 1] != '(') return start + 1;

  const size_t name = start + 2;
  const size_t close = Source.find(')', name);
  // In "a$()" next stays on the ")", which the caller's loop then copies as plain text. For
  // "a$(b)c", start is 1, name 3, close 4 and next ends at 5.
  size_t next = close == std::string::npos ? Source.size() : close;
  Push(static_cast<long>(start));
  if (close != std::string::npos && close > name) {
    SetState(static_cast<long>(++next));
    OnMacro(&Source[name], &Source[close]);
  }
  Pop();
  return next;
}

void CMACROPROPERTYPARSER::OnMacro(const char* begin, const char* end) {
  if (!Solver->Solve({begin, end}, Path)) Raise(kErrorUnresolvedMacro);
}

void CMACROPROPERTYEVAL::OnMacro(const char* begin, const char* end) {
  // Solving comes first because it fills the path read below.
  CMACROPROPERTYPARSER::OnMacro(begin, end);
  if (!Evaluating) return;
  if (const CPROPERTYVALUE* const value = Evaluator->Evaluate(GetPath())) {
    AppendToResult(value->GetElementText(GetPath().back().Index));
  }
}

void CMACROPROPERTYEVAL::Evaluate() {
  // Evaluating is put back even when Parse raises, so a later plain Parse only checks.
  const CVALUESAVER saver(&Evaluating);
  Evaluating = true;
  CSTRINGFORMATER::RunAsOneCall([this] { Parse(); });
}

}  // namespace QzWUtil
