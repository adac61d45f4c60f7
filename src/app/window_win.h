#pragma once
// The one top-level window: class, first title, placement at the top right.
#include <windows.h>

namespace judgelog {

struct 窗口装配;

// Registers the class and opens the window with 装 as its state, sized for
// the DPI its resources were made for; false on failure. The handle is stored
// in the messenger before the window is placed and shown.
bool 起窗口(窗口装配& 装, UINT dpi, WNDPROC 过程);

void 摆到右上(HWND 窗口);

}  // namespace judgelog
