#pragma once
// Every box of the toolbar at a client width, and what a click there hits.
// Painting draws these boxes and input hit-tests the same ones, so a button
// that is not drawn cannot react.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "log/category_filters.h"
#include "ui/layout/layout.h"
#include "ui/layout/rect.h"

namespace judgelog {

struct 工具栏布局 {
  // The filter buttons shown, in 类别筛选表 order: each one that starts inside
  // the width, drawn whole (the buffer's edge cuts it).
  std::array<矩形, 类别筛选表.size()> 筛选钮{};
  size_t 筛选钮数 = 0;
  // The pause button only when the width holds all of it.
  矩形 暂停钮{};
  bool 有暂停钮 = false;
  // Where the paused status text starts.
  int32_t 暂停说明左 = 0;
  // The find field (a child window while find is open) and the room left of
  // it for the count; the count is drawn only where it fits in that room.
  矩形 查找框{};
  矩形 计数区{};
  // The toolbar band's rows, bottom exclusive: a button answers in all of them.
  int32_t 带顶 = 0;
  int32_t 带底 = 0;
};

// 计数宽 is the width of the widest count the field must leave room for
// (最宽计数文, measured in the UI font).
工具栏布局 排工具栏(const 布局& L, int32_t 客户宽, int32_t 计数宽);

// The count the field leaves room for.
std::u16string 最宽计数文();

// Where a filter button's label and count are drawn.
struct 按钮字位 {
  int32_t 标签x = 0;
  int32_t 计数x = 0;
  bool 有计数 = false;  // false: the count did not fit and is left out
  friend bool operator==(const 按钮字位&, const 按钮字位&) = default;
};

// The label (标签宽 wide) and the count (计数宽, 0 for none) in the button
// 框: centred together when both fit inside its edge room, else the label
// alone centred as before and no count.
按钮字位 排按钮字(const 布局& L, const 矩形& 框, int32_t 标签宽, int32_t 计数宽);

enum class 工具栏目标类 : uint8_t { 无, 筛选, 暂停 };

struct 工具栏目标 {
  工具栏目标类 类 = 工具栏目标类::无;
  int64_t 筛选值 = 0;  // the category filter, for 筛选
  friend bool operator==(const 工具栏目标&, const 工具栏目标&) = default;
};

// The button under client (x, y): only a shown one, in its columns, anywhere
// in the toolbar band (a press on the band's edge rows still reaches it).
工具栏目标 工具栏命中(const 工具栏布局& 排, int32_t x, int32_t y);

}  // namespace judgelog
