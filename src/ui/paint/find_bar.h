#pragma once
// The find field's place at the right end of the toolbar row, and the count
// text drawn beside it while it is open.
#include <cstdint>

#include "ui/paint/surface.h"

namespace judgelog {

struct 应用上下文;

inline constexpr int32_t 查找框宽 = 180;
inline constexpr int32_t 查找框右距 = 8;
inline constexpr int32_t 查找计数间距 = 8;  // between the count text and the field

// The field's rectangle for a client width; the same rows as the buttons.
矩形 查找框区(int32_t w);

// While the field is open: clears the row from the paused status text on
// (the field may cover it) and draws the count left of the field.
void 画查找计数(绘图面& 面, 应用上下文& 应用, int32_t w);

}  // namespace judgelog
