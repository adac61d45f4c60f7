#pragma once
// The text of a slice of a line, for copying: pieces with their colours.
#include <cstdint>
#include <string>
#include <vector>

#include "log/log_line.h"

namespace judgelog {

// One piece of copied text (UTF-8) with the colour it is shown in.
struct 色段 {
  std::string 文;
  uint32_t 色 = 0;  // COLORREF 0x00BBGGRR
  friend bool operator==(const 色段&, const 色段&) = default;
};

// Units from unit u0 of segment s0 up to unit u1 of segment s1, exclusive;
// u1 < 0 stands for the end of s1. Indexes are clamped to the line, so a
// stale selection point never reads outside it. One piece per segment that
// gives text; a cut surrogate pair half becomes U+FFFD.
std::vector<色段> 切行片段(const 日志行& 行, int64_t s0, int64_t u0, int64_t s1, int64_t u1);
std::string 切行文本(const 日志行& 行, int64_t s0, int64_t u0, int64_t s1, int64_t u1);

}  // namespace judgelog
