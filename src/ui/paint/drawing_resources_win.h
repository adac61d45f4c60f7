#pragma once
// Drawing resources made once at start-up and never released.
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

// False when the screen context or the font cannot be made.
bool 初始化绘图(绘图资源& 资源);

// FillRect, skipped for a null brush.
void 填充(HDC dc, const RECT& 区, HBRUSH 刷);

}  // namespace judgelog
