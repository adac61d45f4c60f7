#include "common/repaint_pacer.h"

#include <algorithm>

namespace judgelog {

重绘节奏::动作 重绘节奏::绘制于(时刻 现在) {
  已绘过_ = true;
  上次绘制_ = 现在;
  待绘_ = false;
  定时中_ = true;
  // The window is open: later requests coalesce until the timer ends it.
  return {true, 定时::开, 重绘窗口};
}

重绘节奏::动作 重绘节奏::等到窗口末(时刻 现在) {
  定时中_ = true;
  // Rounded up: a timer that fires early only asks again for the rest.
  const auto 余 = std::chrono::ceil<std::chrono::milliseconds>(上次绘制_ + 重绘窗口 - 现在);
  return {false, 定时::开, std::max(余, std::chrono::milliseconds(1))};
}

重绘节奏::动作 重绘节奏::请求(时刻 现在) {
  if (待绘_) return {};
  if (定时中_) {
    // The running timer ends the window; moving it would put the repaint off.
    待绘_ = true;
    return {};
  }
  if (已绘过_ && 现在 - 上次绘制_ < 重绘窗口) {
    待绘_ = true;
    return 等到窗口末(现在);
  }
  return 绘制于(现在);
}

重绘节奏::动作 重绘节奏::到时(时刻 现在) {
  if (!待绘_) {
    定时中_ = false;  // nothing came during the window: idle again
    return {false, 定时::停, {}};
  }
  if (现在 - 上次绘制_ < 重绘窗口) return 等到窗口末(现在);
  return 绘制于(现在);
}

}  // namespace judgelog
