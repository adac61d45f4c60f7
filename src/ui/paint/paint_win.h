#pragma once
// The paint of the whole client area: drawn into an off-screen buffer, then
// copied to the window in one step, so the window never flickers.
#include <windows.h>

namespace judgelog {

struct 应用上下文;
struct 绘图资源;

// Called for WM_PAINT between BeginPaint and EndPaint with the paint context.
// Nothing is drawn while the client area is empty (minimised).
void 绘制窗口(应用上下文& 应用, const 绘图资源& 资源, HDC 绘制DC);

}  // namespace judgelog
