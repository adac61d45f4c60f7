#pragma once
// Stepping from ERR line to ERR line (F8, Shift+F8) among the lines the
// current filter shows, in the same order as finding a text.
#include <cstdint>
#include <span>

#include "log/log_line.h"
#include "log/log_search.h"

namespace judgelog {

// Index in 行们 (shown lines, oldest first) of the ERR line to select: the
// first after the starting point's line (or on it, when the search starts at
// the top line without a selection) for 下一个, the last before it for
// 上一个; both wrap around. -1 when no shown line is an ERR line.
int64_t 找错误行(std::span<const 行指针> 行们, const 查找起点& 从, 查找方向 向);

}  // namespace judgelog
