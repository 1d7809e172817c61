#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/fenced_buffer.h"
#include "tests/support/scarce_memory.h"
#include "tests/support/testing.h"

// What `write` leaves in a buffer of `size` bytes that first holds `start`: when memory runs out
// at its first allocation, then at its second, and so on. The last text is what it leaves with
// memory enough.
template <class WRITE>
std::vector<std::string> WrittenAsMemoryRunsOut(std::string_view start, size_t size,
                                                const WRITE& write) {
  std::vector<std::string> texts;
  for (int allocations = 0;; ++allocations) {
    const CFENCEDBUFFER buffer(size);
    buffer.Get()[start.copy(buffer.Get(), size - 1)] = '\0';
    bool refused = false;
    try {
      const CSCARCEMEMORY memory(allocations);
      write(buffer.Get());
      refused = memory.Refused();
    } catch (const std::bad_alloc&) {
      texts.emplace_back("(std::bad_alloc)");
      continue;
    }
    texts.emplace_back(buffer.Get());
    if (!refused) return texts;
  }
}

// A number as a text, for the cases below: it needs no memory.
inline void WriteNumber(char* buffer, long number) {
  *std::to_chars(buffer, buffer + 11, number).ptr = '\0';
}

// One function that fills a buffer, and what it leaves there with memory enough and without. Where
// it calls something that copes with a shortage on its own, a run may still give the whole result.
struct SHORTAGECASE {
  const char* Name;
  std::string_view Start;
  size_t Size;
  void (*Write)(char* buffer);
  std::string_view Written;
  std::string_view WrittenShort;
};

inline void CheckShortages(std::initializer_list<SHORTAGECASE> cases) {
  for (const auto& c : cases) {
    const std::string name = c.Name;
    CAPTURE(name);
    const std::vector<std::string> texts = WrittenAsMemoryRunsOut(c.Start, c.Size, c.Write);
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
      if (texts[i] != c.Written) CHECK(texts[i] == c.WrittenShort);
    }
    CHECK(texts.back() == c.Written);
  }
}
