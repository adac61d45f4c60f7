#include "ui/input/window_proc_win.h"

#include <chrono>
#include <cstdint>

#include "common/window_messenger_win.h"
#include "log/title.h"
#include "ui/input/dpi_change_win.h"
#include "ui/input/engine_watch_ui_win.h"
#include "ui/input/find_field_win.h"
#include "ui/input/input_commands.h"
#include "ui/input/input_platform_win.h"
#include "ui/input/interaction.h"
#include "ui/input/key_state_win.h"
#include "ui/input/scrolling.h"
#include "ui/input/selection_actions.h"
#include "ui/input/ui_effects_win.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/paint_win.h"

namespace judgelog {
namespace {

// The window's state, or null before WM_NCCREATE.
窗口装配* 窗口的装配(HWND 窗口) { return reinterpret_cast<窗口装配*>(GetWindowLongPtrW(窗口, GWLP_USERDATA)); }

// Mouse coordinates: signed 16-bit halves of lParam, in client pixels.
int32_t 鼠标x(LPARAM l) { return static_cast<int16_t>(static_cast<uint16_t>(l & 0xFFFF)); }
int32_t 鼠标y(LPARAM l) { return static_cast<int16_t>(static_cast<uint16_t>((l >> 16) & 0xFFFF)); }
int16_t 高字(WPARAM w) { return static_cast<int16_t>(static_cast<uint16_t>((w >> 16) & 0xFFFF)); }
uint16_t 低字(WPARAM w) { return static_cast<uint16_t>(w & 0xFFFF); }

void 绘制(窗口装配& 装, HWND 窗口) {
  PAINTSTRUCT 参数{};
  HDC dc = BeginPaint(窗口, &参数);
  窗口状态& 态 = 装.状态;
  绘制窗口(态.绘制(), 态.区, 态.测量器, 装.资源, dc);
  EndPaint(窗口, &参数);
}

void 改尺寸(窗口装配& 装, HWND 窗口) {
  RECT 区{};
  GetClientRect(窗口, &区);
  处理尺寸({装.状态.日志, 装.状态.区, 装.效果}, 区.right, 区.bottom);
  摆查找框(装.查找, 区.right);
}

}  // namespace

窗口装配::窗口装配(const 窗口状态& 状态_, 绘图资源& 资源_, GDI文本测量器& 测量器_, Win32信使& 信使_)
    : 状态(状态_),
      资源(资源_),
      测量器(测量器_),
      信使(信使_),
      效果(状态_.日志, 状态_.区, 状态_.重绘, 信使_),
      看守台(信使_),
      看守(状态_.看守, 状态_.选项, 效果, 看守台) {
  效果.设尾巴源([this] { return 看守.标题尾巴(std::chrono::steady_clock::now()); });
  设查找框字体(查找, 资源.字体);
}

void 接上窗口装配(HWND 窗口, 窗口装配& 装) { SetWindowLongPtrW(窗口, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&装)); }

void 适应窗口DPI(HWND 窗口) {
  窗口装配* 装 = 窗口的装配(窗口);
  if (装 == nullptr) return;
  换DPI(窗口, GetDpiForWindow(窗口), nullptr, 装->状态, 装->资源, 装->测量器);
  // The rows that fit change with the layout even where the frame does not.
  改尺寸(*装, 窗口);
}

LRESULT CALLBACK 窗口过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l) {
  if (消息 == WM_NCCREATE) {
    const auto* 建 = reinterpret_cast<const CREATESTRUCTW*>(l);
    if (建->lpCreateParams != nullptr) 接上窗口装配(窗口, *static_cast<窗口装配*>(建->lpCreateParams));
    return DefWindowProcW(窗口, 消息, w, l);
  }
  窗口装配* 装 = 窗口的装配(窗口);
  if (装 == nullptr) return DefWindowProcW(窗口, 消息, w, l);
  窗口状态& 态 = 装->状态;
  Win32输入平台 平台(窗口, 装->查找);
  交互环境 环境{态, 装->效果, 平台, 态.测量器};

  switch (消息) {
    case WM_DESTROY:
      装->信使.设窗口(nullptr);
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      改尺寸(*装, 窗口);
      return 0;
    case WM_PAINT:
      绘制(*装, 窗口);
      return 0;
    case WM_CLOSE:
      // Closing ends the program: the loop ends and the process takes the
      // window with it, without the slow hide of a destroy.
      装->信使.设窗口(nullptr);
      PostQuitMessage(0);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole client area
    case WM_KEYDOWN:
      处理按键(环境, static_cast<uint32_t>(w), 按下Ctrl(), 按下Shift());
      return 0;
    case WM_TIMER:
      if (w == 重绘定时器) 装->效果.重绘定时器到();
      if (w == 看守定时器) 装->看守.检查(std::chrono::steady_clock::now());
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
      换DPI(窗口, 低字(w), reinterpret_cast<const RECT*>(l), 态, 装->资源, 装->测量器);
      设查找框字体(装->查找, 装->资源.字体);
      改尺寸(*装, 窗口);
      return 0;
    case WM_CTLCOLOREDIT:
      if (reinterpret_cast<HWND>(l) == 装->查找.框) return 查找框配色(reinterpret_cast<HDC>(w));
      return DefWindowProcW(窗口, 消息, w, l);
    case 查找键消息:
      处理查找框按键(环境, static_cast<uint32_t>(w), l != 0, 查找框文字(装->查找));
      return 0;
    case 重绘消息:
      装->效果.收到重绘消息();
      return 0;
    case 看守消息:
      装->看守.检查(std::chrono::steady_clock::now());
      return 0;
    default:
      return DefWindowProcW(窗口, 消息, w, l);
  }
}

}  // namespace judgelog
