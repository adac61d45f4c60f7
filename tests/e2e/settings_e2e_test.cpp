// Settings that stay, on the real program: what the trader chose and where
// the window stood come back at the next start; a damaged file starts the
// viewer with the defaults.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/settings_win.h"
#include "support/viewer_harness_win.h"
#include "ui/layout/window_placement.h"

namespace judgelog::e2e {
namespace {

// Log-menu and quote-menu items by place (separators not counted).
constexpr int 日志项_保留100 = 7;
constexpr int 日志项_窗口置顶 = 10;
constexpr int 行情项_200毫秒 = 5;
constexpr POINT 日志区点{300, 200};
constexpr POINT 行情栏点{300, 10};

std::string 读设置文件() {
  std::ifstream 入(测试设置文件(), std::ios::binary);
  std::ostringstream 出;
  出 << 入.rdbuf();
  return 出.str();
}

void 写设置文件(const std::string& 文) {
  std::filesystem::create_directories(测试设置文件().parent_path());
  std::ofstream(测试设置文件(), std::ios::binary) << 文;
}

bool 含行(const std::string& 文, const std::string& 行) { return 文.find(行 + "\r\n") != std::string::npos; }

bool 置顶(HWND 窗口) { return (GetWindowLongPtrW(窗口, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

RECT 外框(HWND 窗口) {
  RECT 框{};
  GetWindowRect(窗口, &框);
  return 框;
}

bool 同框(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class 设置端到端 : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 300 && 找查看器窗口() != nullptr; ++i) 等待(100);
    ASSERT_EQ(找查看器窗口(), nullptr) << "another viewer still runs";
  }
  // Closes the viewer as the trader does and waits for it to end.
  static void 关掉(std::unique_ptr<查看器>& v) {
    PostMessageW(v->窗口(), WM_CLOSE, 0, 0);
    EXPECT_EQ(v->等待退出(5000), 0);
    v.reset();
  }
};

TEST_F(设置端到端, 查看器与测试用同一个设置文件) { EXPECT_EQ(设置文件路径(), 测试设置文件()); }

TEST_F(设置端到端, 选择与窗口框在重启后还在) {
  auto v = 查看器::启动();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(置顶(v->窗口())) << "off without a settings file";
  ASSERT_TRUE(选菜单项(v->窗口(), 日志区点, 日志项_窗口置顶));
  ASSERT_TRUE(选菜单项(v->窗口(), 日志区点, 日志项_保留100));
  ASSERT_TRUE(选菜单项(v->窗口(), 行情栏点, 行情项_200毫秒));
  // Written when the choice changes, not only at exit.
  const std::string 中途 = 读设置文件();
  EXPECT_TRUE(含行(中途, "always_on_top=1")) << 中途;
  EXPECT_TRUE(含行(中途, "per_category_cap=100")) << 中途;
  EXPECT_TRUE(含行(中途, "poll_interval_ms=200")) << 中途;

  // Where the trader put it (a drag moves it the same way).
  ASSERT_TRUE(SetWindowPos(v->窗口(), nullptr, 100, 120, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE));
  const RECT 放处 = 外框(v->窗口());
  关掉(v);
  EXPECT_TRUE(含行(读设置文件(), "window=100,120,800,600")) << 读设置文件();

  v = 查看器::启动();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(置顶(v->窗口()));
  EXPECT_TRUE(同框(外框(v->窗口()), 放处));
  关掉(v);
  // The exit writes what the viewer runs with: had it not taken them up, the
  // defaults would stand here now.
  const std::string 再 = 读设置文件();
  EXPECT_TRUE(含行(再, "per_category_cap=100")) << 再;
  EXPECT_TRUE(含行(再, "poll_interval_ms=200")) << 再;
  EXPECT_TRUE(含行(再, "always_on_top=1")) << 再;
}

TEST_F(设置端到端, 损坏的文件以默认值启动且留下未知键) {
  写设置文件(std::string("\x00\xFF\x89PNG\r\n", 8) +
             "always_on_top=yes\nper_category_cap=7\nwindow=1,2\nnewer_feature=kept\n" + std::string(1 << 20, 'x'));
  auto v = 查看器::启动();
  ASSERT_NE(v, nullptr) << "the viewer did not start";
  EXPECT_FALSE(置顶(v->窗口()));
  RECT 工作区{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &工作区, 0));
  const 窗口框 默认 = 开窗框(矩形{工作区.left, 工作区.top, 工作区.right, 工作区.bottom}, GetDpiForWindow(v->窗口()));
  EXPECT_TRUE(同框(外框(v->窗口()), RECT{默认.x, 默认.y, 默认.x + 默认.宽, 默认.y + 默认.高}))
      << "opened at the top right as without a file";
  auto 客户 = 管道客户::连接();
  ASSERT_NE(客户, nullptr) << "the pipe does not answer";
  关掉(v);
  const std::string 文 = 读设置文件();
  EXPECT_TRUE(含行(文, "always_on_top=0")) << 文;
  EXPECT_TRUE(含行(文, "per_category_cap=50")) << 文;
  EXPECT_TRUE(含行(文, "newer_feature=kept")) << 文;
  EXPECT_EQ(文.find('\0'), std::string::npos);
}

TEST_F(设置端到端, 不在任何屏上的窗口框落到主工作区) {
  写设置文件("window=-50000,-50000,800,600\n");
  auto v = 查看器::启动();
  ASSERT_NE(v, nullptr);
  RECT 工作区{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &工作区, 0));
  const RECT 框 = 外框(v->窗口());
  EXPECT_TRUE(同框(框, RECT{工作区.left, 工作区.top, 工作区.left + 800, 工作区.top + 600}))
      << 框.left << "," << 框.top << " " << 框.right << "," << 框.bottom;
  v.reset();
}

}  // namespace
}  // namespace judgelog::e2e
