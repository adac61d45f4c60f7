// The window procedure on a real window in this process: the repaint cycle
// (one posted message per burst, one 60 ms timer, the title applied on the
// tick), the scroll bar as the window system holds it, the mouse bands with
// capture, the keys with the thread's real Ctrl state, and the plain results.
#include "ui/input/window_proc_win.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_context.h"
#include "common/window_messenger_win.h"
#include "log/title.h"
#include "ui/layout/layout.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/gdi_text_measurer_win.h"

namespace judgelog {
namespace {

constexpr wchar_t 测试类名[] = L"判断日志窗口过程测试";

// Client height for R visible log rows.
constexpr int 高度(int R) { return 64 + 21 * R; }

class 窗口过程测试 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(初始化绘图(资源, 96));
    WNDCLASSEXW 类{};
    类.cbSize = sizeof(类);
    类.lpfnWndProc = 窗口过程;
    类.hInstance = GetModuleHandleW(nullptr);
    类.lpszClassName = 测试类名;
    ASSERT_NE(RegisterClassExW(&类), 0);
  }

  // Destroying a shown window costs Wine about 2 s here, so the tests share
  // one window and point the procedure at their own state.
  static HWND 造窗口() {
    // A client area of 10 log rows and 600 pixels.
    RECT 框{0, 0, 600, 高度(10)};
    AdjustWindowRectEx(&框, WS_OVERLAPPEDWINDOW, FALSE, 0);
    框.right += GetSystemMetrics(SM_CXVSCROLL);  // not counted by the adjustment
    HWND w = CreateWindowExW(0, 测试类名, L"初", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 框.right - 框.left,
                             框.bottom - 框.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (w != nullptr) ShowWindow(w, SW_SHOWNOACTIVATE);
    return w;
  }
  static void TearDownTestSuite() {
    if (共享窗口 != nullptr) DestroyWindow(共享窗口);
    共享窗口 = nullptr;
  }

  void SetUp() override {
    装配窗口过程(应用.窗口(), 资源, 屏测量器, 信使);
    if (共享窗口 == nullptr) 共享窗口 = 造窗口();
    窗口 = 共享窗口;
    ASSERT_NE(窗口, nullptr);
    信使.设窗口(窗口);
    SetWindowTextW(窗口, L"初");
    发(WM_SIZE);
    泵(0);
    ASSERT_EQ(应用.区.高.load(), 高度(10)) << "WM_SIZE stores the client height";
    ASSERT_EQ(应用.区.宽.load(), 600);
  }
  void TearDown() override {
    // Nothing of this test's state may be reached once it is gone.
    KillTimer(共享窗口, 1);
    ReleaseCapture();
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    ValidateRect(共享窗口, nullptr);
  }

  // Dispatches messages for the given time (at least one pass).
  void 泵(int 毫秒) {
    const DWORD 止 = GetTickCount() + static_cast<DWORD>(毫秒);
    do {
      MSG m;
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
      }
      Sleep(5);
    } while (GetTickCount() < 止);
  }
  int 排队的重绘消息() {
    int n = 0;
    MSG m;
    // Take them out to count them, then put the same number back.
    while (PeekMessageW(&m, 窗口, 重绘消息, 重绘消息, PM_REMOVE)) ++n;
    for (int i = 0; i < n; ++i) PostMessageW(窗口, 重绘消息, 0, 0);
    return n;
  }
  void 放行(int n) {
    {
      auto 态 = 应用.日志.访问();
      for (int i = 0; i < n; ++i) {
        行构建器 构;
        const int32_t 前缀宽[] = {0, 10, 20};
        构.加片段(u"L" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)), 0, 20, 前缀宽);
        态->压入行(构.造行());
      }
      态->跟随最新(可视行数(应用.区));
    }
    窗口效果().刷新滚动条();
  }
  SCROLLINFO 滚动() {
    SCROLLINFO s{};
    s.cbSize = sizeof(s);
    s.fMask = SIF_ALL;
    GetScrollInfo(窗口, SB_VERT, &s);
    return s;
  }
  std::wstring 标题() {
    wchar_t 文[256]{};
    GetWindowTextW(窗口, 文, 256);
    return 文;
  }
  LRESULT 发(UINT 消息, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(窗口, 消息, w, l); }
  static LPARAM 点(int x, int y) { return MAKELPARAM(x, y); }
  int64_t 顶() { return 应用.日志.访问()->活.视.顶端行(); }

  static 绘图资源 资源;
  static HWND 共享窗口;
  Win32信使 信使;
  应用上下文 应用{信使, nullptr};
  GDI文本测量器 屏测量器{nullptr};  // the font the window procedure remakes on a DPI change
  HWND 窗口 = nullptr;
};
绘图资源 窗口过程测试::资源;
HWND 窗口过程测试::共享窗口 = nullptr;

TEST_F(窗口过程测试, 空闲时立即重绘而窗口内的请求等到窗口末) {
  泵(150);  // let start-up repaints settle
  ASSERT_EQ(应用.重绘.待绘(), 0);
  设标题(应用.日志, 应用.重绘, "新标题");
  应用.重绘.请求重绘();
  应用.重绘.请求重绘();
  EXPECT_EQ(排队的重绘消息(), 1);
  EXPECT_EQ(应用.重绘.待绘(), 1);
  EXPECT_EQ(标题(), L"初") << "the title changes only with a repaint";

  // The message finds the window idle: it repaints at once.
  泵(0);
  EXPECT_EQ(应用.重绘.待绘(), 0);
  EXPECT_EQ(标题(), L"新标题");

  // A request within the next 60 ms posts one message and waits for the
  // window's end; the timer's tick then repaints.
  设标题(应用.日志, 应用.重绘, "再标题");
  EXPECT_EQ(排队的重绘消息(), 1);
  泵(0);
  EXPECT_EQ(应用.重绘.待绘(), 1);
  EXPECT_EQ(标题(), L"新标题");
  ValidateRect(窗口, nullptr);
  泵(200);
  EXPECT_EQ(应用.重绘.待绘(), 0);
  EXPECT_EQ(标题(), L"再标题");
  RECT 更新{};
  EXPECT_FALSE(GetUpdateRect(窗口, &更新, FALSE)) << "painted after the tick";
}

TEST_F(窗口过程测试, 重绘使整个客户区失效且无请求时定时器停下) {
  泵(150);
  应用.重绘.请求重绘();
  // Dispatch only the request message, without letting WM_PAINT through.
  MSG m;
  ASSERT_TRUE(PeekMessageW(&m, 窗口, 重绘消息, 重绘消息, PM_REMOVE));
  DispatchMessageW(&m);
  RECT 更新{};
  ASSERT_TRUE(GetUpdateRect(窗口, &更新, FALSE));
  EXPECT_EQ(更新.left, 0);
  EXPECT_EQ(更新.top, 0);
  EXPECT_EQ(更新.right, 600);
  EXPECT_EQ(更新.bottom, 高度(10));
  ValidateRect(窗口, nullptr);
  // The window's end: nothing waits, so the tick repaints nothing and the
  // timer stops.
  const DWORD 止 = GetTickCount() + 1000;
  bool 已跳 = false;
  while (!已跳 && GetTickCount() < 止) {
    if (PeekMessageW(&m, 窗口, WM_TIMER, WM_TIMER, PM_REMOVE)) {
      DispatchMessageW(&m);
      已跳 = true;
    }
    Sleep(5);
  }
  ASSERT_TRUE(已跳);
  EXPECT_FALSE(GetUpdateRect(窗口, &更新, FALSE));
  Sleep(150);
  EXPECT_FALSE(PeekMessageW(&m, 窗口, WM_TIMER, WM_TIMER, PM_NOREMOVE));
}

TEST_F(窗口过程测试, 滚动条记录与滚动消息) {
  放行(100);
  SCROLLINFO s = 滚动();
  EXPECT_EQ(s.nMin, 0);
  EXPECT_EQ(s.nMax, 99);
  EXPECT_EQ(s.nPage, 10u);
  EXPECT_EQ(s.nPos, 90);

  struct 例 {
    const char* 名;
    UINT 消息;
    WPARAM w;
    int64_t 顶;
  } 例们[] = {
      {"SB_TOP", WM_VSCROLL, SB_TOP, 0},
      {"SB_LINEDOWN", WM_VSCROLL, SB_LINEDOWN, 1},
      {"SB_PAGEDOWN", WM_VSCROLL, SB_PAGEDOWN, 11},
      {"SB_THUMBTRACK 40", WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 40},
      {"SB_ENDSCROLL", WM_VSCROLL, SB_ENDSCROLL, 40},
      {"wheel +120", WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 37},
      {"wheel -60", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-60)), 40},
      {"Page Up", WM_KEYDOWN, VK_PRIOR, 30},
      {"End", WM_KEYDOWN, VK_END, 90},
      {"Left", WM_KEYDOWN, VK_LEFT, 90},
  };
  for (const auto& e : 例们) {
    EXPECT_EQ(发(e.消息, e.w), 0) << e.名;
    EXPECT_EQ(顶(), e.顶) << e.名;
    EXPECT_EQ(滚动().nPos, e.顶) << e.名;
  }

  // Everything fits: the bar stays, greyed, with range 0 .. 0.
  应用.日志.访问()->清空日志();
  窗口效果().刷新滚动条();
  s = 滚动();
  EXPECT_EQ(s.nMax, 0);
  EXPECT_EQ(s.nPos, 0);
  EXPECT_TRUE(GetWindowLongW(窗口, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(窗口过程测试, 字母键看线程的Ctrl状态) {
  放行(3);
  BYTE 键态[256]{};
  GetKeyboardState(键态);
  键态[VK_CONTROL] = 0;
  SetKeyboardState(键态);
  发(WM_KEYDOWN, 'A');
  EXPECT_FALSE(应用.选区.激活) << "A without Ctrl";
  键态[VK_CONTROL] = 0x80;
  SetKeyboardState(键态);
  发(WM_KEYDOWN, 'A');
  EXPECT_TRUE(应用.选区.激活) << "Ctrl+A";
  键态[VK_CONTROL] = 0;
  SetKeyboardState(键态);
  发(WM_KEYDOWN, VK_ESCAPE);
  EXPECT_FALSE(应用.选区.激活);
}

TEST_F(窗口过程测试, 左键按区域取捕获与选择中) {
  放行(30);
  struct 例 {
    const char* 名;
    int y;
    bool 捕获;
  } 例们[] = {{"行情条", 10, false}, {"日志行", 100, true}, {"工具栏空处", 30, true}};
  for (const auto& e : 例们) {
    // x 700 lies right of every toolbar button.
    EXPECT_EQ(发(WM_LBUTTONDOWN, MK_LBUTTON, 点(700, e.y)), 0) << e.名;
    EXPECT_EQ(GetCapture() == 窗口, e.捕获) << e.名;
    EXPECT_EQ(应用.选区.选择中.load(), e.捕获 ? 1 : 0) << e.名;
    发(WM_MOUSEMOVE, MK_LBUTTON, 点(8, 60 + 21 * 3));
    EXPECT_EQ(应用.选区.激活, e.捕获) << e.名;
    发(WM_LBUTTONUP, 0, 点(8, 60 + 21 * 3));
    EXPECT_EQ(GetCapture(), nullptr) << e.名;
    EXPECT_EQ(应用.选区.选择中.load(), 0) << e.名;
  }
  // A drag moved up past the window's top clamps to the first visible row.
  发(WM_LBUTTONDOWN, MK_LBUTTON, 点(8 + 10, 60 + 21 * 2));
  发(WM_MOUSEMOVE, MK_LBUTTON, 点(8, -40));
  发(WM_LBUTTONUP, 0, 点(8, -40));
  EXPECT_EQ(应用.选区.光标.行, 行序{20});
  EXPECT_EQ(应用.选区.锚, (选点{行序{22}, 0, 1}));
}

TEST_F(窗口过程测试, 结果与默认处理) {
  HDC dc = GetDC(窗口);
  EXPECT_EQ(发(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)), 1);
  ReleaseDC(窗口, dc);
  EXPECT_EQ(发(WM_TIMER, 7), 0);
  EXPECT_EQ(应用.重绘.待绘(), 0);
  // Messages the table does not name get the default handling and its result.
  EXPECT_EQ(发(WM_GETTEXTLENGTH), 1);
  EXPECT_EQ(发(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"默认")), TRUE);
  EXPECT_EQ(标题(), L"默认");
}

TEST_F(窗口过程测试, 关闭后窗口句柄清零且退出消息循环) {
  窗口 = 造窗口();
  ASSERT_NE(窗口, nullptr);
  信使.设窗口(窗口);
  EXPECT_EQ(发(WM_CLOSE), 0);
  EXPECT_EQ(信使.窗口(), nullptr);
  MSG m;
  EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  // No window: later requests post nothing and leave the flag clear.
  应用.重绘.请求重绘();
  EXPECT_EQ(应用.重绘.待绘(), 0);
  // The program's exit takes the window; the test ends it itself.
  DestroyWindow(窗口);
}

// Moving to a 144-DPI display and back: the suggested frame is taken, the
// rows and the scroll bar follow the scaled layout, and 96 DPI is as before.
TEST_F(窗口过程测试, DPI变化取建议框且行数随缩放的布局) {
  放行(100);
  RECT 原框{};
  ASSERT_TRUE(GetWindowRect(窗口, &原框));
  RECT 建议{20, 30, 20 + 900, 30 + 32 * 10 + 150};
  发(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&建议));
  EXPECT_EQ(应用.区.dpi.load(), 144u);
  RECT 框{};
  ASSERT_TRUE(GetWindowRect(窗口, &框));
  EXPECT_EQ(框.left, 20);
  EXPECT_EQ(框.top, 30);
  EXPECT_EQ(框.right - 框.left, 900);
  EXPECT_EQ(框.bottom - 框.top, 32 * 10 + 150);
  RECT 客户{};
  GetClientRect(窗口, &客户);
  EXPECT_EQ(应用.区.高.load(), 客户.bottom);
  const int64_t 行数 = 按DPI布局(144).可视行数(客户.bottom);
  EXPECT_EQ((客户.bottom - 96) / 32, 行数) << "rows from y = 87, 32 pixels apart, 9 below the last";
  EXPECT_EQ(滚动().nPage, static_cast<UINT>(行数));
  EXPECT_EQ(顶(), 100 - 行数) << "the view at the bottom stays there";

  发(WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&原框));
  EXPECT_EQ(应用.区.dpi.load(), 96u);
  EXPECT_EQ(应用.区.高.load(), 高度(10));
  EXPECT_EQ(滚动().nPage, 10u);
  EXPECT_EQ(顶(), 90);
  泵(0);  // the repaint the change asked for, before the next test
}

}  // namespace
}  // namespace judgelog
