#include "ui/input/find_field_win.h"

#include <commctrl.h>

#include <vector>

#include "log/log_search.h"
#include "ui/layout/layout.h"
#include "ui/layout/toolbar_layout.h"
#include "ui/paint/surface.h"

namespace judgelog {
namespace {

HWND g框 = nullptr;
HFONT g字体 = nullptr;
WNDPROC g原过程 = nullptr;

bool 按下Shift() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

bool 是查找键(WPARAM vk) { return vk == VK_RETURN || vk == VK_F3 || vk == VK_ESCAPE; }

LRESULT CALLBACK 框过程(HWND 框, UINT 消息, WPARAM w, LPARAM l) {
  switch (消息) {
    case WM_KEYDOWN:
      if (是查找键(w)) {
        PostMessageW(GetParent(框), 查找键消息, w, 按下Shift() ? 1 : 0);
        return 0;
      }
      break;
    case WM_CHAR:
      // Enter and Escape also arrive as characters; the edit would beep.
      if (w == '\r' || w == 0x1B) return 0;
      break;
    default:
      break;
  }
  return CallWindowProcW(g原过程, 框, 消息, w, l);
}

// The width of the widest count in the field's font, which painting measures
// with the same font; 0 when it cannot be measured.
int32_t 最宽计数宽(HWND 窗口) {
  HDC dc = GetDC(窗口);
  if (dc == nullptr) return 0;
  HGDIOBJ 旧 = g字体 != nullptr ? SelectObject(dc, g字体) : nullptr;
  const std::u16string 文 = 最宽计数文();
  SIZE 尺{};
  const bool 成 =
      GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(文.c_str()), static_cast<int>(文.size()), &尺);
  if (旧 != nullptr) SelectObject(dc, 旧);
  ReleaseDC(窗口, dc);
  return 成 ? 尺.cx : 0;
}

// The field's box from the toolbar layout at the main window's DPI.
矩形 框位(HWND 主窗口, int32_t 客户宽) {
  return 排工具栏(按DPI布局(GetDpiForWindow(主窗口)), 客户宽, 最宽计数宽(主窗口)).查找框;
}

void 造框(HWND 主窗口) {
  RECT 区{};
  GetClientRect(主窗口, &区);
  const 矩形 位 = 框位(主窗口, 区.right);
  g框 = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 位.左, 位.上, 位.右 - 位.左,
                        位.下 - 位.上, 主窗口, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (g框 == nullptr) return;
  SendMessageW(g框, EM_SETLIMITTEXT, 查找词上限, 0);  // typing and pasting stop at what the search takes
  if (g字体 != nullptr) SendMessageW(g框, WM_SETFONT, reinterpret_cast<WPARAM>(g字体), FALSE);
  // Says what the field is for while it is empty, also while it has the focus.
  SendMessageW(g框, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"查找"));
  g原过程 = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(g框, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(框过程)));
}

}  // namespace

void 设查找框字体(HFONT 字体) {
  g字体 = 字体;
  if (g框 != nullptr && 字体 != nullptr) SendMessageW(g框, WM_SETFONT, reinterpret_cast<WPARAM>(字体), TRUE);
}

void 显示查找框(HWND 主窗口, bool 显示) {
  if (显示) {
    if (g框 == nullptr) 造框(主窗口);
    if (g框 == nullptr) return;
    ShowWindow(g框, SW_SHOW);
    SendMessageW(g框, EM_SETSEL, 0, -1);
    SetFocus(g框);
  } else {
    if (g框 != nullptr) ShowWindow(g框, SW_HIDE);
    SetFocus(主窗口);
  }
}

void 摆查找框(int32_t 客户宽) {
  if (g框 == nullptr) return;
  const 矩形 位 = 框位(GetParent(g框), 客户宽);
  MoveWindow(g框, 位.左, 位.上, 位.右 - 位.左, 位.下 - 位.上, TRUE);
}

LRESULT 查找框配色(HDC dc) {
  SetTextColor(dc, 查找框字色);
  SetBkColor(dc, 按钮色);
  SetDCBrushColor(dc, 按钮色);
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

std::u16string 查找框文字() {
  if (g框 == nullptr) return {};
  const int n = GetWindowTextLengthW(g框);
  std::vector<wchar_t> 缓(static_cast<size_t>(n) + 1);
  const int 得 = GetWindowTextW(g框, 缓.data(), n + 1);
  return std::u16string(reinterpret_cast<const char16_t*>(缓.data()), static_cast<size_t>(得 > 0 ? 得 : 0));
}

HWND 查找框窗口() { return g框; }

}  // namespace judgelog
