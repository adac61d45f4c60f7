#pragma once
// Where the window opens and how large: 960 × 720 at 96 DPI, its right edge
// 24 pixels inside the work area's right edge, its top 60 pixels below the
// work area's top, every length scaled to the window's DPI; then held inside
// the work area, so the newest rows at the bottom are never off the screen.
#include <cstdint>

#include "ui/layout/rect.h"

namespace judgelog {

inline constexpr int32_t 窗口宽 = 960;
inline constexpr int32_t 窗口高 = 720;
inline constexpr int32_t 窗口右距 = 24;
inline constexpr int32_t 窗口上距 = 60;

struct 窗口框 {
  int32_t x;
  int32_t y;
  int32_t 宽;
  int32_t 高;
  friend bool operator==(const 窗口框&, const 窗口框&) = default;
};

// The frame shrunk to the work area where it is larger, then moved the least
// that brings it inside.
窗口框 适入工作区(const 窗口框& 框, const 矩形& 工作区);

// The opening frame on a monitor with this work area at this DPI: top right
// where it fits, inside the work area always.
窗口框 开窗框(const 矩形& 工作区, uint32_t dpi);

}  // namespace judgelog
