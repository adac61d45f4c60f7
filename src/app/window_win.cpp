#include "app/window_win.h"

#include <string>

#include "common/build_settings.h"
#include "common/product_texts.h"
#include "common/text.h"
#include "common/ui_effects.h"
#include "common/window_messenger_win.h"
#include "log/title.h"
#include "ui/input/window_proc_win.h"
#include "ui/input/work_area_win.h"
#include "ui/layout/dpi_scaling.h"
#include "ui/layout/window_placement.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/window_icon_win.h"

namespace judgelog {
namespace {

矩形 主工作区() { return 框的工作区(RECT{0, 0, 1, 1}); }

// The work area of the monitor the frame lies on, if any.
std::optional<矩形> 所在工作区(const 窗口框& 框) {
  const RECT 区{框.x, 框.y, 框.x + 框.宽, 框.y + 框.高};
  if (MonitorFromRect(&区, MONITOR_DEFAULTTONULL) == nullptr) return std::nullopt;
  return 框的工作区(区);
}

窗口框 开窗位置(const std::optional<窗口框>& 上次, UINT dpi) {
  return 开窗框(上次, 上次 ? 所在工作区(*上次) : std::nullopt, 主工作区(), dpi);
}

}  // namespace

void 摆到右上(HWND 窗口) {
  RECT 现框{};
  if (!GetWindowRect(窗口, &现框)) return;
  摆窗口(窗口, 开窗框(框的工作区(现框), 限定DPI(GetDpiForWindow(窗口))));
}

HWND 起窗口(窗口装配& 装, UINT dpi, WNDPROC 过程, const 开窗设定& 设定) {
  HINSTANCE 实例 = GetModuleHandleW(nullptr);
  const std::u16string 标题 = 转宽(起始标题());

  // A null icon leaves the class without one; nothing else changes.
  HICON 图标 = 按DPI造窗口图标(dpi);
  WNDCLASSEXW 类{};
  类.cbSize = sizeof(类);
  类.style = CS_VREDRAW | CS_HREDRAW;
  类.lpfnWndProc = 过程;
  类.hInstance = 实例;
  类.hIcon = 图标;
  类.hIconSm = 图标;
  类.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  类.hbrBackground = 装.资源.背景刷;
  类.lpszClassName = 窗口类名;
  if (RegisterClassExW(&类) == 0) return nullptr;

  // Opened where it will stand; without a remembered frame 摆到右上 places it
  // again once the window's own DPI and monitor are known.
  const 窗口框 框 = 开窗位置(设定.上次框, dpi);
  HWND 窗口 = CreateWindowExW(设定.置顶 ? WS_EX_TOPMOST : 0, 窗口类名, reinterpret_cast<const wchar_t*>(标题.c_str()),
                              WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN, 框.x, 框.y, 框.宽, 框.高, nullptr,
                              nullptr, 实例, &装);
  if (窗口 == nullptr) return nullptr;
  装.信使.设窗口(窗口);
  适应窗口DPI(窗口);
  if (设定.上次框) {
    摆窗口(窗口, 开窗位置(设定.上次框, dpi));
  } else {
    摆到右上(窗口);
  }
  ShowWindow(窗口, SW_SHOW);
  UpdateWindow(窗口);
  // The scroll bar starts out matching the (empty) log.
  装.效果.刷新滚动条();
  return 窗口;
}

}  // namespace judgelog
