#include "log/title_tail.h"

namespace judgelog {

void 加状态尾巴(std::string& 出, int64_t 记录丢失) {
  if (记录丢失 <= 0) return;
  出 += " \u00B7 记录丢失 ";
  出 += std::to_string(记录丢失);
  出 += " 条";
}

std::string 拼标题尾巴(const 标题尾巴源& 源, 看守时刻 现在) {
  std::string 出;
  出 += 引擎尾巴文(判引擎(源.引擎, 现在, 源.静默限秒));
  return 出;
}

bool 尾巴会随时间变(const 标题尾巴源& 源) { return 引擎会随时间变(源.引擎, 源.静默限秒); }

}  // namespace judgelog
