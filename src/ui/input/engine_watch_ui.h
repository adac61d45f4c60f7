#pragma once
// The UI thread's side of the engine watch and the alerts: composes the title
// tails at each repaint, repaints when they change, runs a seconds timer
// only while a tail could appear or change with time, and raises an alert for
// new lines of a chosen category or an engine that just went away or silent.
// The window calls go through a seam, so this is tested without a window.
#include <chrono>
#include <string>

#include "common/ui_effects.h"
#include "common/ui_state.h"
#include "log/engine_watch.h"
#include "log/watch_shared.h"
#include "ui/input/alert_rule.h"

namespace judgelog {

class 看守平台 {
 public:
  virtual ~看守平台() = default;
  virtual bool 在前台() = 0;
  // Flashes the taskbar button until the window comes to the front and
  // plays the error sound once.
  virtual void 提醒() = 0;
  // Starts or stops the once-a-second timer that calls 检查.
  virtual void 设秒定时(bool 开) = 0;
};

class 看守界面 {
 public:
  看守界面(看守共享& 共享, const 窗口选项& 选项, 界面效果& 效果, 看守平台& 平台)
      : 共享_(共享), 选项_(选项), 效果_(效果), 平台_(平台) {}
  看守界面(const 看守界面&) = delete;
  看守界面& operator=(const 看守界面&) = delete;

  // The tails for the title, at the repaint tick; they count as shown.
  std::string 标题尾巴(看守时刻 现在);
  // News from the pipe thread, or a tick of the seconds timer: alerts, and a
  // repaint when the tails differ from the ones shown.
  void 检查(看守时刻 现在);

 private:
  std::string 评估(看守时刻 现在);

  看守共享& 共享_;
  const 窗口选项& 选项_;
  界面效果& 效果_;
  看守平台& 平台_;
  提醒规则 规则_;
  std::string 已示_;
  引擎健康 上次健康_ = 引擎健康::正常;
  bool 定时开_ = false;
};

}  // namespace judgelog
