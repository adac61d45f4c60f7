#include "log/error_search.h"

namespace judgelog {

int64_t 找错误行(std::span<const 行指针> 行们, const 查找起点& 从, 查找方向 向) {
  const int64_t n = static_cast<int64_t>(行们.size());
  int64_t 首 = -1, 末 = -1, 选 = -1;
  for (int64_t i = 0; i < n; ++i) {
    const 行指针& 行 = 行们[static_cast<size_t>(i)];
    if (!行 || (行->类型 & 类_ERR) == 0) continue;
    if (首 < 0) 首 = i;
    末 = i;
    const 行序 序{行->序};
    if (向 == 查找方向::下一个) {
      const bool 在后 = 从.含本点 ? !(序 < 从.点.行) : 从.点.行 < 序;
      if (选 < 0 && 在后) 选 = i;
    } else if (序 < 从.点.行) {
      选 = i;
    }
  }
  if (选 >= 0) return 选;
  return 向 == 查找方向::下一个 ? 首 : 末;  // wrap around
}

}  // namespace judgelog
