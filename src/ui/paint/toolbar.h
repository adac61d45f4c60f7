#pragma once
// The toolbar under the quote bar: seven category filter buttons, the pause
// button and the paused status text.
#include <array>
#include <cstdint>
#include <string_view>

#include "ui/paint/paint_source.h"
#include "ui/paint/surface.h"

namespace judgelog {

struct 筛选按钮 {
  std::string_view 文;
  int64_t 值;     // category bit, 0 for all lines
  uint32_t 常色;  // label colour while not active
};

inline constexpr std::array<筛选按钮, 7> 筛选按钮表{{
    {"全部", 0, 0xC8C8C8},
    {"开仓", 1, 0x80DE4A},
    {"平仓", 2, 0xFAA560},
    {"ERR", 4, 0x7171F8},
    {"开仓成功", 8, 0x80DE4A},
    {"平仓成功", 16, 0xFAA560},
    {"过滤", 32, 0x24BFFB},
}};

// Width of the text in pixels: measured, or 工具栏无测量字宽 per unit without a
// measuring context; 0 for an empty text.
int32_t 文字宽(文本测量器* 测量器, std::u16string_view 文);
// Draws the UTF-8 text at (x, y); nothing for an empty text or one with a zero byte.
void 提示字(绘图面& 面, int32_t x, int32_t y, std::string_view 文, uint32_t 色);

void 画工具栏(绘图面& 面, const 绘制源& 源, int32_t w);

}  // namespace judgelog
