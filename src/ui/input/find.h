#pragma once
// Find: the field at the right end of the toolbar row, and stepping from
// match to match. A match becomes the selection and is scrolled into view;
// the view then stops following the newest line.
#include <string>
#include <string_view>

#include "log/log_search.h"
#include "ui/input/interaction.h"

namespace judgelog {

// Ctrl+F and "查找…": shows the field with the keyboard focus in it.
void 打开查找(交互环境& 环境);
// Escape in the field: hides it, keeps the selection, focus back to the log.
void 关闭查找(交互环境& 环境);
// Enter, F3 (next) and Shift+Enter, Shift+F3 (previous) in the field: the
// field's text becomes the last search text. An empty text finds nothing and
// changes nothing.
void 查找文本(交互环境& 环境, std::u16string 词, 查找方向 向);
// Shown in the count's place when F8 finds no ERR line among the shown ones.
inline constexpr std::string_view 无更多错误 = "无更多错误";

// F8 (next) and Shift+F8 (previous): selects the next or previous ERR line
// among the shown lines, whole, from the selection (or the top line) on,
// wrapping around, and brings it into view; the view stops following. When
// the filter hides every ERR line of the task, it switches to all lines
// first. Without any ERR line it says "无更多错误" in the count's place.
void 跳到错误(交互环境& 环境, 查找方向 向);
// F3 and Shift+F3 in the log view, with the last search text; without one
// they open the field.
void 再次查找(交互环境& 环境, 查找方向 向);

}  // namespace judgelog
