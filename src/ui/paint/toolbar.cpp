#include "ui/paint/toolbar.h"

#include <string>

#include "common/text.h"
#include "ui/layout/layout.h"
#include "ui/paint/find_bar.h"

namespace judgelog {
namespace {

constexpr uint32_t 白色 = 0xFFFFFF;
constexpr uint32_t 暂停钮常色 = 0xC8C8C8;
constexpr uint32_t 暂停说明色 = 0x24BFFB;

void 画按钮(绘图面& 面, const 布局& L, int32_t 左, std::string_view 文, bool 激活, uint32_t 常色) {
  面.填充({左, L.按钮顶, 左 + L.按钮宽, L.按钮底}, 激活 ? 画刷::强调 : 画刷::按钮);
  const 宽串 码 = 转宽(文);
  const int32_t x = 左 + (L.按钮宽 - 文字宽(面.测量器(), 码, L)) / 2;
  面.画字(x, L.按钮字顶, 码, 激活 ? 白色 : 常色);
}

}  // namespace

int32_t 文字宽(文本测量器* 测量器, std::u16string_view 文, const 布局& L) {
  if (文.empty()) return 0;
  if (测量器 != nullptr && 测量器->可用()) return 测量器->测宽(文.data(), 文.size());
  return L.工具栏无测量字宽 * static_cast<int32_t>(文.size());
}

void 提示字(绘图面& 面, int32_t x, int32_t y, std::string_view 文, uint32_t 色) {
  if (文.empty() || 含零字节(文)) return;
  面.画字(x, y, 转宽(文), 色);
}

void 画工具栏(绘图面& 面, const 绘制源& 源, int32_t w) {
  const 布局& L = 源.局;
  面.填充({0, L.工具栏顶, w, L.工具栏底}, 画刷::工具栏);
  const int64_t 筛选 = 源.日志.访问()->类别筛选;
  for (size_t i = 0; i < 筛选按钮表.size(); ++i) {
    const int32_t 左 = L.按钮首左 + L.按钮步距 * static_cast<int32_t>(i);
    if (左 >= w) break;
    const auto& 钮 = 筛选按钮表[i];
    画按钮(面, L, 左, 钮.文, 钮.值 == 筛选, 钮.常色);
  }
  if (w >= L.暂停钮右) {
    if (源.暂停.暂停.load() == 1) {
      画按钮(面, L, L.暂停钮左, "继续", true, 白色);
      提示字(面, L.暂停说明左, L.按钮字顶, "已暂停 · 忽略 " + std::to_string(源.暂停.忽略数.load()) + " 条",
             暂停说明色);
    } else {
      画按钮(面, L, L.暂停钮左, "暂停", false, 暂停钮常色);
    }
  }
  画查找计数(面, 源, w);
  面.填充({0, L.工具栏底 - L.线宽, w, L.工具栏底}, 画刷::强调);
}

}  // namespace judgelog
