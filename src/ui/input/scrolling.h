#pragma once
// The window of rows onto the display order as the user moves it, and the
// scroll bar that mirrors it. The top line and the follow flag themselves are
// the log state's (its view operations); this file turns commands into them.
// Every operation here that takes the log lock releases it before it asks the
// window for anything, so callers must not hold it.
#include <cstdint>
#include <optional>

#include "common/ui_effects.h"
#include "common/ui_state.h"
#include "log/log_model.h"

namespace judgelog {

// The state scrolling uses: the log, the client size, the window's effects.
struct 滚动环境 {
  日志模型& 日志;
  客户区尺寸& 区;
  界面效果& 效果;

  // Visible rows for the current client height.
  int64_t 可视() const;
};

// The top line, read under the log lock.
int64_t 当前顶(滚动环境 环境);

// Moves the top line to t clamped to 0 .. bottom position; the follow flag is
// set exactly when the newest rows are then shown.
void 滚动到(滚动环境 环境, int64_t t);

// Moves to the bottom position and follows the newest rows again (End,
// "jump to newest", Escape, a click without a selection).
void 恢复贴底(滚动环境 环境);

// What the vertical scroll bar shows.
struct 滚动条值 {
  int32_t 最大 = 0;  // display count - 1, or 0 for an empty display
  uint32_t 页 = 1;   // visible rows
  int32_t 位置 = 0;  // top line
  friend bool operator==(const 滚动条值&, const 滚动条值&) = default;
};
滚动条值 取滚动条值(日志模型& 日志, const 客户区尺寸& 区);

// New client size: stored, then the view clamped to the new rows (a view that
// ends at the bottom follows). The scroll bar is refreshed; no repaint is
// asked for, the window redraws on resizing anyway.
void 处理尺寸(滚动环境 环境, int32_t 宽, int32_t 高);

// Scroll-bar commands.
inline constexpr uint16_t 滚_上行 = 0, 滚_下行 = 1, 滚_上页 = 2, 滚_下页 = 3, 滚_拇指定位 = 4, 滚_拇指拖动 = 5,
                          滚_顶 = 6, 滚_底 = 7;

// Target of a scroll-bar command from the top line, visible rows and bottom
// position; nothing for commands that do not move (the end of a scroll).
std::optional<int64_t> 滚动条目标(uint16_t 命令, int16_t 拇指, int64_t 顶, int64_t 可视, int64_t 底);

// Target of a wheel turn: three rows per notch, at least one notch's worth.
// A positive delta (away from the user) shows older rows.
int64_t 滚轮目标(int64_t 顶, int16_t 增量);

void 处理滚动条(滚动环境 环境, uint16_t 命令, int16_t 拇指);
void 处理滚轮(滚动环境 环境, int16_t 增量);

// The scrolling keys: Page Up, Page Down, End, Home, Up, Down.
inline constexpr uint32_t 键_上页 = 0x21, 键_下页 = 0x22, 键_尾 = 0x23, 键_首 = 0x24, 键_上 = 0x26, 键_下 = 0x28;
// False when the key is not one of them.
bool 按键滚动(滚动环境 环境, uint32_t 虚键);

}  // namespace judgelog
