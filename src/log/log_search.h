#pragma once
// Finding a text in the lines the current filter shows. The caller takes the
// shown lines under the log lock (lines never change once made) and searches
// them after releasing it, so intake never waits for a search.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/view_state.h"
#include "log/log_line.h"

namespace judgelog {

// The longest search text, in UTF-16 units: a longer one is cut (and the count
// says so), which keeps the matcher's tables and the field's text small.
inline constexpr size_t 查找词上限 = 1024;

// The text actually searched for: at most 查找词上限 units, never ending on
// the high half of a surrogate pair.
std::u16string_view 截查找词(std::u16string_view 词);

// Every occurrence of a pattern, overlapping ones included, in time linear in
// the text and the pattern, with constant extra space (two-way matching).
class 双向匹配器 {
 public:
  explicit 双向匹配器(std::u16string_view 词);
  // Calls 报(i) for each start i, in increasing order.
  template <class 回调>
  void 逐个(std::u16string_view 文, 回调&& 报) const;

 private:
  std::u16string 词_;
  int64_t 界_ = -1;     // the critical position: the pattern splits after it
  int64_t 周期_ = 1;    // the period, or a safe shift when the pattern is not periodic
  bool 有周期_ = true;  // the left part repeats inside the right one
};

struct 查找结果 {
  bool 有 = false;
  选点 起;            // first unit of the match
  选点 止;            // end of the match inside the segment of its last unit
  int64_t 第 = 0;     // 1-based place of this match among all matches
  int64_t 总数 = 0;   // matches in the searched lines
  bool 截断 = false;  // the text searched for was cut to 查找词上限 units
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
// 行们 are the shown lines, oldest first.
查找结果 查找(std::span<const 行指针> 行们, std::u16string_view 词, const 查找起点& 从, 查找方向 向);

// "第 3 / 17 处", or "无匹配" when there is none, with a note when the text
// searched for was cut.
std::string 查找计数文(const 查找结果& 果);

template <class 回调>
void 双向匹配器::逐个(std::u16string_view 文, 回调&& 报) const {
  const int64_t m = static_cast<int64_t>(词_.size());
  const int64_t n = static_cast<int64_t>(文.size());
  if (m == 0 || n < m) return;
  const char16_t* x = 词_.data();
  const char16_t* y = 文.data();
  const int64_t l = 界_;
  int64_t j = 0;
  if (有周期_) {
    // Units of the left part already known to match after a shift by the period.
    int64_t 记 = -1;
    while (j <= n - m) {
      int64_t i = std::max(l, 记) + 1;
      while (i < m && x[i] == y[i + j]) ++i;
      if (i < m) {
        j += i - l;
        记 = -1;
        continue;
      }
      i = l;
      while (i > 记 && x[i] == y[i + j]) --i;
      if (i <= 记) 报(static_cast<size_t>(j));
      j += 周期_;
      记 = m - 周期_ - 1;
    }
    return;
  }
  while (j <= n - m) {
    int64_t i = l + 1;
    while (i < m && x[i] == y[i + j]) ++i;
    if (i < m) {
      j += i - l;
      continue;
    }
    i = l;
    while (i >= 0 && x[i] == y[i + j]) --i;
    if (i < 0) 报(static_cast<size_t>(j));
    j += 周期_;
  }
}

}  // namespace judgelog
