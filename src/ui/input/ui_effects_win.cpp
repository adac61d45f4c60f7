#include "ui/input/ui_effects_win.h"

#include "common/repaint.h"
#include "common/window_messenger_win.h"
#include "ui/input/scrolling.h"

namespace judgelog {

void Win32界面效果::刷新滚动条() {
  HWND 窗口 = 信使_.窗口();
  if (窗口 == nullptr) return;
  const 滚动条值 值 = 取滚动条值(日志_, 区_);  // the log lock is released again here
  SCROLLINFO 信息{};
  信息.cbSize = sizeof(信息);
  // The bar stays visible, greyed, when every line fits.
  信息.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  信息.nMin = 0;
  信息.nMax = 值.最大;
  信息.nPage = 值.页;
  信息.nPos = 值.位置;
  信息.nTrackPos = 0;
  SetScrollInfo(窗口, SB_VERT, &信息, TRUE);
}

void Win32界面效果::请求重绘() { 重绘_.请求重绘(); }

}  // namespace judgelog
