#pragma once
// The toolbar under the quote bar: seven category filter buttons, the pause
// button and the paused status text; the clicks on it and the two switches
// behind the buttons.
#include <array>
#include <cstdint>
#include <string_view>

#include "ui/paint/surface.h"

namespace judgelog {

struct 应用上下文;
class 界面效果;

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

inline constexpr int32_t 工具栏顶 = 22;
inline constexpr int32_t 工具栏底 = 52;  // exclusive
inline constexpr int32_t 按钮顶 = 26;
inline constexpr int32_t 按钮底 = 48;  // exclusive
inline constexpr int32_t 按钮宽 = 80;
inline constexpr int32_t 按钮步距 = 86;
inline constexpr int32_t 按钮首左 = 8;
inline constexpr int32_t 按钮字顶 = 29;
inline constexpr int32_t 暂停钮左 = 610;
inline constexpr int32_t 暂停钮右 = 690;  // exclusive
inline constexpr int32_t 暂停说明左 = 696;

// Width of the text in pixels: measured, or 14 per unit without a measuring
// context; 0 for an empty text.
int32_t 文字宽(文本测量器* 测量器, std::u16string_view 文);
// Draws the UTF-8 text at (x, y); nothing for an empty text or one with a zero byte.
void 提示字(绘图面& 面, int32_t x, int32_t y, std::string_view 文, uint32_t 色);

void 画工具栏(绘图面& 面, 应用上下文& 应用, int32_t w);

// A left press at client (x, y); true when it hit a button and was acted on.
// The pause area reacts whatever the client width.
bool 工具栏点击(应用上下文& 应用, 界面效果& 效果, int32_t x, int32_t y);
// Shows only one category (0: all); a value no button has is ignored.
void 切筛选(应用上下文& 应用, 界面效果& 效果, int64_t 值);
// Pauses or resumes the log and resets the ignored-line count.
void 切暂停(应用上下文& 应用, 界面效果& 效果);

}  // namespace judgelog
