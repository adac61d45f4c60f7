#pragma once
// The window procedure and the program state it works on.
#include <windows.h>

#include "ui/input/engine_watch_ui.h"
#include "ui/input/engine_watch_ui_win.h"
#include "ui/input/find_field_win.h"
#include "ui/input/ui_effects_win.h"
#include "ui/input/window_state.h"

namespace judgelog {

// Window property holding the number of repaint ticks so far.
inline constexpr const wchar_t* 重绘节拍属性 = L"judgelog.repaint-ticks";

struct 绘图资源;
class GDI文本测量器;
class Win32信使;

// Everything the window procedure works on. The program makes one (tests
// make their own) and hands it to CreateWindowExW as lpCreateParams; the
// procedure keeps it in the window's GWLP_USERDATA from WM_NCCREATE on. The
// font of the resources and of the measurer is remade when the window's DPI
// changes.
struct 窗口装配 {
  窗口装配(const 窗口状态& 状态_, 绘图资源& 资源_, GDI文本测量器& 测量器_, Win32信使& 信使_);
  窗口装配(const 窗口装配&) = delete;
  窗口装配& operator=(const 窗口装配&) = delete;

  窗口状态 状态;
  绘图资源& 资源;
  GDI文本测量器& 测量器;
  Win32信使& 信使;
  // The scroll-bar refresh and repaint request of the window.
  Win32界面效果 效果;
  // The engine watch's window side: title tail, its timer, the alerts.
  Win32看守平台 看守台;
  看守界面 看守;
  查找框 查找;
};

// Points the window's procedure at 装 (WM_NCCREATE does it for a window
// created with it; tests point one shared window at each test's own).
void 接上窗口装配(HWND 窗口, 窗口装配& 装);

// Brings the layout, fonts and icon to the window's own DPI when it differs
// from the one they were made for (a window created on another display).
void 适应窗口DPI(HWND 窗口);

LRESULT CALLBACK 窗口过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l);

}  // namespace judgelog
