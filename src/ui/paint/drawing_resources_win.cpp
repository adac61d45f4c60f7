#include "ui/paint/drawing_resources_win.h"

#include "ui/layout/layout.h"
#include "ui/paint/surface.h"

namespace judgelog {

HFONT 造界面字体(UINT dpi) {
  return CreateFontW(按DPI布局(dpi).字高, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, 0, L"Microsoft YaHei UI");
}

bool 初始化绘图(绘图资源& 资源, UINT dpi) {
  资源.屏幕 = nullptr;
  资源.屏幕 = GetDC(nullptr);
  if (资源.屏幕 == nullptr) return false;
  资源.测量 = CreateCompatibleDC(资源.屏幕);
  资源.字体 = 造界面字体(dpi);
  if (资源.字体 == nullptr) return false;
  if (资源.测量 != nullptr) SelectObject(资源.测量, 资源.字体);
  // A brush that cannot be made stays null; fills with it are skipped.
  资源.背景刷 = CreateSolidBrush(背景色);
  资源.强调刷 = CreateSolidBrush(强调色);
  资源.工具栏刷 = CreateSolidBrush(工具栏色);
  资源.按钮刷 = CreateSolidBrush(按钮色);
  资源.行情条刷 = CreateSolidBrush(行情条色);
  资源.行情条底线刷 = CreateSolidBrush(行情条底线色);
  return true;
}

void 填充(HDC dc, const RECT& 区, HBRUSH 刷) {
  if (刷 != nullptr) FillRect(dc, &区, 刷);
}

}  // namespace judgelog
