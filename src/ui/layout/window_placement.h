#pragma once
// Where the window opens and how large: 960 × 720 at 96 DPI, its right edge
// 24 pixels inside the work area's right edge, its top 60 pixels below the
// work area's top, never negative; every length scaled to the window's DPI.
#include <algorithm>
#include <cstdint>

#include "ui/layout/dpi_scaling.h"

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
};

inline 窗口框 右上窗口框(int32_t 工作区右, int32_t 工作区上, uint32_t dpi) {
  const int32_t 宽 = 按DPI缩放(窗口宽, dpi);
  const int32_t 高 = 按DPI缩放(窗口高, dpi);
  return {std::max(工作区右 - 宽 - 按DPI缩放(窗口右距, dpi), 0), std::max(工作区上 + 按DPI缩放(窗口上距, dpi), 0), 宽,
          高};
}

}  // namespace judgelog
