#pragma once
// Drawing resources made at start-up and never released; the font is made
// again for a new DPI. The brushes are solid colours with no size, so they
// stay as they are.
#include <windows.h>

#include <cstdint>

namespace judgelog {

struct 绘图资源 {
  HDC 屏幕 = nullptr;
  HDC 测量 = nullptr;  // measuring context with the UI font; may be null
  HFONT 字体 = nullptr;
  HBRUSH 背景刷 = nullptr;
  HBRUSH 强调刷 = nullptr;
  HBRUSH 工具栏刷 = nullptr;
  HBRUSH 按钮刷 = nullptr;
  HBRUSH 行情条刷 = nullptr;
  HBRUSH 行情条底线刷 = nullptr;  // the quote bar's bottom row
};

// False when the screen context or the font cannot be made; the font is made
// for the DPI.
bool 初始化绘图(绘图资源& 资源, UINT dpi);

// The UI font at the DPI: the layout's font height scaled; null on failure.
HFONT 造界面字体(UINT dpi);

// FillRect, skipped for a null brush.
void 填充(HDC dc, const RECT& 区, HBRUSH 刷);

}  // namespace judgelog
