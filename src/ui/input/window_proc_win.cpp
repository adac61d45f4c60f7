#include "ui/input/window_proc_win.h"

#include "app/app_context.h"
#include "app/window_messenger_win.h"
#include "ui/paint/drawing_resources_win.h"

namespace judgelog {
namespace {

// The callback has no room for a context pointer before creation returns.
struct 装配 {
  应用上下文* 应用 = nullptr;
  const 绘图资源* 资源 = nullptr;
  Win32信使* 信使 = nullptr;
};
装配 g装配;

constexpr UINT_PTR 重绘定时器 = 1;
constexpr UINT 重绘间隔毫秒 = 60;

}  // namespace

void 装配窗口过程(应用上下文& 应用, const 绘图资源& 资源, Win32信使& 信使) {
  g装配 = {&应用, &资源, &信使};
}

LRESULT CALLBACK 窗口过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l) {
  switch (消息) {
    case WM_DESTROY:
      g装配.信使->设窗口(nullptr);
      PostQuitMessage(0);
      return 0;
    case WM_CLOSE:
      DefWindowProcW(窗口, 消息, w, l);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case 重绘消息:
      SetTimer(窗口, 重绘定时器, 重绘间隔毫秒, nullptr);
      return 0;
    case WM_TIMER:
      if (w == 重绘定时器) {
        KillTimer(窗口, 重绘定时器);
        g装配.应用->重绘.清待绘();
        InvalidateRect(窗口, nullptr, FALSE);
      }
      return 0;
    default:
      return DefWindowProcW(窗口, 消息, w, l);
  }
}

}  // namespace judgelog
