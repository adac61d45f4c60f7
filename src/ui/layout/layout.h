#pragma once
// Every length of the client area, in pixels, and the row arithmetic built on
// them. Painting, hit testing and scrolling all read them here, so what is
// drawn and what a click hits cannot disagree. The lengths are designed at
// 96 DPI (布局{} holds the design) and scaled to the window's DPI as a whole.
#include <cstdint>

#include "common/ui_state.h"
#include "ui/layout/dpi_scaling.h"

namespace judgelog {

struct 布局 {
  // The quote bar: rows 0 .. 21, its bottom line on row 21.
  int32_t 行情条高 = 22;
  int32_t 行情条字顶 = 4;
  int32_t 行情条左距 = 8;

  // The toolbar: rows 22 .. 51, its accent line on row 51.
  int32_t 工具栏顶 = 22;
  int32_t 工具栏底 = 52;  // exclusive
  int32_t 按钮顶 = 26;
  int32_t 按钮底 = 48;  // exclusive
  int32_t 按钮宽 = 80;
  int32_t 按钮步距 = 86;
  int32_t 按钮首左 = 8;
  int32_t 按钮字顶 = 29;
  int32_t 暂停钮左 = 610;
  int32_t 暂停钮右 = 690;  // exclusive
  int32_t 暂停说明左 = 696;
  // A filter button's count sits right of its label, the two centred
  // together; the count is left out when they would come nearer the
  // button's edges than 按钮内边距.
  int32_t 按钮计数间距 = 4;
  int32_t 按钮内边距 = 2;
  // The find field at the right end of the toolbar row, on the buttons' rows,
  // with its count text left of it; it may cover the paused status text. The
  // field gives up width (down to its least) so the count is never under it.
  int32_t 查找框宽 = 150;
  int32_t 查找框最小宽 = 60;
  int32_t 查找框右距 = 8;
  int32_t 查找计数间距 = 8;

  // The log rows: row k from y = 首行顶 + 行高 k, text from x = 文字左距; the
  // band around them ends 行区下留白 below the last row.
  int32_t 首行顶 = 58;
  int32_t 行高 = 21;
  int32_t 文字左距 = 8;
  int32_t 行区下留白 = 6;
  // The line-time column ("HH:MM:SS.mmm ") before each line's text, when
  // shown: room for the widest digits of the UI font and a gap.
  int32_t 时间列宽 = 96;
  // The not-following badge: on the last visible row, 标记右距 from the
  // client's right edge, its text 标记内边距 inside either side.
  int32_t 标记右距 = 8;
  int32_t 标记内边距 = 6;

  // The quote bar's bottom line and the toolbar's accent line.
  int32_t 线宽 = 1;

  // Text widths when there is no measuring context, per UTF-16 unit.
  int32_t 工具栏无测量字宽 = 14;
  int32_t 行情条无测量字宽 = 7;

  // Height of the UI font: negative, a character height of 14 pixels.
  int32_t 字高 = -14;

  // Visible rows for a client height: at least one.
  int64_t 可视行数(int32_t 客户区高) const {
    const int64_t h = static_cast<int64_t>(客户区高) - 首行顶 - 行区下留白;
    return h < 行高 ? 1 : h / 行高;
  }

  // The bands a click can land in: the quote bar, then the toolbar.
  bool 在行情条(int32_t y) const { return y >= 0 && y < 行情条高; }
  bool 在工具栏(int32_t y) const { return y >= 工具栏顶 && y < 工具栏底; }

  // Where a line's text starts: after the time column when it is shown.
  int32_t 行文左(bool 显示时间) const { return 文字左距 + (显示时间 ? 时间列宽 : 0); }

  // Top edge of visible row k.
  int32_t 行顶(int64_t k) const { return 首行顶 + 行高 * static_cast<int32_t>(k); }

  // The visible row under client y: points above the rows hit the first,
  // points below them the last.
  int64_t 行下标(int32_t y, int64_t 可视) const {
    int64_t k = (static_cast<int64_t>(y) - 首行顶) / 行高;
    if (y < 首行顶) k = 0;
    if (k >= 可视) k = 可视 - 1;
    return k < 0 ? 0 : k;
  }
};

// Every member of the layout, once, for scaling.
template <class 布局型, class F>
constexpr void 各长度(布局型& L, F&& f) {
  for (auto* 长 :
       {&L.行情条高, &L.行情条字顶,   &L.行情条左距,   &L.工具栏顶,     &L.工具栏底,         &L.按钮顶,
        &L.按钮底,   &L.按钮宽,       &L.按钮步距,     &L.按钮首左,     &L.按钮字顶,         &L.暂停钮左,
        &L.暂停钮右, &L.暂停说明左,   &L.按钮计数间距, &L.按钮内边距,   &L.标记右距,         &L.标记内边距,
        &L.查找框宽, &L.查找框最小宽, &L.查找框右距,   &L.查找计数间距, &L.首行顶,           &L.行高,
        &L.文字左距, &L.行区下留白,   &L.时间列宽,     &L.线宽,         &L.工具栏无测量字宽, &L.行情条无测量字宽,
        &L.字高})
    f(*长);
}

// A member added to the layout but not to the list above would stay unscaled.
static_assert(
    [] {
      布局 L;
      size_t n = 0;
      各长度(L, [&](int32_t&) { ++n; });
      return n * sizeof(int32_t) == sizeof(布局);
    }(),
    "every length of the layout is scaled");

// The design scaled to dpi, each length on its own (MulDiv rounding).
constexpr 布局 按DPI布局(uint32_t dpi) {
  布局 L;
  各长度(L, [dpi](int32_t& 长) { 长 = 按DPI缩放(长, dpi); });
  // The row height divides client heights and y offsets.
  if (L.行高 < 1) L.行高 = 1;
  return L;
}

// The layout of the window whose client area this is, and its visible rows.
inline 布局 当前布局(const 客户区尺寸& 区) { return 按DPI布局(区.dpi.load()); }
inline int64_t 可视行数(const 客户区尺寸& 区) { return 当前布局(区).可视行数(区.客户区高()); }

}  // namespace judgelog
