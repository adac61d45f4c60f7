#pragma once
// Real keyboard and mouse input for the measured runs, sent at once (no wait
// after it, so the sender can start timing right before). Included by the
// *_win_bench programs only.
#include <windows.h>

namespace judgelog::bench {

inline void 键(WORD 虚键, bool 松开) {
  INPUT 入{};
  入.type = INPUT_KEYBOARD;
  入.ki.wVk = 虚键;
  入.ki.dwFlags = 松开 ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &入, sizeof 入);
}

// A press and release, with Ctrl held when asked.
inline void 按(WORD 虚键, bool 带Ctrl = false) {
  if (带Ctrl) 键(VK_CONTROL, false);
  键(虚键, false);
  键(虚键, true);
  if (带Ctrl) 键(VK_CONTROL, true);
}

// Unicode input packets, as an input method sends them.
inline void 打字(const wchar_t* 文) {
  for (; *文; ++文)
    for (bool 松开 : {false, true}) {
      INPUT 入{};
      入.type = INPUT_KEYBOARD;
      入.ki.wScan = *文;
      入.ki.dwFlags = KEYEVENTF_UNICODE | (松开 ? KEYEVENTF_KEYUP : 0);
      SendInput(1, &入, sizeof 入);
    }
}

// The mouse to a screen point, with the given button flags (0: a move only).
inline void 鼠标(POINT 点, DWORD 键位 = 0, DWORD 滚 = 0) {
  INPUT 入{};
  入.type = INPUT_MOUSE;
  入.mi.dx = MulDiv(点.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  入.mi.dy = MulDiv(点.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  入.mi.mouseData = 滚;
  入.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | 键位;
  SendInput(1, &入, sizeof 入);
}

inline void 单击(POINT 点) {
  鼠标(点);
  鼠标(点, MOUSEEVENTF_LEFTDOWN);
  鼠标(点, MOUSEEVENTF_LEFTUP);
}

}  // namespace judgelog::bench
