// Counts on the filter buttons and the not-following badge on the running
// viewer, with real input.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "support/pixel_checks_win.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

constexpr uint32_t 计数灰 = RGB字(0x8A8A8A);
constexpr uint32_t 错误红 = RGB字(0x7171F8);

constexpr int 行顶(int k) { return 58 + 21 * k; }
constexpr int 行中(int k) { return 行顶(k) + 10; }

std::string 行消息(const std::string& 文) {
  return R"({"类型":"行","任务id":"","片段":[{"文":")" + 文 + R"(","色":"#C8C8C8"}]})" + "\n";
}

class 计数端到端 : public 查看器测试 {
 protected:
  void SetUp() override {
    查看器测试::SetUp();
    if (HasFatalFailure()) return;
    窗口 = 查看->窗口();
    RECT 区{};
    ASSERT_TRUE(GetClientRect(窗口, &区));
    客户宽 = 区.right;
    末行 = static_cast<int>((区.bottom - 64) / 21) - 1;
    SetForegroundWindow(窗口);
  }

  // Lines with these texts, then waits until the last of them is in.
  void 写行们(const std::string& 前缀, int 起, int n) {
    std::string 批;
    for (int i = 起; i < 起 + n; ++i) {
      char 号[8];
      std::snprintf(号, sizeof 号, "%04d", i);
      批 += 行消息(前缀 + 号);
    }
    ASSERT_TRUE(客户->写(批));
    等到过状态();
  }
  bool 等图(const std::function<bool(const 截图&)>& 条件, int 毫秒 = 3000) { return e2e::等到(窗口, 图, 条件, 毫秒); }
  std::wstring 复制() { return 复制文(false, 1500); }
  // The badge's right padding on the last row: plain accent while it shows.
  bool 有标记(const 截图& g) const { return g.at(客户宽 - 8 - 3, 行顶(末行) + 2) == 强调; }

  HWND 窗口 = nullptr;
  int 客户宽 = 0;
  int 末行 = 0;
  截图 图;
};

TEST_F(计数端到端, 按钮上显示本类条数错误看过后由红转灰) {
  // 开仓 spans 94 .. 174: its count sits right of its label, in grey.
  ASSERT_TRUE(等图([](const 截图& g) { return g.at(96, 27) == 按钮; }));
  EXPECT_FALSE(有近色(图, 143, 26, 174, 48, 计数灰, 16)) << "no count before any line";
  写行们("[开仓 BTCUSDT] 下单 ", 0, 2);
  EXPECT_TRUE(等图([](const 截图& g) { return 有近色(g, 143, 26, 174, 48, 计数灰, 16); }))
      << "the count of 开仓 beside its label";

  // ERR spans 266 .. 346: an error not yet shown makes its count red.
  写行们("下单失败 ", 2, 1);
  ASSERT_TRUE(等图([](const 截图& g) { return 有近色(g, 313, 26, 346, 48, 错误红, 16); }));
  EXPECT_FALSE(有近色(图, 313, 26, 346, 48, 计数灰, 16)) << "red, not grey, while unseen";
  左键单击(窗口, POINT{266 + 40, 37});
  ASSERT_TRUE(等图([](const 截图& g) { return g.at(268, 27) == 强调; })) << "the ERR filter shows the error";
  左键单击(窗口, POINT{8 + 40, 37});
  EXPECT_TRUE(等图([](const 截图& g) { return g.at(268, 27) == 按钮 && 有近色(g, 313, 26, 346, 48, 计数灰, 16); }))
      << "seen: the ERR count turns grey";
}

TEST_F(计数端到端, 滚走后出现标记点它重新跟随且不丢选区) {
  写行们("N", 0, 60);
  ASSERT_TRUE(等图([&](const 截图& g) { return !有标记(g); })) << "following: no badge";
  按键(VK_PRIOR);
  左键拖动(窗口, POINT{8, 行中(2)}, POINT{客户宽 - 20, 行中(2)});
  const std::wstring 选中 = 复制();
  ASSERT_EQ(选中.size(), 5u) << "one whole line";

  写行们("N", 60, 2);
  ASSERT_TRUE(等图([&](const 截图& g) { return 有标记(g); })) << "lines arrived below: the badge shows";
  左键单击(窗口, POINT{客户宽 - 8 - 20, 行中(末行)});
  EXPECT_TRUE(等图([&](const 截图& g) { return !有标记(g); })) << "the click on the badge follows again";
  EXPECT_EQ(复制(), 选中) << "the click went to the badge, not to the log: the selection stays";

  // End follows again too.
  按键(VK_PRIOR);
  写行们("N", 62, 1);
  ASSERT_TRUE(等图([&](const 截图& g) { return 有标记(g); }));
  按键(VK_END);
  EXPECT_TRUE(等图([&](const 截图& g) { return !有标记(g); }));
}

}  // namespace
}  // namespace judgelog::e2e
