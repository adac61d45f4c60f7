#include "ui/input/alert_rule.h"

namespace judgelog {

bool 提醒规则::该提醒(const 提醒事件& 事, int64_t 提醒类别, bool 提醒引擎, const std::function<bool()>& 在前台,
                      时刻 现在) {
  const bool 选中 = (事.类别 & 提醒类别) != 0 || (事.引擎变坏 && 提醒引擎);
  // In front, the trader sees it already; that is no alert and arms nothing.
  if (!选中 || 在前台()) return false;
  if (提醒过_ && 现在 - 上次_ < 提醒间隔) return false;
  提醒过_ = true;
  上次_ = 现在;
  return true;
}

}  // namespace judgelog
