#pragma once
// Finding a text in the lines the current filter shows. A pure function of
// the log state: the caller holds the log lock while it runs.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ui_state.h"

namespace judgelog {

struct 日志状态;

struct 查找结果 {
  bool 有 = false;
  选点 起;           // first unit of the match
  选点 止;           // end of the match inside the segment of its last unit
  int64_t 第 = 0;    // 1-based place of this match among all matches
  int64_t 总数 = 0;  // matches in the shown lines
};

enum class 查找方向 { 下一个, 上一个 };

// Where a search starts: after the current selection's start, or, without a
// selection, at the top line (a match on the top line itself then counts).
struct 查找起点 {
  选点 点;
  bool 含本点 = false;
};

// ASCII letters match regardless of case, every other unit exactly; a match
// never begins or ends between the two halves of a surrogate pair. Matches
// do not overlap (each is looked for after the end of the one before) and
// may run across segments. The next match is the first one after the
// starting point, the previous one the last before it; both wrap around.
查找结果 查找(const 日志状态& 态, std::u16string_view 词, const 查找起点& 从, 查找方向 向);

// "第 3 / 17 处", or "无匹配" when there is none.
std::string 查找计数文(const 查找结果& 果);

}  // namespace judgelog
