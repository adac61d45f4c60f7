#include "ui/input/window_proc_win.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "common/window_messenger_win.h"
#include "log/title.h"
#include "ui/input/dpi_change_win.h"
#include "ui/input/engine_watch_ui_win.h"
#include "ui/input/find_field_win.h"
#include "ui/input/input_commands.h"
#include "ui/input/input_platform_win.h"
#include "ui/input/interaction.h"
#include "ui/input/scrolling.h"
#include "ui/input/selection_actions.h"
#include "ui/input/ui_effects_win.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/paint_win.h"

namespace judgelog {
namespace {

// The callback has no room for a context pointer before creation returns.
struct 装配 {
  std::optional<窗口状态> 状态;
  绘图资源* 资源 = nullptr;
  GDI文本测量器* 测量器 = nullptr;
  Win32信使* 信使 = nullptr;
  std::optional<Win32界面效果> 效果;
  std::optional<Win32看守平台> 看守台;
  std::optional<看守界面> 看守;
};
装配 g装配;

// Mouse coordinates: signed 16-bit halves of lParam, in client pixels.
int32_t 鼠标x(LPARAM l) { return static_cast<int16_t>(static_cast<uint16_t>(l & 0xFFFF)); }
int32_t 鼠标y(LPARAM l) { return static_cast<int16_t>(static_cast<uint16_t>((l >> 16) & 0xFFFF)); }
int16_t 高字(WPARAM w) { return static_cast<int16_t>(static_cast<uint16_t>((w >> 16) & 0xFFFF)); }
uint16_t 低字(WPARAM w) { return static_cast<uint16_t>(w & 0xFFFF); }

bool 按下Ctrl() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool 按下Shift() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

void 绘制(HWND 窗口) {
  PAINTSTRUCT 参数{};
  HDC dc = BeginPaint(窗口, &参数);
  窗口状态& 态 = *g装配.状态;
  绘制窗口(态.绘制(), 态.区, 态.测量器, *g装配.资源, dc);
  EndPaint(窗口, &参数);
}

void 改尺寸(HWND 窗口) {
  RECT 区{};
  GetClientRect(窗口, &区);
  处理尺寸({g装配.状态->日志, g装配.状态->区, *g装配.效果}, 区.right, 区.bottom);
  摆查找框(区.right);
}

}  // namespace

void 装配窗口过程(const 窗口状态& 状态, 绘图资源& 资源, GDI文本测量器& 测量器, Win32信使& 信使) {
  g装配.状态.emplace(状态);
  g装配.资源 = &资源;
  g装配.测量器 = &测量器;
  g装配.信使 = &信使;
  g装配.效果.emplace(状态.日志, 状态.区, 状态.重绘, 信使);
  g装配.看守台.emplace(信使);
  g装配.看守.emplace(状态.看守, 状态.选项, *g装配.效果, *g装配.看守台);
  g装配.效果->设尾巴源([] { return g装配.看守->标题尾巴(std::chrono::steady_clock::now()); });
  设查找框字体(资源.字体);
}

界面效果& 窗口效果() { return *g装配.效果; }

void 适应窗口DPI(HWND 窗口) {
  换DPI(窗口, GetDpiForWindow(窗口), nullptr, *g装配.状态, *g装配.资源, *g装配.测量器);
  // The rows that fit change with the layout even where the frame does not.
  改尺寸(窗口);
}

LRESULT CALLBACK 窗口过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l) {
  if (!g装配.状态) return DefWindowProcW(窗口, 消息, w, l);
  窗口状态& 态 = *g装配.状态;
  Win32输入平台 平台(窗口);
  交互环境 环境{态, *g装配.效果, 平台};

  switch (消息) {
    case WM_DESTROY:
      g装配.信使->设窗口(nullptr);
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      改尺寸(窗口);
      return 0;
    case WM_PAINT:
      绘制(窗口);
      return 0;
    case WM_CLOSE:
      // Closing ends the program: the loop ends and the process takes the
      // window with it, without the slow hide of a destroy.
      g装配.信使->设窗口(nullptr);
      PostQuitMessage(0);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole client area
    case WM_KEYDOWN:
      处理按键(环境, static_cast<uint32_t>(w), 按下Ctrl(), 按下Shift());
      return 0;
    case WM_TIMER:
      if (w == 重绘定时器) g装配.效果->重绘定时器到();
      if (w == 看守定时器) g装配.看守->检查(std::chrono::steady_clock::now());
      return 0;
    case WM_VSCROLL:
      处理滚动条(环境.滚动(), 低字(w), 高字(w));
      return 0;
    case WM_MOUSEMOVE:
      拖动移动(环境, 鼠标x(l), 鼠标y(l));
      return 0;
    case WM_LBUTTONDOWN:
      处理左键按下(环境, 鼠标x(l), 鼠标y(l));
      return 0;
    case WM_LBUTTONUP:
      拖动松开(环境);
      return 0;
    case WM_CAPTURECHANGED:
      失去捕获(环境);
      return 0;
    case WM_RBUTTONUP:
      处理右键松开(环境, 鼠标y(l));
      return 0;
    case WM_MOUSEWHEEL:
      处理滚轮(环境.滚动(), 高字(w));
      return 0;
    case WM_DPICHANGED:
      换DPI(窗口, 低字(w), reinterpret_cast<const RECT*>(l), 态, *g装配.资源, *g装配.测量器);
      设查找框字体(g装配.资源->字体);
      改尺寸(窗口);
      return 0;
    case WM_CTLCOLOREDIT:
      if (reinterpret_cast<HWND>(l) == 查找框窗口()) return 查找框配色(reinterpret_cast<HDC>(w));
      return DefWindowProcW(窗口, 消息, w, l);
    case 查找键消息:
      处理查找框按键(环境, static_cast<uint32_t>(w), l != 0, 查找框文字());
      return 0;
    case 重绘消息:
      g装配.效果->收到重绘消息();
      return 0;
    case 看守消息:
      g装配.看守->检查(std::chrono::steady_clock::now());
      return 0;
    default:
      return DefWindowProcW(窗口, 消息, w, l);
  }
}

}  // namespace judgelog
