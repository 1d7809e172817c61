#pragma once

#include <string>

namespace QzCore {

inline constexpr size_t kMaxFormattedText = 2047;

// Replaces `text` with what printf would write, cut at kMaxFormattedText characters, and returns
// it. The arguments may point into `text`.
[[gnu::format(gnu_printf, 2, 3)]] std::string& FormatString(std::string& text, const char* format,
                                                            ...);

}  // namespace QzCore
