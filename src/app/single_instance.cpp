#include "app/single_instance.h"

namespace judgelog {

单实例结果 决定启动(const 单实例操作& 操作) {
  if (操作.等锁(0)) return 单实例结果::启动;
  for (int 已等 = 0; 已等 < 单实例等待毫秒; 已等 += 单实例片毫秒) {
    if (操作.唤起已运行()) return 操作.等锁(唤起后等锁毫秒) ? 单实例结果::启动 : 单实例结果::已唤起;
    if (操作.等锁(单实例片毫秒)) return 单实例结果::启动;
  }
  return 单实例结果::放弃;
}

}  // namespace judgelog
