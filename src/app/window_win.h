#pragma once
// The one top-level window: class, first title, placement at the top right.
#include <windows.h>

#include <optional>

#include "ui/layout/window_placement.h"
#include "ui/paint/drawing_resources_win.h"

namespace judgelog {

class Win32信使;

// How the window opens: the frame remembered from the last run (none: the
// top right of the primary monitor) and whether it stays on top.
struct 开窗设定 {
  std::optional<窗口框> 上次框;
  bool 置顶 = false;
};

// Registers the class and opens the window, sized for the DPI the resources
// were made for; the window, or null on failure. The handle is stored in the
// messenger before the window is placed and shown. Needs the window procedure
// assembled first (装配窗口过程): it refreshes the scroll bar and follows the DPI.
HWND 起窗口(const 绘图资源& 资源, UINT dpi, WNDPROC 过程, Win32信使& 信使, const 开窗设定& 设定);

void 摆到右上(HWND 窗口);

}  // namespace judgelog
