#pragma once
// The count text beside the find field while the field is open.
#include <cstdint>

#include "ui/layout/toolbar_layout.h"
#include "ui/paint/paint_source.h"
#include "ui/paint/surface.h"

namespace judgelog {

// Clears the row from the count's room on (the field may cover the paused
// status text) and draws the count right-aligned in that room; a count the
// room cannot hold whole is left out rather than drawn under the field.
// Nothing while the field is closed.
void 画查找计数(绘图面& 面, const 绘制源& 源, const 工具栏布局& 排, int32_t w);

}  // namespace judgelog
