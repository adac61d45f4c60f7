#pragma once
// What a new DPI of the window changes: the layout (through the client
// area's DPI), the UI font for painting and measuring, the measured widths of
// the stored lines and the icon; then the window takes the frame the system
// suggests, kept on the screen.
#include <windows.h>

#include "ui/input/window_state.h"

namespace judgelog {

struct 绘图资源;
class GDI文本测量器;

// 建议框 is the frame WM_DPICHANGED suggests, or null to keep the frame; the
// window takes it held inside its monitor's work area. The DPI is held to the
// range the system supports (0: not known, nothing changes). A font that
// cannot be made leaves the old one (and the widths) in place.
void 换DPI(HWND 窗口, UINT dpi, const RECT* 建议框, 窗口状态& 态, 绘图资源& 资源, GDI文本测量器& 测量器);

}  // namespace judgelog
