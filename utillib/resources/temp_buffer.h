#pragma once

#include <memory>

namespace QzWUtil {

// Owns a zero-filled heap buffer. Throws std::bad_alloc when there is no room for it.
class CTEMPBUFFER {
 public:
  explicit CTEMPBUFFER(long size) : Buffer(std::make_unique<char[]>(size)) {}

  char* Get() const noexcept { return Buffer.get(); }

 private:
  std::unique_ptr<char[]> Buffer;
};

}  // namespace QzWUtil
