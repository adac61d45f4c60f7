#pragma once
// When the viewer calls the trader: a line of a chosen category, or the
// engine going away or silent (when chosen), while the window is not in
// front. One alert, then nothing for 10 s, so a burst is one alert. Pure: fed
// with events and their times, so it is tested without a window.
#include <chrono>
#include <cstdint>
#include <functional>

#include "common/ui_state.h"
#include "log/log_line.h"

namespace judgelog {

inline constexpr std::chrono::seconds 提醒间隔{10};

struct 提醒事件 {
  int64_t 类别 = 0;       // category bits of the lines that arrived
  bool 引擎变坏 = false;  // the engine just went away or silent
};

class 提醒规则 {
 public:
  using 时刻 = std::chrono::steady_clock::time_point;
  // True when this event should flash the taskbar button and sound.
  // 提醒类别 and 提醒引擎 are the trader's choices (窗口选项). 在前台 is
  // asked only for an event the trader chose: it is a call into the window
  // system, and the pipe thread reports news at every read of a burst.
  bool 该提醒(const 提醒事件& 事, int64_t 提醒类别, bool 提醒引擎, const std::function<bool()>& 在前台, 时刻 现在);

 private:
  bool 提醒过_ = false;
  时刻 上次_{};
};

}  // namespace judgelog
