#include "ui/input/toolbar_clicks.h"

#include "ui/layout/layout.h"
#include "ui/paint/toolbar.h"

namespace judgelog {
namespace {

bool 是筛选值(int64_t 值) {
  for (const auto& 钮 : 筛选按钮表)
    if (钮.值 == 值) return true;
  return false;
}

}  // namespace

bool 工具栏点击(交互环境& 环境, int32_t x, int32_t y) {
  const 布局 L = 当前布局(环境.区);
  if (y < L.工具栏顶 || y >= L.工具栏底) return false;
  if (x >= L.暂停钮左 && x < L.暂停钮右) {
    切暂停(环境.暂停, 环境.效果);
    return true;
  }
  if (x < L.按钮首左) return false;
  const int32_t i = (x - L.按钮首左) / L.按钮步距;
  if (i >= static_cast<int32_t>(筛选按钮表.size())) return false;
  if (x - L.按钮首左 - L.按钮步距 * i >= L.按钮宽) return false;
  切筛选(环境, 筛选按钮表[static_cast<size_t>(i)].值);
  return true;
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
