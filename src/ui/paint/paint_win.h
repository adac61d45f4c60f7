#pragma once
// The paint of the whole client area: drawn into an off-screen buffer, then
// copied to the window in one step, so the window never flickers.
#include <windows.h>

namespace judgelog {

struct 绘图资源;
struct 绘制源;
struct 客户区尺寸;
class 文本测量器;

// Called for WM_PAINT between BeginPaint and EndPaint with the paint context.
// Nothing is drawn while the client area is empty (minimised).
void 绘制窗口(const 绘制源& 源, const 客户区尺寸& 区, 文本测量器* 测量器, const 绘图资源& 资源, HDC 绘制DC);

}  // namespace judgelog
