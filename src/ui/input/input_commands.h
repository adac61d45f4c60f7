#pragma once
// Keyboard shortcuts and the mouse bands of the client area: the quote bar,
// the toolbar and the log rows below.
#include <cstdint>
#include <string>

#include "ui/input/interaction.h"

namespace judgelog {

inline constexpr uint32_t 键_回车 = 0x0D, 键_Esc = 0x1B, 键_A = 0x41, 键_C = 0x43, 键_F = 0x46, 键_L = 0x4C,
                          键_F3 = 0x72, 键_T = 0x54, 键_F8 = 0x77;
inline constexpr uint32_t 键_O = 0x4F;

// Every key of the log view ends here; keys not in the table do nothing.
void 处理按键(交互环境& 环境, uint32_t 虚键, bool 按下Ctrl, bool 按下Shift = false);

// The keys the find field does not keep for its editing.
constexpr bool 是查找键(uint32_t 虚键) { return 虚键 == 键_回车 || 虚键 == 键_F3 || 虚键 == 键_Esc || 虚键 == 键_F8; }

// A key the find field does not keep for its editing: Enter and F3 find the
// next match (with Shift the previous one) of the field's text, Escape
// closes the field, F8 goes to the next error line (with Shift the previous
// one). False for any other key.
bool 处理查找框按键(交互环境& 环境, uint32_t 虚键, bool 按下Shift, std::u16string 框内文字);

// Left press: nothing in the quote bar; in the toolbar only a shown button
// acts; on the not-following badge the view follows again; elsewhere below
// the toolbar a drag starts.
void 处理左键按下(交互环境& 环境, int32_t x, int32_t y);

// Right release: y alone picks the menu.
void 处理右键松开(交互环境& 环境, int32_t y);

}  // namespace judgelog
