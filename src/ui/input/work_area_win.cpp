#include "ui/input/work_area_win.h"

namespace judgelog {

矩形 框的工作区(const RECT& 框) {
  MONITORINFO 信息{};
  信息.cbSize = sizeof(信息);
  RECT 区{};
  if (GetMonitorInfoW(MonitorFromRect(&框, MONITOR_DEFAULTTONEAREST), &信息)) {
    区 = 信息.rcWork;
  } else if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &区, 0)) {
    区 = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return {区.left, 区.top, 区.right, 区.bottom};
}

void 摆窗口(HWND 窗口, const 窗口框& 框) {
  SetWindowPos(窗口, nullptr, 框.x, 框.y, 框.宽, 框.高, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace judgelog
