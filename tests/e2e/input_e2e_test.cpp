// Interaction on the running viewer with real input: scrolling keys, the
// wheel and the scroll bar, follow mode while lines arrive, drag selection and
// the clipboard, the shortcuts, and both context menus.
//
// Wine keeps a window's scroll-bar state out of other processes' reach
// (GetScrollInfo fails across processes), so the view is read from the screen:
// numbered lines start with a solid block in a colour that names the line, so
// the top row tells the top line exactly, and the scroll bar's thumb is found
// in its pixels and turned back into a position.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/resp_script_server.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

using test::假缓存;
using test::脚本服务器;

constexpr int 行顶(int k) { return 58 + 21 * k; }
constexpr int 行中(int k) { return 行顶(k) + 10; }

// Filter buttons of the toolbar by index, at their centres.
constexpr POINT 筛选钮(int i) { return POINT{8 + 86 * i + 40, 37}; }

const std::wstring 哨兵 = L"剪贴板原有内容";
constexpr uint32_t 背景 = 0x1B1B1B;  // the log view's background in a capture

// Line i's block colour: 0x40 + i / 256, i % 256, 0x80 as R, G, B (lines 0 .. 2047).
std::string 编号色(int i) {
  char 文[8];
  std::snprintf(文, sizeof 文, "%02X%02X80", 0x40 + i / 256, i % 256);
  return 文;
}
// The line number a capture pixel (0x00RRGGBB) names, or -1.
int 解码(uint32_t p) {
  const int r = static_cast<int>(p >> 16), g = static_cast<int>(p >> 8 & 0xFF), b = static_cast<int>(p & 0xFF);
  return b == 0x80 && r >= 0x40 && r < 0x48 ? (r - 0x40) * 256 + g : -1;
}
std::string 编号行消息(int i, const std::string& 尾 = "") {
  return R"({"类型":"行","任务id":"","片段":[{"文":"██","色":"#)" + 编号色(i) + R"("},{"文":" L)" + std::to_string(i) +
         尾 + R"(","色":"#C8C8C8"}]})";
}

std::string 行消息(const std::string& 文, const std::string& 色 = "#C8C8C8") {
  return R"({"类型":"行","任务id":"","片段":[{"文":")" + 文 + R"(","色":")" + 色 + R"("}]})";
}

// Waits until the check holds, up to the time limit.

void 鼠标(DWORD 标志) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = 标志;
  SendInput(1, &in, sizeof(in));
}

// Puts the pointer on the window's client point and lets the move arrive.
void 指到(HWND 窗口, POINT 点) {
  ClientToScreen(窗口, &点);
  SetCursorPos(点.x, 点.y);
  等待(50);
}

// The open popup menu's window, if any (menus of every process are top-level).
HWND 弹出菜单窗口() {
  HWND w = FindWindowW(L"#32768", nullptr);
  return w != nullptr && IsWindowVisible(w) ? w : nullptr;
}

std::string HTML剪贴板() {
  std::string 文;
  const UINT 格式 = RegisterClipboardFormatW(L"HTML Format");
  for (int i = 0; i < 10 && !OpenClipboard(nullptr); ++i) Sleep(20);
  if (HANDLE h = GetClipboardData(格式)) {
    if (const auto* p = static_cast<const char*>(GlobalLock(h))) {
      文 = p;
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return 文;
}

class 交互端到端 : public 查看器测试 {
 protected:
  void SetUp() override {
    查看器测试::SetUp();
    if (HasFatalFailure()) return;
    窗口 = 查看->窗口();
    RECT 区{};
    ASSERT_TRUE(GetClientRect(窗口, &区));
    客户宽 = 区.right;
    客户高 = 区.bottom;
    R = 客户高 - 64 < 21 ? 1 : (客户高 - 64) / 21;
    ASSERT_GT(R, 3) << "the window is too small for these tests";
    设剪贴板(哨兵);
  }
  void TearDown() override {
    if (弹出菜单窗口() != nullptr) 按键(VK_ESCAPE);
    查看器测试::TearDown();
  }

  // The line number shown in log row k, or -1 when the row shows no numbered line.
  int 行号(const 截图& 图, int k) const {
    std::map<int, int> 数;
    for (int y = 行顶(k); y < 行顶(k) + 21 && y < 图.高; ++y) {
      for (int x = 8; x < 60 && x < 图.宽; ++x) {
        if (const int i = 解码(图.at(x, y)); i >= 0) ++数[i];
      }
    }
    for (const auto& [i, n] : 数) {
      if (n >= 40) return i;
    }
    return -1;
  }
  int 顶行() const { return 行号(截取客户区(窗口), 0); }

  // The scroll bar's thumb in one screen column of the bar: where it starts
  // and how long it is, in pixels from the top of the track.
  struct 拇指 {
    int 起 = -1, 长 = 0, 轨长 = 0;
  };
  拇指 找拇指() const {
    const int 箭头高 = GetSystemMetrics(SM_CYVSCROLL);
    POINT 原点{0, 0};
    ClientToScreen(窗口, &原点);
    const int x = 原点.x + 客户宽 + GetSystemMetrics(SM_CXVSCROLL) / 2;
    拇指 t;
    t.轨长 = 客户高 - 2 * 箭头高;
    std::vector<COLORREF> 列;
    HDC 屏 = GetDC(nullptr);
    for (int y = 0; y < t.轨长; ++y) 列.push_back(GetPixel(屏, x, 原点.y + 箭头高 + y));
    ReleaseDC(nullptr, 屏);
    if (列.empty()) return t;
    // The track's colour is that of the longer run at either end of it.
    size_t 首段 = 0, 尾段 = 0;
    while (首段 < 列.size() && 列[首段] == 列.front()) ++首段;
    while (尾段 < 列.size() && 列[列.size() - 1 - 尾段] == 列.back()) ++尾段;
    const COLORREF 轨色 = 首段 >= 尾段 ? 列.front() : 列.back();
    int 首 = -1, 末 = -1;
    for (int y = 0; y < t.轨长; ++y) {
      if (列[static_cast<size_t>(y)] != 轨色) {
        if (首 < 0) 首 = y;
        末 = y;
      }
    }
    if (首 >= 0) t.起 = 首, t.长 = 末 - 首 + 1;
    return t;
  }
  // The position the thumb stands for, given the line count n; -1 without a thumb.
  int 滚动条位置(int n) const {
    const 拇指 t = 找拇指();
    if (t.起 < 0 || t.轨长 <= t.长) return -1;
    const int 可移 = n - R;
    return (t.起 * 可移 * 2 + (t.轨长 - t.长)) / ((t.轨长 - t.长) * 2);  // rounded
  }
  int 底(int n) const { return n > R ? n - R : 0; }

  // The top line is 顶 of n shown lines, numbered from 首号: the top row shows
  // line 首号 + 顶 and the scroll bar agrees within a row.
  ::testing::AssertionResult 位置为(int 顶, int n = 100, int 首号 = 0) const {
    int 见 = -1, 条 = -1;
    const bool 好 = 等到([&] {
      见 = 顶行();
      条 = 滚动条位置(n);
      return 见 == 首号 + 顶 && std::abs(条 - 顶) <= 1;
    });
    if (好) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "top row shows line " << 见 << " and the scroll bar " << 条
                                         << ", expected line " << 首号 + 顶 << " at " << 顶;
  }

  void 写(const std::string& json) { ASSERT_TRUE(客户->写行(json)); }
  // n lines "L<i>" (i from 起), one segment each.
  void 写编号行(int 起, int n) {
    std::string 批;
    for (int i = 起; i < 起 + n; ++i) 批 += 编号行消息(i) + "\n";
    ASSERT_TRUE(客户->写(批));
  }
  // Writes n numbered lines and waits until they are shown at the newest rows.
  void 放行(int n) {
    写编号行(0, n);
    ASSERT_TRUE(位置为(底(n), n)) << "lines from the pipe did not reach the view";
  }

  // Clipboard text once it differs from the sentinel, or the sentinel.
  std::wstring 剪贴板(int 毫秒 = 1500) const {
    std::wstring 文;
    等到([&] { return 读剪贴板(文) && 文 != 哨兵; }, 毫秒);
    return 文;
  }

  // Rows 0 .. n - 1 show something and row n nothing.
  bool 行有字(const 截图& 图, int k) const {
    for (int y = 行顶(k); y < 行顶(k) + 21 && y < 图.高; ++y) {
      for (int x = 8; x < 300 && x < 图.宽; ++x) {
        if (图.at(x, y) != 背景) return true;
      }
    }
    return false;
  }
  ::testing::AssertionResult 等行数(int n) const {
    int 见 = 0;
    if (等到([&] {
          const 截图 图 = 截取客户区(窗口);
          for (见 = 0; 见 < R && 行有字(图, 见);) ++见;
          return 见 == n;
        }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << 见 << " rows show text, expected " << n;
  }
  // No numbered line in view and no thumb on the scroll bar: the view is empty.
  bool 视图已空() const {
    return 等到([&] { return 顶行() == -1 && 找拇指().起 < 0; });
  }
  ::testing::AssertionResult 剪贴板未动() const {
    等待(300);
    std::wstring 文;
    读剪贴板(文);
    if (文 == 哨兵) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the clipboard changed";
  }

  void 右击(int x, int y) {
    右键单击(窗口, POINT{x, y});
    ASSERT_TRUE(等到([] { return 弹出菜单窗口() != nullptr; }, 2000)) << "no menu opened";
  }
  // Picks the k-th item (from 1) of the open menu with the keyboard.
  void 键选(int k) {
    for (int i = 0; i < k; ++i) 按键(VK_DOWN);
    按键(VK_RETURN);
    ASSERT_TRUE(等到([] { return 弹出菜单窗口() == nullptr; }, 2000)) << "the menu stayed open";
  }
  // Clicks the first item of the open menu.
  void 点菜单首项() {
    RECT 框{};
    GetWindowRect(弹出菜单窗口(), &框);
    POINT 客{框.left + 30, 框.top + 10};
    ScreenToClient(窗口, &客);
    左键单击(窗口, 客);
    ASSERT_TRUE(等到([] { return 弹出菜单窗口() == nullptr; }, 2000)) << "the menu stayed open";
  }
  void 日志菜单选(int k) {
    右击(300, 行中(8));
    键选(k);
  }
  void 行情菜单选(int k) {
    右击(300, 10);
    键选(k);
  }

  HWND 窗口 = nullptr;
  int 客户宽 = 0, 客户高 = 0, R = 1;
};

TEST_F(交互端到端, 滚动键移动视图) {
  放行(100);
  const int M = 底(100);
  struct 步 {
    const char* 名;
    WORD 键;
    int 顶;
  } 步们[] = {
      {"Page Up", VK_PRIOR, M - R}, {"Page Down", VK_NEXT, M}, {"Home", VK_HOME, 0},
      {"Down", VK_DOWN, 1},         {"Down", VK_DOWN, 2},      {"Up", VK_UP, 1},
      {"Left", VK_LEFT, 1},         {"Right", VK_RIGHT, 1},    {"Up", VK_UP, 0},
      {"Up at the top", VK_UP, 0},  {"End", VK_END, M},        {"Down at the bottom", VK_DOWN, M},
  };
  for (const auto& s : 步们) {
    按键(s.键);
    EXPECT_TRUE(位置为(s.顶)) << s.名;
  }
}

TEST_F(交互端到端, 滚轮每格三行) {
  放行(100);
  按键(VK_HOME);
  ASSERT_TRUE(位置为(0));
  const POINT 点{300, 行中(3)};
  struct 步 {
    int 增量;
    int 顶;
  } 步们[] = {{-120, 3}, {-240, 9}, {120, 6}, {60, 3}, {360, 0}};
  for (const auto& s : 步们) {
    滚轮(窗口, 点, s.增量);
    EXPECT_TRUE(位置为(s.顶)) << "wheel " << s.增量;
  }
}

TEST_F(交互端到端, 滚动条的箭头轨道与拇指) {
  放行(100);
  const int M = 底(100);
  按键(VK_HOME);
  ASSERT_TRUE(位置为(0));
  const int 条宽 = GetSystemMetrics(SM_CXVSCROLL), 箭头高 = GetSystemMetrics(SM_CYVSCROLL);
  const int x = 客户宽 + 条宽 / 2;  // the bar lies right of the client area
  左键单击(窗口, POINT{x, 客户高 - 箭头高 / 2});
  EXPECT_TRUE(位置为(1)) << "down arrow";
  左键单击(窗口, POINT{x, 箭头高 / 2});
  EXPECT_TRUE(位置为(0)) << "up arrow";
  左键单击(窗口, POINT{x, 客户高 - 箭头高 - 4});
  EXPECT_TRUE(位置为(R)) << "track below the thumb";
  // The thumb sits just below the up arrow after a Home; drag it to the end.
  按键(VK_HOME);
  ASSERT_TRUE(位置为(0));
  // Past the bar's ends the thumb would snap back, so stop at the track's end.
  左键拖动(窗口, POINT{x, 箭头高 + 4}, POINT{x, 客户高 - 箭头高 - 2});
  EXPECT_TRUE(位置为(M)) << "thumb dragged to the end";
}

TEST_F(交互端到端, 新行让视图停在最新行除非左键按在日志区或已滚离) {
  放行(100);
  写编号行(100, 10);
  EXPECT_TRUE(位置为(底(110), 110)) << "following: the newest rows stay in view";

  // Held in the log area, the button keeps the view still while lines arrive.
  按键(VK_HOME);
  ASSERT_TRUE(位置为(0, 110));
  SetForegroundWindow(窗口);
  指到(窗口, {300, 行中(2)});
  鼠标(MOUSEEVENTF_LEFTDOWN);
  等待(100);
  写编号行(110, 5);
  等待(500);
  EXPECT_TRUE(位置为(0, 115)) << "the view moved while the button was held";
  鼠标(MOUSEEVENTF_LEFTUP);
  // A click without a drag leaves no selection and returns to the newest rows.
  EXPECT_TRUE(位置为(底(115), 115));

  // Scrolled away with the wheel, the view stays where the trader put it.
  滚轮(窗口, POINT{300, 行中(2)}, 240);
  ASSERT_TRUE(位置为(底(115) - 6, 115));
  写编号行(115, 5);
  等待(500);
  EXPECT_TRUE(位置为(底(115) - 6, 120)) << "new lines moved a view the trader scrolled away";
  按键(VK_END);
  写编号行(120, 5);
  EXPECT_TRUE(位置为(底(125), 125)) << "back at the newest rows, the view follows again";
}

TEST_F(交互端到端, 满环上翻两页后新行不挪动所读的行) {
  放行(1000);
  按键(VK_PRIOR);
  按键(VK_PRIOR);
  const int 顶 = 底(1000) - 2 * R;
  ASSERT_TRUE(位置为(顶, 1000));
  // 40 lines push L0 .. L39 out of the ring: the line on top stays on top.
  写编号行(1000, 40);
  EXPECT_TRUE(位置为(顶 - 40, 1000, 40)) << "the rows being read slid away";
}

TEST_F(交互端到端, 窗口拉高到底部后跟随新行) {
  放行(100);
  for (int i = 0; i < 3; ++i) 按键(VK_UP);
  ASSERT_TRUE(位置为(底(100) - 3));
  // Three rows taller: the view now ends at the bottom, so it follows.
  RECT 框{};
  ASSERT_TRUE(GetWindowRect(窗口, &框));
  ASSERT_TRUE(SetWindowPos(窗口, nullptr, 0, 0, 框.right - 框.left, 框.bottom - 框.top + 3 * 21,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
  ASSERT_TRUE(等到([&] {
    RECT 区{};
    GetClientRect(窗口, &区);
    return 区.bottom == 客户高 + 3 * 21;
  }));
  客户高 += 3 * 21;
  R += 3;
  ASSERT_TRUE(位置为(底(100)));
  写编号行(100, 5);
  EXPECT_TRUE(位置为(底(105), 105)) << "a view at the bottom did not follow";
}

TEST_F(交互端到端, 拖动中失去鼠标捕获即结束拖动) {
  放行(10);
  SetForegroundWindow(窗口);
  指到(窗口, {300, 行中(1)});
  鼠标(MOUSEEVENTF_LEFTDOWN);
  等待(100);
  指到(窗口, {300, 行中(2)});
  指到(窗口, {300, 行中(3)});
  等待(300);  // the moves reach the viewer before the capture goes
  // Disabling a window cancels its modes and takes the mouse capture away,
  // as a modal box or a switch to another program does.
  EnableWindow(窗口, FALSE);
  等待(100);
  EnableWindow(窗口, TRUE);
  等待(100);
  // Moves after the capture is gone no longer stretch the selection.
  for (int k = 4; k <= 6; ++k) 指到(窗口, {300, 行中(k)});
  鼠标(MOUSEEVENTF_LEFTUP);
  等待(100);
  按键('C', true);
  const std::wstring 文 = 剪贴板();
  EXPECT_NE(文.find(L"L2"), std::wstring::npos) << "the drag did not select";
  EXPECT_EQ(文.find(L"L4"), std::wstring::npos) << "the drag went on after the capture was lost";
}

TEST_F(交互端到端, 拖过三行后Ctrl加C复制所选文本) {
  写(R"({"类型":"行","任务id":"","片段":[{"文":"L0 ","色":"#FF3030"},{"文":"零","色":"#30FF30"}]})");
  写(R"({"类型":"行","任务id":"","片段":[{"文":"L1 ","色":"#FF3030"},{"文":"一","色":"#30FF30"}]})");
  写(R"({"类型":"行","任务id":"","片段":[{"文":"L2 ","色":"#FF3030"},{"文":"二 <b>","色":"#30FF30"}]})");
  写(R"({"类型":"行","任务id":"","片段":[{"文":"L3 ","色":"#FF3030"},{"文":"三","色":"#30FF30"}]})");
  ASSERT_TRUE(等行数(4));
  // From the left edge of row 1 to beyond the end of row 3.
  左键拖动(窗口, POINT{8, 行中(1)}, POINT{客户宽 - 20, 行中(3)});
  按键('C', true);
  EXPECT_EQ(剪贴板(), 宽("L1 一\r\nL2 二 <b>\r\nL3 三"));
  const std::string html = HTML剪贴板();
  EXPECT_NE(html.find("<span style=\"color:#FF3030\">L2 </span><span style=\"color:#30FF30\">二 &lt;b&gt;</span>"),
            std::string::npos)
      << html;
  // Escape drops the selection, and Ctrl+C then copies nothing.
  设剪贴板(哨兵);
  按键(VK_ESCAPE);
  按键('C', true);
  EXPECT_TRUE(剪贴板未动());
}

TEST_F(交互端到端, 拖动的起止落在字中间) {
  // Digits share one width, so the n-th digit's middle is easy to find.
  写(行消息("0123456789"));
  写(行消息("9876543210"));
  ASSERT_TRUE(等行数(2));
  const 截图 图 = 截取客户区(窗口);
  int 右 = -1;
  for (int x = 0; x < 图.宽; ++x) {
    for (int y = 行顶(0); y < 行顶(1); ++y) {
      if (图.at(x, y) != 背景) 右 = x;
    }
  }
  const double 字 = (右 + 1 - 8) / 10.0;
  ASSERT_GT(字, 4.0) << "row 0 shows no text";
  const auto 中 = [&](int i) { return 8 + static_cast<int>(字 * i + 字 / 2); };
  // From the middle of digit 2 of row 0 to the middle of digit 4 of row 1: a
  // press on a character puts the boundary before it.
  左键拖动(窗口, POINT{中(2), 行中(0)}, POINT{中(4), 行中(1)});
  按键('C', true);
  EXPECT_EQ(剪贴板(), L"23456789\r\n9876");
}

TEST_F(交互端到端, Ctrl加A再Ctrl加C复制筛选所示的全部行) {
  const char* 文[] = {"普通 0", "连接错误 1", "普通 2", "下单失败 3", "普通 4"};
  for (const char* t : 文) 写(行消息(t));
  ASSERT_TRUE(等行数(5));
  左键单击(窗口, 筛选钮(3));  // ERR
  ASSERT_TRUE(等行数(2)) << "the ERR filter shows two lines";
  按键('A', true);
  按键('C', true);
  EXPECT_EQ(剪贴板(), 宽("连接错误 1\r\n下单失败 3"));
  左键单击(窗口, 筛选钮(0));  // all lines again
  ASSERT_TRUE(等行数(5));
  按键('A', true);
  按键('C', true);
  EXPECT_EQ(剪贴板(), 宽("普通 0\r\n连接错误 1\r\n普通 2\r\n下单失败 3\r\n普通 4"));
}

TEST_F(交互端到端, 无选区时Ctrl加C与字母键不动剪贴板) {
  放行(5);
  按键('C', true);
  按键('C');
  按键('A');
  按键('C');
  EXPECT_TRUE(剪贴板未动());
}

TEST_F(交互端到端, Esc回到最新行) {
  放行(100);
  按键(VK_HOME);
  ASSERT_TRUE(位置为(0));
  按键(VK_ESCAPE);
  EXPECT_TRUE(位置为(底(100)));
}

TEST_F(交互端到端, Ctrl加L清空视图) {
  放行(100);
  按键('L');
  等待(200);
  EXPECT_TRUE(位置为(底(100))) << "L without Ctrl does nothing";
  按键('L', true);
  EXPECT_TRUE(视图已空());
  按键('A', true);
  按键('C', true);
  EXPECT_TRUE(剪贴板未动()) << "an empty view copies nothing";
  // New lines start a fresh view.
  写编号行(200, 3);
  EXPECT_TRUE(等到([&] { return 顶行() == 200; }));
}

TEST_F(交互端到端, 日志菜单的各项) {
  放行(30);
  const std::wstring 全部 = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += (i ? "\r\n" : "") + std::string("██ L") + std::to_string(i);
    return 宽(s);
  }();

  日志菜单选(1);  // 复制选中 without a selection: nothing
  EXPECT_TRUE(剪贴板未动());

  日志菜单选(3);  // 复制全部
  EXPECT_EQ(剪贴板(), 全部);

  设剪贴板(哨兵);
  日志菜单选(2);  // 全选
  日志菜单选(1);  // 复制选中
  EXPECT_EQ(剪贴板(), 全部);

  按键(VK_HOME);
  ASSERT_TRUE(位置为(0, 30));
  日志菜单选(5);  // 跳到最新
  EXPECT_TRUE(位置为(底(30), 30));

  日志菜单选(4);  // 清空日志
  EXPECT_TRUE(视图已空());
}

TEST_F(交互端到端, 日志菜单点第一项复制选中) {
  放行(5);
  左键拖动(窗口, POINT{8, 行中(0)}, POINT{客户宽 - 20, 行中(1)});
  右击(300, 行中(6));
  点菜单首项();
  EXPECT_EQ(剪贴板(), 宽("██ L0\r\n██ L1"));
}

// The find field: the viewer's only child window of the edit class.
HWND 查找框(HWND 窗口) { return FindWindowExW(窗口, nullptr, L"Edit", nullptr); }
bool 查找框可见(HWND 窗口) {
  HWND 框 = 查找框(窗口);
  return 框 != nullptr && IsWindowVisible(框);
}

TEST_F(交互端到端, 查找框里回车与F3跳到匹配并选中后可复制) {
  // 100 numbered lines; L10 and L80 hold the text looked for.
  std::string 批;
  for (int i = 0; i < 100; ++i) 批 += 编号行消息(i, i == 10 || i == 80 ? " 查找目标" : "") + "\n";
  ASSERT_TRUE(客户->写(批));
  ASSERT_TRUE(位置为(底(100), 100));

  按键('F', true);
  ASSERT_TRUE(等到([&] { return 查找框可见(窗口); })) << "Ctrl+F shows the field";
  打字(L"查找目标");  // Unicode packets, as an input method sends them
  按键(VK_RETURN);    // from the top line: L70, already in view
  EXPECT_TRUE(位置为(底(100), 100));
  按键(VK_F3);  // wraps to L10, scrolled into view at the top row
  EXPECT_TRUE(位置为(10, 100));
  按键(VK_F3, false, true);  // back to L80, which comes in at the bottom row
  EXPECT_TRUE(位置为(80 - R + 1, 100));
  按键(VK_RETURN, false, true);  // and back again, wrapping before the first
  EXPECT_TRUE(位置为(10, 100));
  按键(VK_ESCAPE);
  EXPECT_TRUE(等到([&] { return !查找框可见(窗口); })) << "Escape closes the field";

  按键('C', true);
  EXPECT_EQ(剪贴板(), L"查找目标") << "the match is the selection";
  写编号行(100, 5);
  等待(300);
  EXPECT_TRUE(位置为(10, 105)) << "the view no longer follows the newest line";
  按键(VK_F3);  // F3 in the log view, with the last text
  EXPECT_TRUE(位置为(80 - R + 1, 105));

  按键(VK_ESCAPE);  // a second Escape: as before, back to the newest line
  EXPECT_TRUE(位置为(底(105), 105));
}

TEST_F(交互端到端, 窗口置顶切换WS_EX_TOPMOST) {
  auto 置顶 = [&] { return (GetWindowLongPtrW(窗口, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  EXPECT_FALSE(置顶()) << "off at start";
  日志菜单选(10);
  EXPECT_TRUE(等到(置顶));
  日志菜单选(10);
  EXPECT_TRUE(等到([&] { return !置顶(); }));
}

// The Save As dialog the viewer opened, if any.
HWND 另存为窗口(DWORD 进程) {
  for (HWND w = FindWindowW(L"#32770", nullptr); w != nullptr; w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
    DWORD 号 = 0;
    GetWindowThreadProcessId(w, &号);
    if (号 == 进程 && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

std::string 读文件(const std::wstring& 路径) {
  std::string 出;
  FILE* f = _wfopen(路径.c_str(), L"rb");
  if (f == nullptr) return 出;
  char 缓[4096];
  for (size_t n; (n = fread(缓, 1, sizeof 缓, f)) > 0;) 出.append(缓, n);
  fclose(f);
  return 出;
}

std::string 窄(const std::wstring& w) {
  std::string s(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                                        nullptr, nullptr)),
                '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), static_cast<int>(s.size()), nullptr,
                      nullptr);
  return s;
}

class 保存端到端 : public 交互端到端 {
 protected:
  void SetUp() override {
    交互端到端::SetUp();
    wchar_t 临时[MAX_PATH]{};
    GetTempPathW(MAX_PATH, 临时);
    夹 = std::wstring(临时) + L"判断日志保存测试\\";
    CreateDirectoryW(夹.c_str(), nullptr);
    删文件();
  }
  void TearDown() override {
    删文件();
    RemoveDirectoryW(夹.c_str());
    交互端到端::TearDown();
  }
  void 删文件() {
    for (const wchar_t* 名 : {L"存.txt", L"存.jsonl"}) DeleteFileW((夹 + 名).c_str());
  }
  // Picks "保存日志…", types the path into the dialog's name field, saves.
  void 存为(const std::wstring& 路径) {
    日志菜单选(9);
    HWND 框 = nullptr;
    ASSERT_TRUE(等到([&] { return (框 = 另存为窗口(查看->进程号())) != nullptr; }, 5000)) << "no Save As dialog";
    等待(300);
    按键(VK_END);
    按键(VK_HOME, false, true);  // the suggested name, selected, is replaced by typing
    打字(路径);
    按键(VK_RETURN);
    ASSERT_TRUE(等到([&] { return 另存为窗口(查看->进程号()) == nullptr; }, 10000)) << "the dialog stayed open";
    // The dialog closes before the file is written; both take a moment under Wine.
    ASSERT_TRUE(等到([&] { return GetFileAttributesW(路径.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000))
        << "nothing saved";
    等待(300);
  }
  std::wstring 夹;
};

TEST_F(保存端到端, 存成txt与jsonl且会话重放得到同样的文本) {
  写(R"({"类型":"上下文","任务id":"S1","标题":"Orvessa 测试","品种":"ETHUSDT","开仓价差":1.5,"方向":"多","有开仓价差":true})");
  写(R"({"类型":"状态","任务id":"S1","已开":2,"上限":"8"})");
  std::string 批;
  for (int i = 0; i < 20; ++i) 批 += 编号行消息(i, i % 3 == 0 ? " [开仓] 甲" : " [平仓] 乙") + "\n";
  ASSERT_TRUE(客户->写(批));
  ASSERT_TRUE(位置为(底(20), 20));
  日志菜单选(3);  // 复制全部
  const std::wstring 全部 = 剪贴板();
  ASSERT_NE(全部, 哨兵);
  const std::wstring 标题 = 查看->标题();

  存为(夹 + L"存.txt");
  EXPECT_EQ(读文件(夹 + L"存.txt"), 窄(全部) + "\r\n");
  存为(夹 + L"存.jsonl");
  const std::string 会话 = 读文件(夹 + L"存.jsonl");
  ASSERT_FALSE(会话.empty());
  EXPECT_EQ(会话.find("缓存密码"), std::string::npos);

  // A fresh viewer, fed the saved session as the engine would.
  客户.reset();
  查看->结束();
  查看 = 查看器::启动();
  ASSERT_NE(查看, nullptr);
  窗口 = 查看->窗口();
  客户 = 管道客户::连接();
  ASSERT_NE(客户, nullptr);
  ASSERT_TRUE(客户->写(会话));
  EXPECT_TRUE(查看->等待标题(标题));
  设剪贴板(哨兵);
  ASSERT_TRUE(位置为(底(20), 20));
  日志菜单选(3);
  EXPECT_EQ(剪贴板(), 全部);
}

TEST_F(交互端到端, 每类保留条数随菜单切换) {
  // 60 ERR lines (0 to 59): with 50 kept, the ERR view starts at line 10.
  std::string 批;
  for (int i = 0; i < 60; ++i) 批 += 编号行消息(i, " 错误") + "\n";
  ASSERT_TRUE(客户->写(批));
  ASSERT_TRUE(位置为(底(60), 60));
  左键单击(窗口, 筛选钮(3));
  按键(VK_HOME);
  ASSERT_TRUE(位置为(0, 50, 10)) << "50 kept";

  日志菜单选(7);  // 每类保留 100 条: raising brings nothing back
  按键(VK_HOME);
  EXPECT_TRUE(位置为(0, 50, 10));
  批.clear();
  for (int i = 60; i < 80; ++i) 批 += 编号行消息(i, " 错误") + "\n";
  ASSERT_TRUE(客户->写(批));
  // The view was scrolled to the top and stays there while the list grows past 50.
  EXPECT_TRUE(位置为(0, 70, 10)) << "with 100 kept, the list grows past 50";
  按键(VK_END);
  EXPECT_TRUE(位置为(底(70), 70, 10));
  按键(VK_HOME);
  EXPECT_TRUE(位置为(0, 70, 10));

  日志菜单选(6);  // back to 50: the list is cut to its newest 50
  按键(VK_HOME);
  EXPECT_TRUE(位置为(0, 50, 30));
}

TEST_F(交互端到端, Esc关掉的菜单什么都不改) {
  放行(100);
  按键(VK_HOME);
  ASSERT_TRUE(位置为(0));
  for (int y : {10, 行中(5)}) {
    右击(300, y);
    按键(VK_ESCAPE);
    EXPECT_TRUE(等到([] { return 弹出菜单窗口() == nullptr; }, 2000));
    等待(200);
    EXPECT_TRUE(位置为(0)) << "y " << y;
    EXPECT_TRUE(剪贴板未动()) << "y " << y;
  }
}

// The quote menu, seen from the cache: how many commands arrive per second.
class 行情菜单端到端 : public 交互端到端 {
 protected:
  void SetUp() override {
    交互端到端::SetUp();
    if (HasFatalFailure()) return;
    缓存.放("Stravik:行情:binance:XAUUSDT", "string", R"({"品种":"XAUUSDT","买价":"1","卖价":"2"})");
    服务器 = std::make_unique<脚本服务器>([this](const std::vector<std::string>& c) { return 缓存.答(c); });
    写(R"({"类型":"上下文","任务id":"T1","标题":"测试","品种":"XAUUSD","缓存地址":")" + 服务器->地址() +
       R"(","缓存密码":"x"})");
    ASSERT_TRUE(等到([&] { return 服务器->命令记录().size() > 5; }, 5000)) << "the poller never reached the cache";
  }
  // Commands that arrive in the given time.
  size_t 命令数(int 毫秒) {
    等待(150);  // let a cycle under the old setting finish
    服务器->清记录();
    等待(毫秒);
    return 服务器->命令记录().size();
  }

  假缓存 缓存;
  std::unique_ptr<脚本服务器> 服务器;
};

TEST_F(行情菜单端到端, 间隔暂停与立即刷新) {
  行情菜单选(5);  // 200 毫秒
  const size_t 慢 = 命令数(1000);
  行情菜单选(1);  // 10 毫秒
  const size_t 快 = 命令数(1000);
  EXPECT_GT(快, 慢 * 5) << "10 ms: " << 快 << " commands/s, 200 ms: " << 慢;
  std::printf("cache commands per second: %zu at 200 ms, %zu at 10 ms\n", 慢, 快);

  行情菜单选(6);  // 暂停刷新
  EXPECT_EQ(命令数(600), 0u) << "paused, the cache sees nothing";
  行情菜单选(6);  // picked again: refreshing runs
  EXPECT_GT(命令数(600), 0u);

  行情菜单选(6);
  EXPECT_EQ(命令数(400), 0u);
  行情菜单选(7);  // 立即刷新一次 also resumes
  EXPECT_GT(命令数(600), 0u);
}

TEST_F(行情菜单端到端, 点第一项设10毫秒) {
  行情菜单选(5);  // 200 毫秒
  const size_t 慢 = 命令数(1000);
  右击(300, 10);
  点菜单首项();
  const size_t 快 = 命令数(1000);
  EXPECT_GT(快, 慢 * 5) << "10 ms: " << 快 << " commands/s, 200 ms: " << 慢;
}

}  // namespace
}  // namespace judgelog::e2e
