#pragma once
// The work area (the monitor less its taskbars) that a window or a frame is on.
#include <windows.h>

#include "ui/layout/rect.h"
#include "ui/layout/window_placement.h"

namespace judgelog {

// The work area of the monitor nearest the frame; the primary one's when the
// system cannot say.
矩形 框的工作区(const RECT& 框);

inline 窗口框 转窗口框(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Moves and sizes the window to the frame.
void 摆窗口(HWND 窗口, const 窗口框& 框);

}  // namespace judgelog
