#pragma once
// The window side of the engine watch: foreground test, taskbar flash and
// error sound, the seconds timer; and the message the pipe thread posts.
#include <windows.h>

#include "ui/input/engine_watch_ui.h"

namespace judgelog {

class Win32信使;

// The once-a-second timer of the engine watch (the repaint timer is 1).
inline constexpr UINT_PTR 看守定时器 = 2;
// Posted by the pipe thread: engine connected or left, lines to alert for, or
// a read while a tail shows.
inline constexpr UINT 看守消息 = WM_APP + 3;

class Win32看守平台 : public 看守平台 {
 public:
  explicit Win32看守平台(Win32信使& 信使) : 信使_(信使) {}
  bool 在前台() override;
  void 提醒() override;
  void 设秒定时(bool 开) override;

 private:
  Win32信使& 信使_;
};

// Any thread: tells the UI thread there is news for the watch.
void 投递看守消息(Win32信使& 信使);

}  // namespace judgelog
