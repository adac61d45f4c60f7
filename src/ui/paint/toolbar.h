#pragma once
// The toolbar under the quote bar: the category filter buttons, the pause
// button and the paused status text, in the boxes the toolbar layout gives.
#include <cstdint>

#include "ui/layout/toolbar_layout.h"
#include "ui/paint/label_text.h"
#include "ui/paint/paint_source.h"
#include "ui/paint/surface.h"

namespace judgelog {

// The toolbar's boxes at width w with the painting's own measurer.
工具栏布局 排工具栏(绘图面& 面, const 布局& L, int32_t w);

void 画工具栏(绘图面& 面, const 绘制源& 源, int32_t w);

}  // namespace judgelog
