#include "utillib/property/child_names.h"

#include <iterator>
#include <utility>

#include "corelib/platform/structured_exception.h"
#include "corelib/platform/thread_storage.h"

namespace QzWUtil {

using namespace QzCore;

void CCHILDNAMES::Add(std::string_view name) {
  const auto group = Exact.try_emplace(std::string(name)).first;
  Names.push_back(group->first);
  group->second.push_back(Names.size() - 1);
}

const std::vector<size_t>* CCHILDNAMES::FindGroup(std::string_view name) const {
  if (const auto exact = Exact.find(name); exact != Exact.end()) return &exact->second;
  // The empty name matches only itself.
  if (name.empty()) return nullptr;

  UpdateCaseBlind();
  const std::string wanted(name);
  const auto first = CaseBlind.lower_bound(wanted.c_str());
  if (first == CaseBlind.end() || lstrcmpiA(Names[*first].c_str(), wanted.c_str()) != 0) {
    return nullptr;
  }
  return &Exact.find(Names[*first])->second;
}

bool CCHILDNAMES::HasTwin(size_t position) const {
  const std::string& name = Names[position];
  if (Exact.find(name)->second.size() > 1) return true;
  if (name.empty()) return false;
  UpdateCaseBlind();
  const auto [first, last] = CaseBlind.equal_range(name.c_str());
  return std::distance(first, last) > 1;
}

void CCHILDNAMES::UpdateCaseBlind() const {
  // The order of lstrcmpiA follows the thread's locale.
  if (const LCID locale = GetThreadLocale(); locale != IndexLocale) {
    CaseBlind.clear();
    SortedCount = 0;
    IndexLocale = locale;
  }
  for (; SortedCount < Names.size(); ++SortedCount) CaseBlind.insert(SortedCount);
}

bool CCHILDNAMES::CASEBLINDORDER::operator()(size_t a, size_t b) const {
  const int order = lstrcmpiA(Owner->Names[a].c_str(), Owner->Names[b].c_str());
  return order != 0 ? order < 0 : a < b;
}

bool CCHILDNAMES::CASEBLINDORDER::operator()(size_t a, const char* name) const {
  return lstrcmpiA(Owner->Names[a].c_str(), name) < 0;
}

bool CCHILDNAMES::CASEBLINDORDER::operator()(const char* name, size_t b) const {
  return lstrcmpiA(name, Owner->Names[b].c_str()) < 0;
}

COMPOSITECHILDREN::COMPOSITECHILDREN(CPROPERTYCOMPOSITE* description) {
  if (!description) return;
  for (CPROPERTYCOMPOSITE::CINTERNALITERATOR it(description); !it.IsDone(); ++it) {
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
  if (!children) {
    children = std::make_shared<const COMPOSITECHILDREN>(description);
    holder = description;
  }
  return children;
}

}  // namespace QzWUtil
