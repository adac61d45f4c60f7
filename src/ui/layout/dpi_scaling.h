#pragma once
// Lengths are designed at 96 DPI and scaled to the window's DPI the way
// MulDiv(length, dpi, 96) does: rounded to the nearest pixel, halves away
// from zero, so that at 96 DPI every length stays exactly as designed.
#include <cstdint>

namespace judgelog {

inline constexpr uint32_t 设计DPI = 96;
// The scale factors the window system supports: 25 % to 500 %.
inline constexpr uint32_t 最小DPI = 设计DPI / 4;
inline constexpr uint32_t 最大DPI = 设计DPI * 5;

// Every DPI the window system reports passes here first: a DPI of 0 (the
// system could not say) counts as 96, anything else is held to the range the
// system supports, so that no length scales to 0 or to gigabytes.
constexpr uint32_t 限定DPI(uint32_t dpi) {
  if (dpi == 0) return 设计DPI;
  if (dpi < 最小DPI) return 最小DPI;
  return dpi > 最大DPI ? 最大DPI : dpi;
}

constexpr int32_t 按DPI缩放(int32_t 长, uint32_t dpi) {
  dpi = 限定DPI(dpi);
  if (dpi == 设计DPI) return 长;
  const int64_t 积 = static_cast<int64_t>(长) * dpi;
  const int64_t 半 = 设计DPI / 2;
  const int64_t 商 = 积 >= 0 ? (积 + 半) / 设计DPI : (积 - 半) / 设计DPI;
  // Out of range is a design fault, not a user input; clamp rather than wrap.
  if (商 > INT32_MAX) return INT32_MAX;
  if (商 < -INT32_MAX) return -INT32_MAX;
  return static_cast<int32_t>(商);
}

}  // namespace judgelog
