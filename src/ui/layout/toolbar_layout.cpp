#include "ui/layout/toolbar_layout.h"

#include <algorithm>

#include "common/text.h"
#include "log/log_search.h"

namespace judgelog {

工具栏布局 排工具栏(const 布局& L, int32_t 客户宽, int32_t 计数宽) {
  工具栏布局 排;
  排.带顶 = L.工具栏顶;
  排.带底 = L.工具栏底;
  for (size_t i = 0; i < 类别筛选表.size(); ++i) {
    const int32_t 左 = L.按钮首左 + L.按钮步距 * static_cast<int32_t>(i);
    if (左 >= 客户宽) break;
    排.筛选钮[i] = {左, L.按钮顶, 左 + L.按钮宽, L.按钮底};
    排.筛选钮数 = i + 1;
  }
  排.有暂停钮 = 客户宽 >= L.暂停钮右;
  if (排.有暂停钮) 排.暂停钮 = {L.暂停钮左, L.按钮顶, L.暂停钮右, L.按钮底};
  排.暂停说明左 = L.暂停说明左;

  // The count may cover the paused status text but nothing left of it; where
  // the pause button is not shown its place is still kept clear.
  const int32_t 计数界 = 排.有暂停钮 ? L.暂停说明左 : L.暂停钮左;
  const int32_t 框右 = std::max(客户宽 - L.查找框右距, 0);
  int32_t 框左 = std::max(框右 - L.查找框宽, 0);
  const int64_t 需左 = static_cast<int64_t>(计数界) + std::max(计数宽, 0) + L.查找计数间距;
  if (框左 < 需左) 框左 = static_cast<int32_t>(std::min<int64_t>(需左, std::max(框右 - L.查找框最小宽, 0)));
  排.查找框 = {框左, L.按钮顶, 框右, L.按钮底};
  排.计数区 = {计数界, L.按钮顶, std::max(计数界, 框左 - L.查找计数间距), L.按钮底};
  return 排;
}

std::u16string 最宽计数文() {
  查找结果 果;
  果.有 = true;
  果.第 = 1000;
  果.总数 = 1000;
  return 转宽(查找计数文(果));
}

按钮字位 排按钮字(const 布局& L, const 矩形& 框, int32_t 标签宽, int32_t 计数宽) {
  const int32_t 框宽 = 框.右 - 框.左;
  按钮字位 位;
  if (计数宽 > 0) {
    const int64_t 组宽 = int64_t{标签宽} + L.按钮计数间距 + 计数宽;
    if (组宽 <= int64_t{框宽} - 2 * int64_t{L.按钮内边距}) {
      位.标签x = 框.左 + static_cast<int32_t>((框宽 - 组宽) / 2);
      位.计数x = 位.标签x + 标签宽 + L.按钮计数间距;
      位.有计数 = true;
      return 位;
    }
  }
  位.标签x = 框.左 + (框宽 - 标签宽) / 2;
  return 位;
}

工具栏目标 工具栏命中(const 工具栏布局& 排, int32_t x, int32_t y) {
  if (y < 排.带顶 || y >= 排.带底) return {};
  const auto 列中 = [x](const 矩形& 框) { return x >= 框.左 && x < 框.右; };
  for (size_t i = 0; i < 排.筛选钮数; ++i)
    if (列中(排.筛选钮[i])) return {工具栏目标类::筛选, 类别筛选表[i].值};
  if (排.有暂停钮 && 列中(排.暂停钮)) return {工具栏目标类::暂停, 0};
  return {};
}

}  // namespace judgelog
