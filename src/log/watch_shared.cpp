#include "log/watch_shared.h"

#include "log/log_model.h"

namespace judgelog {

int64_t 新行游标::新到类别(const 日志状态& 态) {
  int64_t& 看到 = 已看到_[态.当前任务id];
  const int64_t 下次 = 态.活.下次序;
  // A cleared log numbers from 0 again.
  if (下次 < 看到) 看到 = 0;
  int64_t 类 = 0;
  for (size_t c = 0; c < 态.活.类序s.size(); ++c) {
    const auto& 序们 = 态.活.类序s[c];
    if (!序们.empty() && 序们.back() >= 看到) 类 |= int64_t{1} << c;
  }
  看到 = 下次;
  // Tasks whose archive is gone can never come back with their numbers.
  if (已看到_.size() > 存档上限 + 1) {
    for (auto i = 已看到_.begin(); i != 已看到_.end();) {
      if (i->first != 态.当前任务id && !态.存档.contains(i->first)) {
        i = 已看到_.erase(i);
      } else {
        ++i;
      }
    }
  }
  return 类;
}

bool 看守共享::读完(日志模型& 日志, 看守时刻 现在) {
  引擎.读到(现在);
  int64_t 类 = 0;
  {
    auto 态 = 日志.访问();
    类 = 游标_.新到类别(*态);
  }
  bool 通知 = 尾巴在示.exchange(false);
  if (类 != 0 && 待提醒类别.fetch_or(类) == 0) 通知 = true;
  return 通知;
}

}  // namespace judgelog
