#pragma once
// Reading captures of the viewer's client area: its colours as a capture
// holds them, tests over rectangles, and waiting for a capture to show
// something.
#include <cstdint>
#include <functional>

#include "support/viewer_harness_win.h"

namespace judgelog::e2e {

// COLORREF 0x00BBGGRR as the 0x00RRGGBB of a capture.
constexpr uint32_t RGB字(uint32_t 色) { return (色 & 0xFF) << 16 | (色 & 0xFF00) | (色 >> 16 & 0xFF); }

inline constexpr uint32_t 背景 = RGB字(0x1B1B1B);
inline constexpr uint32_t 强调 = RGB字(0x784F26);
inline constexpr uint32_t 工具栏 = RGB字(0x222222);
inline constexpr uint32_t 按钮 = RGB字(0x303030);
inline constexpr uint32_t 行情条 = RGB字(0x1E1E1E);
inline constexpr uint32_t 行情条底线 = RGB字(0x252525);

// Some pixel of the rectangle is close to the colour (text is anti-aliased).
bool 有近色(const 截图& 图, int 左, int 上, int 右, int 下, uint32_t rgb, int 容差 = 48);
// Every pixel of the rectangle has exactly this colour.
bool 全是(const 截图& 图, int 左, int 上, int 右, int 下, uint32_t rgb);
// Captures until the check holds, up to the time limit; the last capture stays in 图.
bool 等到(HWND 窗口, 截图& 图, const std::function<bool(const 截图&)>& 条件, int 毫秒 = 3000);

}  // namespace judgelog::e2e
