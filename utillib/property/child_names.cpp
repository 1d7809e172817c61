#include "utillib/property/child_names.h"

#include <utility>

#include "corelib/platform/structured_exception.h"
#include "corelib/platform/thread_storage.h"

namespace QzWUtil {

using namespace QzCore;

namespace {

// Equal for two names exactly when the locale takes them for equal in any case; empty when the
// platform makes none.
std::string GetCaseBlindSortKey(LCID locale, const std::string& name) {
  constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
  const int length = static_cast<int>(name.size());
  std::string key(LCMapStringA(locale, kFlags, name.data(), length, nullptr, 0), '\0');
  if (!key.empty()) {
    key.resize(LCMapStringA(locale, kFlags, name.data(), length, key.data(),
                            static_cast<int>(key.size())));
  }
  return key;
}

}  // namespace

void CCHILDNAMES::Add(std::string_view name) {
  const auto group = Exact.try_emplace(std::string(name)).first;
  Names.push_back(group->first);
  group->second.push_back(Names.size() - 1);
}

const std::vector<size_t>* CCHILDNAMES::FindGroup(std::string_view name) const {
  if (const auto exact = Exact.find(name); exact != Exact.end()) return &exact->second;
  // The empty name matches only itself.
  if (name.empty()) return nullptr;

  const std::string wanted(name);
  const SORTED* const sorted = FindSorted(wanted);
  if (!sorted || lstrcmpiA(Names[sorted->First].c_str(), wanted.c_str()) != 0) return nullptr;
  return &Exact.find(Names[sorted->First])->second;
}

bool CCHILDNAMES::HasTwin(size_t position) const {
  const std::string& name = Names[position];
  if (Exact.find(name)->second.size() > 1) return true;
  if (name.empty()) return false;
  const SORTED* const sorted = FindSorted(name);
  return sorted && sorted->Count > 1 && lstrcmpiA(Names[sorted->First].c_str(), name.c_str()) == 0;
}

const CCHILDNAMES::SORTED* CCHILDNAMES::FindSorted(const std::string& name) const {
  // lstrcmpiA compares in the thread's locale.
  if (const LCID locale = GetThreadLocale(); locale != SortLocale) {
    BySortKey.clear();
    SortedCount = 0;
    SortLocale = locale;
  }
  for (; SortedCount < Names.size(); ++SortedCount) {
    std::string key = GetCaseBlindSortKey(SortLocale, Names[SortedCount]);
    if (!key.empty())
      ++BySortKey.try_emplace(std::move(key), SORTED{SortedCount, 0}).first->second.Count;
  }
  const auto sorted = BySortKey.find(GetCaseBlindSortKey(SortLocale, name));
  return sorted == BySortKey.end() ? nullptr : &sorted->second;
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
