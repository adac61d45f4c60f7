#include "ui/paint/toolbar.h"

#include <string>

#include "app/app_context.h"
#include "common/text.h"
#include "common/ui_effects.h"
#include "ui/paint/find_bar.h"

namespace judgelog {
namespace {

constexpr uint32_t 白色 = 0xFFFFFF;
constexpr uint32_t 暂停钮常色 = 0xC8C8C8;
constexpr uint32_t 暂停说明色 = 0x24BFFB;
constexpr int32_t 无测量每单位宽 = 14;

void 画按钮(绘图面& 面, int32_t 左, std::string_view 文, bool 激活, uint32_t 常色) {
  面.填充({左, 按钮顶, 左 + 按钮宽, 按钮底}, 激活 ? 画刷::强调 : 画刷::按钮);
  const 宽串 码 = 转宽(文);
  const int32_t x = 左 + (按钮宽 - 文字宽(面.测量器(), 码)) / 2;
  面.画字(x, 按钮字顶, 码, 激活 ? 白色 : 常色);
}

bool 是筛选值(int64_t 值) {
  for (const auto& 钮 : 筛选按钮表)
    if (钮.值 == 值) return true;
  return false;
}

}  // namespace

int32_t 文字宽(文本测量器* 测量器, std::u16string_view 文) {
  if (文.empty()) return 0;
  if (测量器 != nullptr && 测量器->可用()) return 测量器->测宽(文.data(), 文.size());
  return 无测量每单位宽 * static_cast<int32_t>(文.size());
}

void 提示字(绘图面& 面, int32_t x, int32_t y, std::string_view 文, uint32_t 色) {
  if (文.empty() || 含零字节(文)) return;
  面.画字(x, y, 转宽(文), 色);
}

void 画工具栏(绘图面& 面, 应用上下文& 应用, int32_t w) {
  面.填充({0, 工具栏顶, w, 工具栏底}, 画刷::工具栏);
  const int64_t 筛选 = 应用.日志.访问()->类别筛选;
  for (size_t i = 0; i < 筛选按钮表.size(); ++i) {
    const int32_t 左 = 按钮首左 + 按钮步距 * static_cast<int32_t>(i);
    if (左 >= w) break;
    const auto& 钮 = 筛选按钮表[i];
    画按钮(面, 左, 钮.文, 钮.值 == 筛选, 钮.常色);
  }
  if (w >= 暂停钮右) {
    if (应用.暂停.暂停.load() == 1) {
      画按钮(面, 暂停钮左, "继续", true, 白色);
      提示字(面, 暂停说明左, 按钮字顶, "已暂停 · 忽略 " + std::to_string(应用.暂停.忽略数.load()) + " 条", 暂停说明色);
    } else {
      画按钮(面, 暂停钮左, "暂停", false, 暂停钮常色);
    }
  }
  画查找计数(面, 应用, w);
  面.填充({0, 工具栏底 - 1, w, 工具栏底}, 画刷::强调);
}

bool 工具栏点击(应用上下文& 应用, 界面效果& 效果, int32_t x, int32_t y) {
  if (y < 工具栏顶 || y >= 工具栏底) return false;
  if (x >= 暂停钮左 && x < 暂停钮右) {
    切暂停(应用, 效果);
    return true;
  }
  if (x < 按钮首左) return false;
  const int32_t i = (x - 按钮首左) / 按钮步距;
  if (i >= static_cast<int32_t>(筛选按钮表.size())) return false;
  if (x - 按钮首左 - 按钮步距 * i >= 按钮宽) return false;
  切筛选(应用, 效果, 筛选按钮表[static_cast<size_t>(i)].值);
  return true;
}

void 切筛选(应用上下文& 应用, 界面效果& 效果, int64_t 值) {
  if (!是筛选值(值)) return;
  {
    auto 态 = 应用.日志.访问();
    if (态->类别筛选 == 值) return;
    态->类别筛选 = 值;
    态->重建显示序();
    态->活.顶端行 = 最大顶端(态->显示数(), 可视行数(应用.区.客户区高()));
    态->活.贴底 = true;
  }
  应用.选区.激活 = false;
  效果.刷新滚动条();
  效果.请求重绘();
}

void 切暂停(应用上下文& 应用, 界面效果& 效果) {
  应用.暂停.暂停.store(应用.暂停.暂停.load() == 1 ? 0 : 1);
  应用.暂停.忽略数.store(0);
  应用.暂停.忽略重绘时刻.store(0);
  效果.请求重绘();
}

}  // namespace judgelog
