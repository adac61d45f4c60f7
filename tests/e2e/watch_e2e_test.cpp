// The engine watch and the alerts of the running viewer: the title's tail
// when the engine leaves or goes silent, and the taskbar flash an ERR line
// asks of the window manager while another window is in front.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "support/viewer_fixture_win.h"
#include "ui/input/menus.h"

namespace judgelog::e2e {
namespace {

const std::string 名文 = "-Lunmarlog-异步高频对冲日志 — Rarez -Adazeviv Uvoduri & Revi Zuviza v2.7";
const std::string 上下文 = R"({"类型":"上下文","任务id":"W","标题":"Zelvane"})";
const std::string 错误行 = R"({"类型":"行","任务id":"W","片段":[{"文":"下单 错误","色":"#F87171"}]})";
const std::string 普通行 = R"({"类型":"行","任务id":"W","片段":[{"文":"[开仓 BTCUSDT]","色":"#80DE4A"}]})";

int64_t 毫秒自(std::chrono::steady_clock::time_point 起) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - 起).count();
}

HWND 弹出菜单窗口() {
  HWND w = FindWindowW(L"#32768", nullptr);
  return w != nullptr && IsWindowVisible(w) ? w : nullptr;
}

std::wstring Win路径(const std::string& unix路径) {
  std::wstring 出 = L"Z:" + 宽(unix路径);
  for (auto& c : 出)
    if (c == L'/') c = L'\\';
  return 出;
}

std::string 读文件(const std::wstring& 路径) {
  std::string 文;
  if (FILE* f = _wfopen(路径.c_str(), L"rb")) {
    char 缓[4096];
    size_t n;
    while ((n = fread(缓, 1, sizeof 缓, f)) > 0) 文.append(缓, n);
    fclose(f);
  }
  return 文;
}

class 看守端到端 : public 查看器测试 {
 protected:
  void 写(const std::string& json) { ASSERT_TRUE(客户->写行(json)); }
  std::wstring 基标题() const { return 宽("Zelvane" + 名文); }
};

TEST_F(看守端到端, 引擎离开五秒后标题带尾巴重连写入即去) {
  写(上下文);
  ASSERT_TRUE(查看->等待标题(基标题()));
  // Leaving and coming back at once shows nothing.
  客户->关闭();
  客户 = 管道客户::连接();
  ASSERT_NE(客户, nullptr);
  写(普通行);
  等待(300);
  客户->关闭();
  const auto 离开 = std::chrono::steady_clock::now();
  等待(4500);
  EXPECT_EQ(查看->标题(), 基标题()) << "no tail within 5 s";
  ASSERT_TRUE(查看->等待标题(基标题() + 宽(" · 引擎断开 5秒"), 3000));
  EXPECT_LE(毫秒自(离开), 6000 + 1000) << "within 1 s of the 5 s";
  EXPECT_TRUE(查看->等待标题(基标题() + 宽(" · 引擎断开 7秒"), 3000)) << "the time since counts on";
  客户 = 管道客户::连接();
  ASSERT_NE(客户, nullptr);
  写(普通行);
  EXPECT_TRUE(查看->等待标题(基标题(), 1000));
}

TEST_F(看守端到端, 静默时限从菜单改为三十秒静默后带尾巴下一条消息即去) {
  写(上下文);
  ASSERT_TRUE(查看->等待标题(基标题()));
  HWND 窗口 = 查看->窗口();
  RECT 区{};
  GetClientRect(窗口, &区);
  右键单击(窗口, POINT{300, 区.bottom / 2});
  ASSERT_TRUE(等到([] { return 弹出菜单窗口() != nullptr; }, 2000)) << "no menu opened";
  // Down steps over separators: the silence-limit submenu is as many steps
  // down as there are items up to it in the menu's own list. Its first
  // choice is 30 s.
  日志模型 日志;
  const 窗口选项 选项;
  int 步数 = 0;
  for (const 菜单项& 项 : 日志菜单项(日志, 选项)) {
    if (项.分隔) continue;
    ++步数;
    if (项.文 == "引擎静默时限") break;
  }
  for (int i = 0; i < 步数; ++i) 按键(VK_DOWN);
  按键(VK_RIGHT);
  等待(200);
  按键(VK_RETURN);
  ASSERT_TRUE(等到([] { return 弹出菜单窗口() == nullptr; }, 2000)) << "the menu stayed open";

  写(普通行);
  const auto 最后 = std::chrono::steady_clock::now();
  等待(29000);
  EXPECT_EQ(查看->标题(), 基标题()) << "no tail within the limit";
  ASSERT_TRUE(查看->等待标题(基标题() + 宽(" · 引擎静默 30秒"), 4000));
  EXPECT_LE(毫秒自(最后), 31000 + 1000);
  写(普通行);
  EXPECT_TRUE(查看->等待标题(基标题(), 1000));
}

// Watches the X root window for _NET_WM_STATE client messages, which is how
// Wine's X11 driver asks the window manager for attention. A native xev,
// started through the shell, writes them to a file; it ends by itself.
class X根监视 {
 public:
  bool 启动() {
    if (GetFileAttributesW(L"Z:\\usr\\bin\\xev") == INVALID_FILE_ATTRIBUTES) return false;
    文件_ = std::string(JUDGELOG_BINARY_DIR) + "/watch_e2e_xev.txt";
    DeleteFileW(Win路径(文件_).c_str());
    char 命令[512];
    std::snprintf(命令, sizeof 命令, "exec timeout 40 xev -root -event substructure > %s 2>/dev/null", 文件_.c_str());
    std::wstring 命令行 = L"Z:\\bin\\sh -c \"" + 宽(命令) + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // The shell makes the file, then xev selects the events: it prints
    // nothing before the first one.
    if (!等到([&] { return GetFileAttributesW(Win路径(文件_).c_str()) != INVALID_FILE_ATTRIBUTES; }, 5000))
      return false;
    等待(1000);
    return true;
  }
  ~X根监视() {
    if (!文件_.empty()) DeleteFileW(Win路径(文件_).c_str());
  }
  // The _NET_WM_STATE client messages for this X window so far.
  int 请求数(uintptr_t X窗口) const {
    const std::string 文 = 读文件(Win路径(文件_));
    char 窗[64];
    std::snprintf(窗, sizeof 窗, "window 0x%llx,", static_cast<unsigned long long>(X窗口));
    int n = 0;
    for (size_t p = 文.find("ClientMessage event"); p != std::string::npos; p = 文.find("ClientMessage event", p + 1)) {
      const size_t 尾 = 文.find("\n\n", p);
      const std::string 事 = 文.substr(p, 尾 == std::string::npos ? std::string::npos : 尾 - p);
      if (事.find(窗) != std::string::npos && 事.find("(_NET_WM_STATE)") != std::string::npos) ++n;
    }
    return n;
  }

 private:
  std::string 文件_;
};

// A window of the test's own, put in front of the viewer.
class 前台窗口 {
 public:
  前台窗口() {
    WNDCLASSW 类{};
    类.lpfnWndProc = DefWindowProcW;
    类.hInstance = GetModuleHandleW(nullptr);
    类.lpszClassName = L"watch_e2e_front";
    RegisterClassW(&类);
    h_ = CreateWindowExW(0, L"watch_e2e_front", L"front", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr,
                         类.hInstance, nullptr);
    ShowWindow(h_, SW_SHOW);
    SetForegroundWindow(h_);
  }
  ~前台窗口() { DestroyWindow(h_); }
  HWND get() const { return h_; }

 private:
  HWND h_;
};

TEST_F(看守端到端, 别的窗口在前时错误行请求注意十秒内第二条不再请求) {
  写(上下文);
  ASSERT_TRUE(查看->等待标题(基标题()));
  const auto X窗口 = reinterpret_cast<uintptr_t>(GetPropW(查看->窗口(), L"__wine_x11_whole_window"));
  ASSERT_NE(X窗口, 0u) << "not Wine's X11 driver";
  X根监视 监视;
  ASSERT_TRUE(监视.启动()) << "xev could not be started";

  前台窗口 前;
  ASSERT_TRUE(等到([&] { return GetForegroundWindow() == 前.get(); }, 2000));
  等待(500);
  const int 之前 = 监视.请求数(X窗口);
  写(错误行);
  ASSERT_TRUE(等到([&] { return 监视.请求数(X窗口) > 之前; }, 3000)) << "no demands-attention request";
  const int 一次 = 监视.请求数(X窗口);
  写(错误行);
  等待(2000);
  EXPECT_EQ(监视.请求数(X窗口), 一次) << "a second ERR within 10 s alerts again";
}

}  // namespace
}  // namespace judgelog::e2e
