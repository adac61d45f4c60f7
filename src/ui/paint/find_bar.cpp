#include "ui/paint/find_bar.h"

#include <algorithm>

#include "app/app_context.h"
#include "common/text.h"
#include "ui/paint/toolbar.h"

namespace judgelog {
namespace {

constexpr uint32_t 计数色 = 0xC8C8C8;

}  // namespace

矩形 查找框区(int32_t w) {
  const int32_t 右 = w - 查找框右距;
  return {std::max(右 - 查找框宽, 0), 按钮顶, std::max(右, 0), 按钮底};
}

void 画查找计数(绘图面& 面, 应用上下文& 应用, int32_t w) {
  if (!应用.查找.打开) return;
  const 矩形 框 = 查找框区(w);
  面.填充({std::min(暂停说明左, 框.左), 工具栏顶, w, 工具栏底 - 1}, 画刷::工具栏);
  const std::string& 文 = 应用.查找.计数文;
  if (文.empty()) return;
  const int32_t 宽 = 文字宽(面.测量器(), 转宽(文));
  提示字(面, 框.左 - 查找计数间距 - 宽, 按钮字顶, 文, 计数色);
}

}  // namespace judgelog
