#pragma once
#include <windows.h>

namespace judgelog {

// The window icon from the drawn pixels at 边长 × 边长, the 32 × 32 drawing
// for any size up to 32 (the system shrinks it); null when CreateIcon fails.
HICON 造窗口图标(int 边长 = 32);
// The icon of the size the system asks for at the DPI, large and small alike:
// the system shrinks it for the small places.
HICON 按DPI造窗口图标(UINT dpi);

// Gives the window that icon for its new DPI; the icons it replaces are
// destroyed, the class icon never.
void 换窗口图标(HWND 窗口, UINT dpi);

}  // namespace judgelog
