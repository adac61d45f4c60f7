#include "ui/input/find_field_win.h"

#include <vector>

#include "log/log_search.h"
#include "ui/layout/layout.h"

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

// The layout at the main window's DPI.
布局 局(HWND 主窗口) { return 按DPI布局(GetDpiForWindow(主窗口)); }

void 造框(HWND 主窗口) {
  RECT 区{};
  GetClientRect(主窗口, &区);
  const 布局 L = 局(主窗口);
  g框 = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, L.查找框左(区.right), L.按钮顶,
                        L.查找框宽, L.按钮底 - L.按钮顶, 主窗口, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (g框 == nullptr) return;
  SendMessageW(g框, EM_SETLIMITTEXT, 查找词上限, 0);  // typing and pasting stop at what the search takes
  if (g字体 != nullptr) SendMessageW(g框, WM_SETFONT, reinterpret_cast<WPARAM>(g字体), FALSE);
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
  const 布局 L = 局(GetParent(g框));
  MoveWindow(g框, L.查找框左(客户宽), L.按钮顶, L.查找框宽, L.按钮底 - L.按钮顶, TRUE);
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
