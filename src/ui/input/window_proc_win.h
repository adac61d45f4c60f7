#pragma once
// The window procedure and the program state it works on.
#include <windows.h>

#include "common/ui_effects.h"
#include "ui/input/window_state.h"

namespace judgelog {

// Window property holding the number of repaint ticks so far.
inline constexpr const wchar_t* 重绘节拍属性 = L"judgelog.repaint-ticks";

struct 绘图资源;
class Win32信使;

// Set once at start-up, before the window is created.
void 装配窗口过程(const 窗口状态& 状态, const 绘图资源& 资源, Win32信使& 信使);

// The scroll-bar refresh and repaint request of the window, for start-up once
// the window is shown. Valid after 装配窗口过程.
界面效果& 窗口效果();

LRESULT CALLBACK 窗口过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l);

}  // namespace judgelog
