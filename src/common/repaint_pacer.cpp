#include "common/repaint_pacer.h"

#include <algorithm>

namespace judgelog {

重绘节奏::动作 重绘节奏::等到窗口末(时刻 现在) const {
  const auto 余 = 上次绘制_ + 重绘窗口 - 现在;
  // Round up: a timer that fires early only asks again for the rest.
  return {false, std::max(std::chrono::ceil<std::chrono::milliseconds>(余), std::chrono::milliseconds(1))};
}

重绘节奏::动作 重绘节奏::请求(时刻 现在) {
  if (待绘_) return 等到窗口末(现在);
  if (已绘过_ && 现在 - 上次绘制_ < 重绘窗口) {
    待绘_ = true;
    return 等到窗口末(现在);
  }
  已绘过_ = true;
  上次绘制_ = 现在;
  // The window is open: later requests coalesce until the timer ends it.
  return {true, 重绘窗口};
}

重绘节奏::动作 重绘节奏::到时(时刻 现在) {
  if (!待绘_) return {};  // nothing came during the window: idle again
  if (现在 - 上次绘制_ < 重绘窗口) return 等到窗口末(现在);
  待绘_ = false;
  上次绘制_ = 现在;
  return {true, 重绘窗口};
}

}  // namespace judgelog
