#pragma once
// The not-following badge of the log view: worked out from the log and
// measured once here, so the box painting draws is the box a click hits.
#include <cstdint>
#include <string>

#include "common/text_measurer.h"
#include "log/log_model.h"
#include "ui/layout/follow_badge.h"
#include "ui/layout/layout.h"
#include "ui/paint/surface.h"

namespace judgelog {

struct 未跟随标记稿 {
  未跟随标记 位;
  std::string 文;
};

// The badge for the current view at a client of w × h; takes the log lock.
未跟随标记稿 取未跟随标记(日志模型& 日志, const 布局& L, int32_t w, int32_t h, 文本测量器* 测量器);

// Nothing when the badge is not shown.
void 画未跟随标记(绘图面& 面, const 布局& L, const 未跟随标记稿& 稿);

}  // namespace judgelog
