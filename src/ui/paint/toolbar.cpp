#include "ui/paint/toolbar.h"

#include <array>
#include <string>

#include "common/number_format.h"
#include "common/text.h"
#include "ui/paint/find_bar.h"

namespace judgelog {
namespace {

constexpr uint32_t 白色 = 0xFFFFFF;
constexpr uint32_t 暂停钮常色 = 0xC8C8C8;
constexpr uint32_t 暂停说明色 = 0x24BFFB;
constexpr uint32_t 计数常色 = 0x8A8A8A;
constexpr uint32_t 未阅错误色 = 0x7171F8;

// The count beside the label, or none (empty 计数): left out when it does not fit.
void 画按钮(绘图面& 面, const 布局& L, const 矩形& 框, std::string_view 文, bool 激活, uint32_t 常色,
            std::string_view 计数 = {}, uint32_t 计数色 = 计数常色) {
  面.填充(框, 激活 ? 画刷::强调 : 画刷::按钮);
  const 宽串 码 = 转宽(文);
  const 宽串 计数码 = 转宽(计数);
  const 按钮字位 位 = 排按钮字(L, 框, 文字宽(面.测量器(), 码, L), 文字宽(面.测量器(), 计数码, L));
  面.画字(位.标签x, L.按钮字顶, 码, 激活 ? 白色 : 常色);
  if (位.有计数) 面.画字(位.计数x, L.按钮字顶, 计数码, 激活 ? 白色 : 计数色);
}

// What the filter buttons read of the log, in one hold of the lock.
struct 筛选钮读数 {
  int64_t 筛选 = 0;
  std::array<int64_t, 类别筛选表.size()> 计数{};
  bool 未阅错误 = false;
};

筛选钮读数 读筛选钮(日志模型& 日志) {
  筛选钮读数 读;
  auto 态 = 日志.访问();
  读.筛选 = 态->类别筛选;
  for (size_t i = 0; i < 类别筛选表.size(); ++i) 读.计数[i] = 态->类计数(类别筛选表[i].值);
  读.未阅错误 = 态->有未阅错误();
  return 读;
}

}  // namespace

工具栏布局 排工具栏(绘图面& 面, const 布局& L, int32_t w) {
  return 排工具栏(L, w, 文字宽(面.测量器(), 最宽计数文(), L));
}

void 画工具栏(绘图面& 面, const 绘制源& 源, int32_t w) {
  const 布局& L = 源.局;
  const 工具栏布局 排 = 排工具栏(面, L, w);
  面.填充({0, L.工具栏顶, w, L.工具栏底}, 画刷::工具栏);
  const 筛选钮读数 读 = 读筛选钮(源.日志);
  for (size_t i = 0; i < 排.筛选钮数; ++i) {
    const auto& 项 = 类别筛选表[i];
    const bool 红 = 项.值 == 类_ERR && 读.未阅错误;
    // A category holding nothing shows its label alone.
    const std::string 计数 = 读.计数[i] > 0 ? 计数文(读.计数[i]) : std::string();
    画按钮(面, L, 排.筛选钮[i], 项.文, 项.值 == 读.筛选, 项.常色, 计数, 红 ? 未阅错误色 : 计数常色);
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
