#include "ui/layout/hit_test.h"

#include <algorithm>

#include "ui/layout/layout.h"

namespace judgelog {
int32_t 字宽值(const 日志片段& 段, int64_t i) {
  const int64_t n = 段.单位数();
  if (i <= 0 || n <= 0) return 0;
  if (i >= n) return 段.宽();
  if (段.已量()) return 段.前缀宽(i);
  return static_cast<int32_t>(static_cast<int64_t>(段.宽()) * i / n);
}

int64_t 字下标(const 日志片段& 段, int32_t px) {
  const int64_t n = 段.单位数();
  if (n <= 0) return 0;
  for (int64_t i = 1; i <= n; ++i) {
    if (px < 字宽值(段, i)) return i - 1;
  }
  return n;
}

行内位置 定位(const 日志行& 行, const 布局& L, int32_t x) {
  const 片段表 片段 = 行.片段();
  if (片段.empty()) return {};
  int32_t r = x - L.文字左距;
  if (r < 0) r = 0;
  const int64_t 末 = static_cast<int64_t>(片段.size()) - 1;
  for (int64_t i = 0; i < 末; ++i) {
    const 日志片段 段 = 片段[static_cast<size_t>(i)];
    if (r < 段.宽()) return {i, 字下标(段, r)};
    r -= 段.宽();
  }
  const 日志片段 尾 = 片段.back();
  r = std::min(r, 尾.宽());
  return {末, 字下标(尾, r)};
}

bool 点前(const 选点& a, const 选点& b) { return a < b; }

选区范围 选区(const 选区状态& 态) {
  if (!态.激活) return {};
  if (点前(态.光标, 态.锚)) return {态.光标, 态.锚, true, 态.日志号};
  return {态.锚, 态.光标, true, 态.日志号};
}

行内切片 选中切片(const 日志行& 行, const 选点& 起, const 选点& 止) {
  const 行序 序{行.序};
  if (序 < 起.行 || 止.行 < 序) return {};
  行内切片 片{true, 0, 0, static_cast<int64_t>(行.片段().size()) - 1, -1};
  if (序 == 起.行) 片.首段 = 起.片段, 片.首单位 = 起.单位;
  if (序 == 止.行) 片.末段 = 止.片段, 片.末单位 = 止.单位;
  return 片;
}

}  // namespace judgelog
