#pragma once
// The one top-level window: class, first title, placement at the top right.
#include <windows.h>

#include <optional>

#include "ui/layout/window_placement.h"

namespace judgelog {

struct 窗口装配;

// How the window opens: the frame remembered from the last run (none: the
// top right of the primary monitor) and whether it stays on top.
struct 开窗设定 {
  std::optional<窗口框> 上次框;
  bool 置顶 = false;
};

// Registers the class and opens the window with 装 as its state, sized for
// the DPI its resources were made for, at the remembered frame or the top
// right; the window, or null on failure. The handle is stored in the
// messenger before the window is placed and shown.
HWND 起窗口(窗口装配& 装, UINT dpi, WNDPROC 过程, const 开窗设定& 设定);

void 摆到右上(HWND 窗口);

}  // namespace judgelog
