#include "ui/input/ui_effects_win.h"

#include <chrono>
#include <cstdint>

#include "common/repaint.h"
#include "common/window_messenger_win.h"
#include "log/title.h"
#include "ui/input/scrolling.h"
#include "ui/input/window_proc_win.h"

namespace judgelog {

void Win32界面效果::刷新滚动条() {
  HWND 窗口 = 信使_.窗口();
  if (窗口 == nullptr) return;
  const 滚动条值 值 = 取滚动条值(日志_, 区_);  // the log lock is released again here
  滚动条_.设(窗口, 值.最大, 值.页, 值.位置);
}

void Win32界面效果::请求重绘() { 重绘_.请求重绘(); }

void Win32界面效果::收到重绘消息() {
  HWND 窗口 = 信使_.窗口();
  if (窗口 == nullptr) return;
  照办(窗口, 节奏_.请求(std::chrono::steady_clock::now()));
}

void Win32界面效果::重绘定时器到() {
  HWND 窗口 = 信使_.窗口();
  if (窗口 == nullptr) return;
  照办(窗口, 节奏_.到时(std::chrono::steady_clock::now()));
}

void Win32界面效果::照办(HWND 窗口, 重绘节奏::动作 做) {
  // Until the repaint, the pending flag stays set: requests made meanwhile
  // post nothing, since this one repaint will show what they changed.
  if (做.绘制) 重绘(窗口);
  if (做.定时器 == 重绘节奏::定时::开) SetTimer(窗口, 重绘定时器, static_cast<UINT>(做.毫秒.count()), nullptr);
  if (做.定时器 == 重绘节奏::定时::停) KillTimer(窗口, 重绘定时器);
}

void Win32界面效果::重绘(HWND 窗口) {
  // Readable from outside with GetPropW: support and the end-to-end tests
  // count repaint cycles with it.
  SetPropW(窗口, 重绘节拍属性, reinterpret_cast<HANDLE>(++节拍数_));
  // Cleared before reading the state, so a change made after this point
  // requests the next repaint.
  重绘_.清待绘();
  应用标题(
      日志_, [窗口](const char16_t* 文) { SetWindowTextW(窗口, reinterpret_cast<LPCWSTR>(文)); },
      尾巴源_ ? 尾巴源_() : std::string());
  刷新滚动条();
  InvalidateRect(窗口, nullptr, FALSE);
}

}  // namespace judgelog
