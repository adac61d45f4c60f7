#include "log/title_tail.h"

namespace judgelog {

std::string 拼标题尾巴(const 标题尾巴源& 源, 看守时刻 现在) {
  std::string 出;
  出 += 引擎尾巴文(判引擎(源.引擎, 现在, 源.静默限秒));
  return 出;
}

bool 尾巴会随时间变(const 标题尾巴源& 源) { return 引擎会随时间变(源.引擎, 源.静默限秒); }

}  // namespace judgelog
