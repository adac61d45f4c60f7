#include "quote/quote_shared.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/build_settings.h"
#include "support/fakes.h"

namespace judgelog {
namespace {

using namespace std::chrono_literals;

struct 共享夹具 : ::testing::Test {
  test::计数信使 信使;
  重绘请求器 重绘{信使};
  行情共享 共享{重绘};

  // True when a wake-up token is waiting (and takes it).
  bool 有唤醒() { return 共享.等待唤醒(0ms); }
};

TEST_F(共享夹具, 初值) {
  const 行情目标 t = 共享.取行情目标();
  EXPECT_EQ(t.品种, "");
  EXPECT_EQ(t.平台, "");
  EXPECT_EQ(t.账号, "");
  EXPECT_EQ(t.地址, "127.0.0.1:6381");
  EXPECT_EQ(t.密码, 默认缓存密码);
  const 行情快照 s = 共享.取快照();
  EXPECT_EQ(s.说明, "行情：等待任务…");
  EXPECT_FALSE(s.有价);
  const 任务开仓 o = 共享.取任务开仓();
  EXPECT_EQ(o.方向, "");
  EXPECT_FALSE(o.有开仓价差);
  EXPECT_EQ(o.开仓价差, 0);
  EXPECT_FALSE(有唤醒());
}

TEST(默认缓存密码, 七个小写字母) {
  const std::string 码 = 默认缓存密码;
  ASSERT_EQ(码.size(), 7u);
  for (char c : 码) EXPECT_TRUE(c >= 'a' && c <= 'z');
}

struct 目标案例 {
  const char* 名称;
  const char* 品种;
  const char* 平台;
  const char* 账号;
  const char* 地址;
  const char* 密码;  // null: the default password
  bool 唤醒;
};

class 目标变更表 : public 共享夹具, public ::testing::WithParamInterface<目标案例> {};

// Each row is applied after the base target BTCUSDT / A / 1 / default address and password.
TEST_P(目标变更表, 品种地址密码之一变了才唤醒) {
  const auto& 例 = GetParam();
  共享.设行情目标("BTCUSDT", "A", "1", "", "");
  ASSERT_TRUE(有唤醒());
  共享.设行情目标(例.品种, 例.平台, 例.账号, 例.地址, 例.密码 ? 例.密码 : "");
  EXPECT_EQ(有唤醒(), 例.唤醒);
  const 行情目标 t = 共享.取行情目标();
  EXPECT_EQ(t.平台, "B") << "stored whether changed or not";
}

INSTANTIATE_TEST_SUITE_P(
    案例, 目标变更表,
    ::testing::Values(目标案例{"same_everything", "BTCUSDT", "B", "2", "", nullptr, false},
                      目标案例{"defaults_spelled_out", " BTCUSDT ", "B", "2", "127.0.0.1:6381", nullptr, false},
                      目标案例{"only_platform_and_account", "BTCUSDT", " B ", "9", " ", " ", false},
                      目标案例{"new_symbol", "ETHUSDT", "B", "2", "", nullptr, true},
                      目标案例{"new_address", "BTCUSDT", "B", "2", "127.0.0.1:6390", nullptr, true},
                      目标案例{"new_password", "BTCUSDT", "B", "2", "", "zzzzzzz", true},
                      目标案例{"symbol_cleared", " \t", "B", "2", "", nullptr, true}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST_F(共享夹具, 设目标修剪并以默认值补空) {
  共享.设行情目标(" btc usdt\u3000", " 平台 ", " 账号 ", " 10.0.0.1:1 ", " pw ");
  行情目标 t = 共享.取行情目标();
  EXPECT_EQ(t.品种, "btc usdt");
  EXPECT_EQ(t.平台, "平台");
  EXPECT_EQ(t.账号, "账号");
  EXPECT_EQ(t.地址, "10.0.0.1:1");
  EXPECT_EQ(t.密码, "pw");
  共享.设行情目标("   ", "", "", "  ", "\t");
  t = 共享.取行情目标();
  EXPECT_EQ(t.品种, "");
  EXPECT_EQ(t.地址, 默认缓存地址);
  EXPECT_EQ(t.密码, 默认缓存密码);
}

TEST_F(共享夹具, 目标文本的零字节成替换符而密码原样) {
  using namespace std::string_literals;
  共享.设行情目标("BTC\0USDT"s, "M\0T5"s, "a\0"s, "127.0.0.1\0:1"s, "p\0w"s);
  const 行情目标 t = 共享.取行情目标();
  EXPECT_EQ(t.品种, "BTC\uFFFDUSDT");
  EXPECT_EQ(t.平台, "M\uFFFDT5");
  EXPECT_EQ(t.账号, "a\uFFFD");
  EXPECT_EQ(t.地址, "127.0.0.1\uFFFD:1");
  EXPECT_EQ(t.密码, "p\0w"s);
}

TEST_F(共享夹具, 连续唤醒只留一个令牌) {
  共享.唤醒行情();
  共享.唤醒行情();
  共享.唤醒行情();
  EXPECT_TRUE(有唤醒());
  EXPECT_FALSE(有唤醒());
}

TEST_F(共享夹具, 别的线程唤醒结束等待) {
  std::thread t([&] {
    std::this_thread::sleep_for(20ms);
    共享.唤醒行情();
  });
  EXPECT_TRUE(共享.等待唤醒(60s));
  t.join();
}

TEST_F(共享夹具, 无唤醒时等满时限) { EXPECT_FALSE(共享.等待唤醒(5ms)); }

行情快照 状态(const char* 品种, const char* 说明) {
  行情快照 s;
  s.品种 = 品种;
  s.说明 = 说明;
  return s;
}

行情快照 有价快照() {
  行情快照 s;
  s.品种 = "BTCUSDT";
  s.币安.名称 = "币安";
  s.币安.买价 = 1;
  s.币安.有价 = true;
  s.有价 = true;
  return s;
}

// The pending flag is cleared between the two stores, as the UI thread's
// repaint tick would, so each request that is made reaches the messenger.
struct 置行情案例 {
  const char* 名称;
  行情快照 (*第一)();
  行情快照 (*第二)();
  int 重绘数;
};

class 置行情表 : public 共享夹具, public ::testing::WithParamInterface<置行情案例> {};

行情快照 有价快照新时刻() {
  行情快照 s = 有价快照();
  s.币安.报价时刻 += 1s;
  s.币安.变化时刻 += 1s;
  return s;
}

行情快照 有价快照新卖量() {
  行情快照 s = 有价快照();
  s.币安.卖量 = 3;
  return s;
}

行情快照 有价快照新价差() {
  行情快照 s = 有价快照();
  s.有价差 = true;
  s.A多B空价差 = 0.5;
  return s;
}

// A repaint only when the bar would show something else; the snapshot is
// stored either way, so staleness is judged on its newest times.
TEST_P(置行情表, 只在显示的值变了时重绘) {
  const auto& 例 = GetParam();
  共享.置行情(例.第一());
  重绘.清待绘();
  共享.置行情(例.第二());
  EXPECT_EQ(信使.重绘数.load(), 例.重绘数);
  const 行情快照 现 = 共享.取快照();
  const 行情快照 二 = 例.第二();
  EXPECT_EQ(现.说明, 二.说明);
  EXPECT_EQ(现.有价, 二.有价);
  EXPECT_EQ(现.币安.报价时刻, 二.币安.报价时刻);
  EXPECT_EQ(现.币安.卖量, 二.币安.卖量);
}

INSTANTIATE_TEST_SUITE_P(
    案例, 置行情表,
    ::testing::Values(置行情案例{"same_status_twice", [] { return 状态("BTC", "行情：缓存读取失败"); },
                                 [] { return 状态("BTC", "行情：缓存读取失败"); }, 1},
                      置行情案例{"same_quote_twice", 有价快照, 有价快照, 1},
                      置行情案例{"same_quote_newer_times", 有价快照, 有价快照新时刻, 1},
                      置行情案例{"quote_other_volume", 有价快照, 有价快照新卖量, 2},
                      置行情案例{"quote_spread_appears", 有价快照, 有价快照新价差, 2},
                      置行情案例{"status_then_other_status", [] { return 状态("BTC", "行情：缓存读取失败"); },
                                 [] { return 状态("BTC", "行情：等待 BTC 报价…"); }, 2},
                      置行情案例{"status_same_text_other_symbol", [] { return 状态("BTC", "x"); },
                                 [] { return 状态("ETH", "x"); }, 2},
                      置行情案例{"quote_then_status", 有价快照, [] { return 状态("BTCUSDT", "行情：缓存读取失败"); },
                                 2}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST_F(共享夹具, 初始状态再存一遍不重绘) {
  共享.置行情(状态("", "行情：等待任务…"));
  EXPECT_EQ(信使.重绘数.load(), 0);
}

TEST_F(共享夹具, 任务开仓修剪方向且不唤醒不重绘) {
  共享.设任务开仓(" A多B空 ", true, 1.25);
  const 任务开仓 o = 共享.取任务开仓();
  EXPECT_EQ(o.方向, "A多B空");
  EXPECT_TRUE(o.有开仓价差);
  EXPECT_EQ(o.开仓价差, 1.25);
  EXPECT_FALSE(有唤醒());
  EXPECT_EQ(信使.重绘数.load(), 0);
}

// Writers and readers on several threads at once (run under TSan too).
TEST_F(共享夹具, 多线程读写互不干扰) {
  std::atomic<bool> 停{false};
  std::thread 写([&] {
    for (int i = 0; i < 2000; ++i) {
      共享.设行情目标(i % 2 ? "BTC" : "ETH", "", "", "", "");
      共享.设任务开仓("x", true, i);
      行情快照 s = 有价快照();
      s.币安.买价 = i;
      共享.置行情(s);
      重绘.清待绘();
    }
    停.store(true);
  });
  int 醒 = 0;
  while (!停.load()) {
    const 行情目标 t = 共享.取行情目标();
    EXPECT_TRUE(t.品种 == "BTC" || t.品种 == "ETH" || t.品种.empty());
    (void)共享.取快照();
    (void)共享.取任务开仓();
    if (共享.等待唤醒(0ms)) ++醒;
  }
  写.join();
  // On a busy machine the writer can finish before the loop runs once; its
  // last target change still leaves a wake-up pending.
  if (共享.等待唤醒(0ms)) ++醒;
  EXPECT_GT(醒, 0);
}

}  // namespace
}  // namespace judgelog
