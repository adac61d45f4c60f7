#pragma once
// The current task's log as a replayable session: the messages the engine
// would have sent to bring a fresh viewer to the same lines and title.
#include <string>
#include <vector>

#include "log/log_line.h"

namespace judgelog {

struct 日志状态;

// What the viewer holds of the task besides its lines. No cache address or
// password: a saved file must never carry a secret.
struct 会话任务 {
  std::string 任务id;
  std::string 标题;
  std::string 品种;
  std::string 方向;
  bool 有开仓价差 = false;
  double 开仓价差 = 0;
};

// The task's id and title and every line of the live log, oldest first,
// whatever the filter; the caller holds the log lock.
struct 会话稿 {
  会话任务 任务;
  std::string 状态尾巴;
  std::vector<行指针> 行;
};
会话稿 取会话稿(const 日志状态& 态);

// One JSON message per line, each ended by a line feed: the context, the
// status when one is shown, then one 行 message per line with its time
// ("时间", so a replay shows the original times) and its segments' texts and
// colours ("#RRGGBB").
std::string 写会话(const 会话稿& 稿);

}  // namespace judgelog
