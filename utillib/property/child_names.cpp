/*
 * Matches entry names to the children of a composite. The exact name is tried first, then an index
 * in any case that is built when first needed and leads back to one exact group. A picker counts
 * its progress in each group, and Find shares the finished children between the lookups of one Run
 * on a thread.
 */
#include "utillib/property/child_names.h"

#include <utility>

#include "corelib/platform/structured_exception.h"
#include "corelib/platform/thread_storage.h"

namespace QzWUtil {

using namespace QzCore;

void CCHILDNAMES::Add(std::string_view name) {
  const auto group = Exact.try_emplace(std::string(name)).first;
  // Map nodes stay where they are as names are added, so this pointer, and the group pointers that
  // pickers use as keys, remain valid.
  Names.push_back(&group->first);
  group->second.push_back(Names.size() - 1);
}

const std::vector<size_t>* CCHILDNAMES::FindExact(std::string_view name) const {
  const auto exact = Exact.find(name);
  return exact == Exact.end() ? nullptr : &exact->second;
}

const std::vector<size_t>* CCHILDNAMES::FindGroup(std::string_view name) const {
  if (const std::vector<size_t>* const exact = FindExact(name)) return exact;
  // The empty name matches only itself.
  if (name.empty()) return nullptr;
  const CASEBLIND* const match = FindCaseBlind(std::string(name).c_str());
  // With "Qty" at 0 and "qty" at 1, "QTY" finds First 0 and so gets only the group of "Qty".
  return match ? FindExact(GetName(match->First)) : nullptr;
}

bool CCHILDNAMES::HasTwin(size_t position) const {
  const std::string& name = GetName(position);
  if (FindExact(name)->size() > 1) return true;
  if (name.empty()) return false;
  const CASEBLIND* const match = FindCaseBlind(name.c_str());
  return match && match->Count > 1;
}

const CCHILDNAMES::CASEBLIND* CCHILDNAMES::FindCaseBlind(const char* name) const {
  // lstrcmpiA compares in the thread's locale.
  if (const LCID locale = GetThreadLocale(); locale != IndexLocale) {
    // Entries sorted under the old locale may be out of order under the new one, so the index
    // starts again from nothing.
    ByCaseBlindName.clear();
    IndexedCount = 0;
    IndexLocale = locale;
  }
  // Takes in only the names added since the last lookup. They come in order of position, so the
  // first match sets First and later ones just raise Count.
  for (; IndexedCount < Names.size(); ++IndexedCount) {
    ++ByCaseBlindName.try_emplace(Names[IndexedCount]->c_str(), CASEBLIND{IndexedCount, 0})
          .first->second.Count;
  }
  const auto match = ByCaseBlindName.find(name);
  return match == ByCaseBlindName.end() ? nullptr : &match->second;
}

size_t CCHILDPICKER::PickOrAdd(CCHILDNAMES& names, const CCHILDNAMES& settled,
                               std::string_view name) {
  const std::vector<size_t>* group = names.FindExact(name);
  // A name that only `settled` has exactly gets a child of its own below, not one whose name
  // differs in case.
  if (!group && !settled.FindExact(name)) group = names.FindGroup(name);
  if (!group) {
    names.Add(name);
    group = names.FindExact(name);
    Next[group] = 1;
    return group->back();
  }
  size_t& next = Next[group];
  // Add extends the very vector that group points to, so next becomes a valid index: with one
  // child taken, next is 1 and the size goes from 1 to 2.
  if (next == group->size()) names.Add(std::string(names.GetName(group->front())));
  return (*group)[next++];
}

COMPOSITECHILDREN::COMPOSITECHILDREN(CPROPERTYCOMPOSITE* description) {
  if (!description) return;
  for (CPROPERTYCOMPOSITE::CINTERNALITERATOR it(description); !it.IsDone(); ++it) {
    // Both lists grow in step, so a position in Names is also an index into Children.
    Children.emplace_back(it.GetCurrent());
    Names.Add(it->GetName());
  }
}

struct CCHILDNAMESSCOPE::CACHE {
  std::map<CPROPERTYCOMPOSITE*,
           std::pair<CSHAREPTR<CPROPERTYCOMPOSITE>, std::shared_ptr<const COMPOSITECHILDREN>>>
      ByDescription;
};

namespace {

// The cache of the outermost Run on this thread, or null.
QZ_THREAD_STORAGE void* outermostCacheTemplate = nullptr;

}  // namespace

void CCHILDNAMESSCOPE::Run(CACTIONREF body) {
  void*& outermost = ThreadCopy(outermostCacheTemplate);
  if (outermost) return body();

  auto cache = std::make_unique<CACHE>();
  outermost = cache.get();
  // A fault in `body` would skip the destructors of this frame, and leave the thread with a cache
  // that is gone.
  TryFinally(body, [&] {
    outermost = nullptr;
    cache.reset();
  });
}

std::shared_ptr<const COMPOSITECHILDREN> CCHILDNAMESSCOPE::Find(CPROPERTYCOMPOSITE* description) {
  auto* const cache = static_cast<CACHE*>(ThreadCopy(outermostCacheTemplate));
  if (!cache || !description) return std::make_shared<const COMPOSITECHILDREN>(description);
  auto& [holder, children] = cache->ByDescription[description];
  // If building the children throws, this stays null and the next Find tries again.
  if (!children) {
    children = std::make_shared<const COMPOSITECHILDREN>(description);
    // Holding the description keeps its address, the key, from being reused by another one during
    // the run.
    holder = description;
  }
  return children;
}

}  // namespace QzWUtil
