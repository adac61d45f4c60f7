#pragma once
// The count text beside the find field while the field is open.
#include <cstdint>

#include "ui/paint/paint_source.h"
#include "ui/paint/surface.h"

namespace judgelog {

// Clears the row from the paused status text on (the field may cover it) and
// draws the count right-aligned left of the field, but never left of where
// the paused status text starts; nothing while the field is closed.
void 画查找计数(绘图面& 面, const 绘制源& 源, int32_t w);

}  // namespace judgelog
