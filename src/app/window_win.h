#pragma once
// The one top-level window: class, first title, placement at the top right.
#include <windows.h>

#include "ui/paint/drawing_resources_win.h"

namespace judgelog {

class Win32信使;

// Registers the class and opens the window; false on failure. The handle is
// stored in the messenger before the window is placed and shown. Needs the
// window procedure assembled first (装配窗口过程): it refreshes the scroll bar.
bool 起窗口(const 绘图资源& 资源, WNDPROC 过程, Win32信使& 信使);

void 摆到右上(HWND 窗口);

}  // namespace judgelog
