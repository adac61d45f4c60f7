#include "ui/input/engine_watch_ui_win.h"

#include <mmsystem.h>

#include "common/window_messenger_win.h"

namespace judgelog {

bool Win32看守平台::在前台() {
  HWND 窗口 = 信使_.窗口();
  return 窗口 != nullptr && GetForegroundWindow() == 窗口;
}

void Win32看守平台::提醒() {
  HWND 窗口 = 信使_.窗口();
  if (窗口 == nullptr) return;
  FLASHWINFO 闪{};
  闪.cbSize = sizeof(闪);
  闪.hwnd = 窗口;
  闪.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
  FlashWindowEx(&闪);
  // Asynchronous, and silent where there is no sound device or no such sound
  // (no default beep instead).
  PlaySoundW(L"SystemHand", nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT);
}

void Win32看守平台::设秒定时(bool 开) {
  HWND 窗口 = 信使_.窗口();
  if (窗口 == nullptr) return;
  if (开) {
    SetTimer(窗口, 看守定时器, 1000, nullptr);
  } else {
    KillTimer(窗口, 看守定时器);
  }
}

void 投递看守消息(Win32信使& 信使) {
  if (HWND 窗口 = 信使.窗口()) PostMessageW(窗口, 看守消息, 0, 0);
}

}  // namespace judgelog
