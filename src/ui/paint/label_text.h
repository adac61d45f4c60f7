#pragma once
// Plain labels of the bands: their width and drawing them from UTF-8.
#include <cstdint>
#include <string_view>

#include "common/text_measurer.h"
#include "ui/layout/layout.h"
#include "ui/paint/surface.h"

namespace judgelog {

// Width of the text in pixels: measured, or 工具栏无测量字宽 per unit without a
// measuring context; 0 for an empty text.
int32_t 文字宽(文本测量器* 测量器, std::u16string_view 文, const 布局& L);
// Draws the UTF-8 text at (x, y); nothing for an empty text or one with a zero byte.
void 提示字(绘图面& 面, int32_t x, int32_t y, std::string_view 文, uint32_t 色);

}  // namespace judgelog
