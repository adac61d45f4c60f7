#include "ui/paint/toolbar.h"

#include <string>

#include "common/text.h"
#include "ui/paint/find_bar.h"

namespace judgelog {
namespace {

constexpr uint32_t 白色 = 0xFFFFFF;
constexpr uint32_t 暂停钮常色 = 0xC8C8C8;
constexpr uint32_t 暂停说明色 = 0x24BFFB;

void 画按钮(绘图面& 面, const 布局& L, const 矩形& 框, std::string_view 文, bool 激活, uint32_t 常色) {
  面.填充(框, 激活 ? 画刷::强调 : 画刷::按钮);
  const 宽串 码 = 转宽(文);
  const int32_t x = 框.左 + (框.右 - 框.左 - 文字宽(面.测量器(), 码, L)) / 2;
  面.画字(x, L.按钮字顶, 码, 激活 ? 白色 : 常色);
}

}  // namespace

工具栏布局 排工具栏(绘图面& 面, const 布局& L, int32_t w) {
  return 排工具栏(L, w, 文字宽(面.测量器(), 最宽计数文(), L));
}

void 画工具栏(绘图面& 面, const 绘制源& 源, int32_t w) {
  const 布局& L = 源.局;
  const 工具栏布局 排 = 排工具栏(面, L, w);
  面.填充({0, L.工具栏顶, w, L.工具栏底}, 画刷::工具栏);
  const int64_t 筛选 = 源.日志.访问()->类别筛选;
  for (size_t i = 0; i < 排.筛选钮数; ++i) {
    const auto& 项 = 类别筛选表[i];
    画按钮(面, L, 排.筛选钮[i], 项.文, 项.值 == 筛选, 项.常色);
  }
  if (排.有暂停钮) {
    if (源.暂停.暂停.load() == 1) {
      画按钮(面, L, 排.暂停钮, "继续", true, 白色);
      提示字(面, 排.暂停说明左, L.按钮字顶, "已暂停 · 忽略 " + std::to_string(源.暂停.忽略数.load()) + " 条",
             暂停说明色);
    } else {
      画按钮(面, L, 排.暂停钮, "暂停", false, 暂停钮常色);
    }
  }
  画查找计数(面, 源, 排, w);
  面.填充({0, L.工具栏底 - L.线宽, w, L.工具栏底}, 画刷::强调);
}

}  // namespace judgelog
