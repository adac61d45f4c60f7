#include "ui/layout/follow_badge.h"

#include "common/number_format.h"

namespace judgelog {

std::string 未跟随标记文(int64_t n) { return "未跟随 · 新增 " + 计数文(n) + " 条 ▼"; }

未跟随标记 排未跟随标记(const 布局& L, int32_t 客户宽, int32_t 客户高, int32_t 文宽, bool 贴底, bool 下有行) {
  if (贴底 || !下有行 || 客户宽 <= 0 || 客户高 <= 0) return {};
  const int64_t 右 = int64_t{客户宽} - L.标记右距;
  const int64_t 左 = 右 - 文宽 - 2 * int64_t{L.标记内边距};
  if (左 < L.文字左距) return {};
  const int32_t 上 = L.行顶(L.可视行数(客户高) - 1);
  return {true, {static_cast<int32_t>(左), 上, static_cast<int32_t>(右), 上 + L.行高}};
}

}  // namespace judgelog
