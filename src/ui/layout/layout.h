#pragma once
// Every length of the client area, in pixels, and the row arithmetic built on
// them. Painting, hit testing and scrolling all read them here, so what is
// drawn and what a click hits cannot disagree.
#include <cstdint>

namespace judgelog {

// The quote bar: rows 0 .. 21, its bottom line on row 21.
inline constexpr int32_t 行情条高 = 22;
inline constexpr int32_t 行情条字顶 = 4;
inline constexpr int32_t 行情条左距 = 8;

// The toolbar: rows 22 .. 51, its accent line on row 51.
inline constexpr int32_t 工具栏顶 = 行情条高;
inline constexpr int32_t 工具栏底 = 52;  // exclusive
inline constexpr int32_t 按钮顶 = 26;
inline constexpr int32_t 按钮底 = 48;  // exclusive
inline constexpr int32_t 按钮宽 = 80;
inline constexpr int32_t 按钮步距 = 86;
inline constexpr int32_t 按钮首左 = 8;
inline constexpr int32_t 按钮字顶 = 29;
inline constexpr int32_t 暂停钮左 = 610;
inline constexpr int32_t 暂停钮右 = 690;  // exclusive
inline constexpr int32_t 暂停说明左 = 696;
// The find field at the right end of the toolbar row, on the buttons' rows,
// with its count text left of it; it may cover the paused status text.
inline constexpr int32_t 查找框宽 = 150;
inline constexpr int32_t 查找框右距 = 8;
inline constexpr int32_t 查找计数间距 = 8;

// The log rows: row k from y = 首行顶 + 行高 k, text from x = 文字左距.
inline constexpr int32_t 首行顶 = 58;
inline constexpr int32_t 行高 = 21;
inline constexpr int32_t 文字左距 = 8;
// The band around the rows: 58 above the first and 6 below the last.
inline constexpr int32_t 行区留白 = 首行顶 + 6;

// Text widths when there is no measuring context, per UTF-16 unit.
inline constexpr int32_t 工具栏无测量字宽 = 14;
inline constexpr int32_t 行情条无测量字宽 = 7;

// Visible rows for a client height: at least one.
inline int64_t 可视行数(int32_t 客户区高) {
  const int64_t h = static_cast<int64_t>(客户区高) - 行区留白;
  return h < 行高 ? 1 : h / 行高;
}

// Left edge of the find field for a client width.
inline int32_t 查找框左(int32_t 客户宽) {
  const int32_t x = 客户宽 - 查找框右距 - 查找框宽;
  return x < 0 ? 0 : x;
}

// Top edge of visible row k.
inline int32_t 行顶(int64_t k) { return 首行顶 + 行高 * static_cast<int32_t>(k); }

// The visible row under client y: points above the rows hit the first, points
// below them the last.
inline int64_t 行下标(int32_t y, int64_t 可视) {
  int64_t k = (static_cast<int64_t>(y) - 首行顶) / 行高;
  if (y < 首行顶) k = 0;
  if (k >= 可视) k = 可视 - 1;
  return k < 0 ? 0 : k;
}

}  // namespace judgelog
