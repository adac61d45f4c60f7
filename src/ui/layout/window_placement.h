#pragma once
// Where the window opens: its right edge 24 pixels inside the work area's
// right edge, its top 60 pixels below the work area's top, never negative.
#include <algorithm>
#include <cstdint>

namespace judgelog {

inline constexpr int32_t 窗口宽 = 960;
inline constexpr int32_t 窗口高 = 720;
inline constexpr int32_t 窗口右距 = 24;
inline constexpr int32_t 窗口上距 = 60;

struct 窗口位置 {
  int32_t x;
  int32_t y;
};

inline 窗口位置 右上位置(int32_t 工作区右, int32_t 工作区上) {
  return {std::max(工作区右 - 窗口宽 - 窗口右距, 0), std::max(工作区上 + 窗口上距, 0)};
}

}  // namespace judgelog
