#pragma once
// The log rows under the toolbar, with the selection highlight or a hint
// when nothing is shown, and the whole client area painted onto a surface.
#include <cstdint>
#include <string_view>

#include "common/view_state.h"
#include "log/log_line.h"
#include "ui/paint/paint_source.h"
#include "ui/paint/surface.h"

namespace judgelog {

inline constexpr uint32_t 提示色 = 0x8A8A8A;
inline constexpr std::string_view 等待日志提示 = "等待日志…（主程序打开「日志」开关后自动推送）";
inline constexpr std::string_view 分类无日志提示 = "当前分类没有日志，点左上「全部」看全部";

// Background, quote bar, toolbar and log rows for a client of w × h (both > 0).
void 画客户区(绘图面& 面, const 绘制源& 源, int32_t w, int32_t h);
// The visible rows, copied under the log lock and drawn after it is released,
// with the part of the selection each shows highlighted.
void 画日志区(绘图面& 面, const 绘制源& 源, int32_t w, int32_t h);
// The highlight of one row showing this line with its top at y, for the
// selection from 起 to 止 (reading order).
void 画选区(绘图面& 面, const 布局& L, const 日志行& 行, int32_t y, int32_t w, const 选点& 起, const 选点& 止);

}  // namespace judgelog
