#pragma once
// Clicks on the toolbar and the two switches behind its buttons.
#include <cstdint>

#include "common/ui_effects.h"
#include "common/ui_state.h"
#include "ui/input/interaction.h"

namespace judgelog {

// A left press at client (x, y) inside the toolbar band: acts on the button
// the toolbar layout shows there at the current client width and returns
// true; false for a press on no shown button (the caller treats it).
bool 工具栏点击(交互环境& 环境, int32_t x, int32_t y);
// Shows only one category (0: all) and follows its newest line; a value no
// button has is ignored.
void 切筛选(交互环境& 环境, int64_t 值);
// Pauses or resumes the log and resets the ignored-line count.
void 切暂停(暂停状态& 暂停, 界面效果& 效果);

}  // namespace judgelog
