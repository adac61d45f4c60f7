#pragma once
// Selection on the shared state: hit testing against the display order, the
// copied texts, select all, clear, and the three drag steps. UI thread only;
// the log lock is taken inside and released before any window-system call.
#include <cstdint>
#include <string>

#include "common/view_state.h"
#include "log/log_model.h"
#include "ui/input/clipboard_text.h"
#include "ui/input/interaction.h"
#include "ui/layout/layout.h"

namespace judgelog {

struct 命中结果 {
  选点 点;
  uint64_t 日志号 = 0;  // the log the point's line belongs to
  bool 成 = false;      // false on an empty display
};

// The text position under client (x, y). Points above or below the log rows
// hit the first or last visible row; nothing scrolls from here.
命中结果 命中(日志模型& 日志, const 布局& L, int64_t 可视, int32_t x, int32_t y);

// The selection, as coloured lines: the shown lines it covers, so exactly
// what is highlighted.
复制稿 取选中稿(日志模型& 日志, const 选区状态& 选);

// Every line the current filter shows, oldest first.
复制稿 取全部稿(日志模型& 日志);

// Selects the whole display without moving the top line (a view at the
// bottom then follows); on an empty display it clears the selection instead.
void 全选日志(交互环境& 环境);

// Drops the selection and returns to the newest rows.
void 清除选中(交互环境& 环境);

// Drag steps, with client coordinates of the mouse message.
void 拖动按下(交互环境& 环境, int32_t x, int32_t y);
void 拖动移动(交互环境& 环境, int32_t x, int32_t y);
void 拖动松开(交互环境& 环境);
// The capture was taken away mid-drag (another window, Alt+Tab): the drag
// ends as a release would end it.
void 失去捕获(交互环境& 环境);

}  // namespace judgelog
