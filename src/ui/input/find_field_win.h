#pragma once
// The find field: a real edit control (so every input method works) that
// lives on the toolbar row of the main window. Its keys that are not editing
// (Enter, F3, Escape) go to the main window as 查找键消息.
#include <windows.h>

#include <string>

namespace judgelog {

// wParam: the virtual key; lParam: 1 when Shift was down.
inline constexpr UINT 查找键消息 = WM_APP + 2;

// The field's state, one per main window (it lives in the window's 窗口装配);
// the subclassed field reaches it through its own GWLP_USERDATA.
struct 查找框 {
  HWND 框 = nullptr;  // null before first use
  HFONT 字体 = nullptr;
  WNDPROC 原过程 = nullptr;  // the edit control's own
};

// The font the field is made with, and follows when the DPI changes.
void 设查找框字体(查找框& 态, HFONT 字体);

// Shows the field (made on first use) over the toolbar row of the window,
// with its text selected and the focus in it; or hides it and gives the focus
// back to the window.
void 显示查找框(查找框& 态, HWND 主窗口, bool 显示);

// Follows a new client width (the toolbar layout's field box, which leaves
// the count its room); nothing before the field exists.
void 摆查找框(const 查找框& 态, int32_t 客户宽);

// The field's text colour, light on the toolbar's dark button colour.
inline constexpr COLORREF 查找框字色 = 0xE0E0E0;

// The answer to WM_CTLCOLOREDIT for the field: dark like the toolbar's
// buttons, light text.
LRESULT 查找框配色(HDC dc);

// The field's text (empty when it does not exist).
std::u16string 查找框文字(const 查找框& 态);

}  // namespace judgelog
