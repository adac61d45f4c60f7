#include "ui/input/toolbar_clicks.h"

#include "log/category_filters.h"
#include "ui/layout/layout.h"
#include "ui/layout/toolbar_layout.h"

namespace judgelog {

bool 工具栏点击(交互环境& 环境, int32_t x, int32_t y) {
  // The buttons' boxes do not depend on the count's room.
  const 工具栏目标 中 = 工具栏命中(排工具栏(当前布局(环境.区), 环境.区.宽.load(), 0), x, y);
  switch (中.类) {
    case 工具栏目标类::筛选:
      切筛选(环境, 中.筛选值);
      return true;
    case 工具栏目标类::暂停:
      切暂停(环境.暂停, 环境.效果);
      return true;
    case 工具栏目标类::无:
      break;
  }
  return false;
}

void 切筛选(交互环境& 环境, int64_t 值) {
  if (!是筛选值(值)) return;
  {
    auto 态 = 环境.日志.访问();
    if (态->类别筛选 == 值) return;
    态->设筛选(值, 环境.滚动().可视());
  }
  环境.效果.刷新滚动条();
  环境.效果.请求重绘();
}

void 切暂停(暂停状态& 暂停, 界面效果& 效果) {
  暂停.暂停.store(暂停.暂停.load() == 1 ? 0 : 1);
  暂停.忽略数.store(0);
  暂停.忽略重绘时刻.store(0);
  效果.请求重绘();
}

}  // namespace judgelog
