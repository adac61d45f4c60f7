#pragma once
// What the pipe thread hands the UI thread for the engine watch and the
// alerts: the engine's connects and reads, and the categories of the lines
// stored since the UI thread last looked. The pipe thread posts one message
// when there is news; the UI thread takes it from here.
#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include "log/engine_watch.h"

namespace judgelog {

class 日志模型;

// Which lines the pipe thread has already looked at, per task: a task's lines
// are numbered from its own counter, which a switch back to it resumes.
class 新行游标 {
 public:
  // Category bits of the live task's lines numbered from the last look on;
  // caller holds the log lock.
  int64_t 新到类别(const struct 日志状态& 态);

 private:
  std::map<std::string, int64_t> 已看到_;  // task id -> next line number not yet looked at
};

struct 看守共享 {
  explicit 看守共享(看守时刻 起) : 引擎(起) {}

  引擎监视 引擎;
  // Categories of lines stored since the UI thread took them.
  std::atomic<int64_t> 待提醒类别{0};
  // Set by the UI thread while the title shows a tail: the next read must
  // tell it, so the tail goes at once.
  std::atomic<bool> 尾巴在示{false};

  // Pipe thread, after the lines of a read are stored. True when the UI
  // thread should be told (post one message).
  bool 读完(日志模型& 日志, 看守时刻 现在);

 private:
  新行游标 游标_;  // pipe thread only
};

}  // namespace judgelog
