#pragma once
// Keyboard shortcuts and the mouse bands of the client area: the quote bar,
// the toolbar and the log rows below.
#include <cstdint>

#include "ui/input/interaction.h"

namespace judgelog {

inline constexpr uint32_t 键_Esc = 0x1B, 键_A = 0x41, 键_C = 0x43, 键_L = 0x4C;

// Every key ends here; keys not in the table do nothing.
void 处理按键(交互环境& 环境, uint32_t 虚键, bool 按下Ctrl);

// Left press: nothing in the quote bar; a toolbar button, or else a drag.
void 处理左键按下(交互环境& 环境, int32_t x, int32_t y);

// Right release: y alone picks the menu.
void 处理右键松开(交互环境& 环境, int32_t y);

}  // namespace judgelog
