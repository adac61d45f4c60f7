#pragma once
// The window procedure and the program state it works on.
#include <windows.h>

namespace judgelog {

struct 应用上下文;
struct 绘图资源;
class Win32信使;

// Set once at start-up, before the window is created.
void 装配窗口过程(应用上下文& 应用, const 绘图资源& 资源, Win32信使& 信使);

LRESULT CALLBACK 窗口过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l);

}  // namespace judgelog
