#include "ui/input/scroll_bar_win.h"

namespace judgelog {

void 竖滚动条::设(HWND 窗口, int 最大, UINT 页, int 位置) {
  const 值 新{窗口, 最大, 页, 位置};
  if (新 == 已设_) return;
  已设_ = 新;
  SCROLLINFO 信息{};
  信息.cbSize = sizeof(信息);
  信息.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  信息.nMin = 0;
  信息.nMax = 最大;
  信息.nPage = 页;
  信息.nPos = 位置;
  SetScrollInfo(窗口, SB_VERT, &信息, TRUE);
}

}  // namespace judgelog
