#include "ui/input/selection.h"

#include <algorithm>
#include <string_view>

#include "common/text.h"

namespace judgelog {

std::vector<色段> 切行片段(const 日志行& 行, int64_t s0, int64_t u0, int64_t s1, int64_t u1) {
  std::vector<色段> 出;
  const 片段表 片段 = 行.片段();
  const int64_t 段数 = static_cast<int64_t>(片段.size());
  if (段数 == 0) return 出;
  if (s0 < 0) s0 = 0;
  if (s1 >= 段数) s1 = 段数 - 1;
  if (s0 > s1) return 出;
  for (int64_t i = s0; i <= s1; ++i) {
    const 日志片段 段 = 片段[static_cast<size_t>(i)];
    const int64_t n = 段.单位数();
    int64_t 从 = i == s0 ? u0 : 0;
    if (从 < 0) 从 = 0;
    int64_t 到 = (i == s1 && u1 >= 0) ? u1 : n;
    到 = std::min(到, n);
    if (从 < 到) {
      出.push_back({转窄(段.码().substr(static_cast<size_t>(从), static_cast<size_t>(到 - 从))), 段.色()});
    }
  }
  return 出;
}

}  // namespace judgelog
