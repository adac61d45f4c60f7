#include "ui/paint/find_bar.h"

#include <algorithm>

#include "common/text.h"
#include "ui/paint/label_text.h"

namespace judgelog {
namespace {

constexpr uint32_t 计数色 = 0xC8C8C8;

}  // namespace

void 画查找计数(绘图面& 面, const 绘制源& 源, const 工具栏布局& 排, int32_t w) {
  if (!源.查找.打开) return;
  const 布局& L = 源.局;
  面.填充({std::min(排.计数区.左, 排.查找框.左), L.工具栏顶, w, L.工具栏底 - L.线宽}, 画刷::工具栏);
  const std::string& 文 = 源.查找.计数文;
  if (文.empty()) return;
  const int32_t 宽 = 文字宽(面.测量器(), 转宽(文), L);
  if (宽 > 排.计数区.右 - 排.计数区.左) return;
  提示字(面, 排.计数区.右 - 宽, L.按钮字顶, 文, 计数色);
}

}  // namespace judgelog
