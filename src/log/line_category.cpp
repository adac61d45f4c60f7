#include "log/line_category.h"

#include "log/log_line.h"

namespace judgelog {

int64_t 合成类型(int64_t 自类型, int64_t 附加, int64_t& 上次类型) {
  int64_t 基 = 自类型;
  if (基 != 0) {
    上次类型 = 基;
  } else {
    基 = 上次类型;
  }
  int64_t 位 = 附加 & (类_ERR | 类_过滤);
  if ((基 & 类_开仓) != 0) 位 |= 附加 & 类_开仓成功;
  if ((基 & 类_平仓) != 0) 位 |= 附加 & 类_平仓成功;
  return 基 | 位;
}

int64_t 判行类型(std::string_view 合文, int64_t& 上次类型) {
  const int64_t 自 = 判类型(合文);
  return 合成类型(自, 判附加类型(合文, 自 != 0 ? 自 : 类_开仓 | 类_平仓), 上次类型);
}

}  // namespace judgelog
