#include "quote/shown_quote.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace judgelog {
namespace {

using namespace std::chrono_literals;

const 时刻 报价时 = 时刻{} + std::chrono::hours(24 * 365 * 56);

// Binance carries a quote time; MT5 has none and last changed at 报价时 + 55 s.
行情快照 两腿() {
  行情快照 s;
  s.品种 = "BTCUSDT";
  s.有价 = true;
  s.币安 = {"币安", 100, 101, 1, 2, 报价时, true, true, 报价时};
  s.MT5 = {"MT5", 103, 104, 0, 0, 报价时 + 56s, true, false, 报价时 + 55s};
  return s;
}

TEST(陈旧显示, 只有陈旧的腿带龄文) {
  const 陈旧显示 d = 取陈旧显示(两腿(), 报价时 + 12500ms);
  EXPECT_TRUE(d.币安陈旧);
  EXPECT_EQ(d.币安龄, "12秒前");
  EXPECT_FALSE(d.MT5陈旧);
  EXPECT_EQ(d.MT5龄, "");
  行情快照 状态 = 两腿();
  状态.有价 = false;
  状态.说明 = "行情：缓存读取失败";
  EXPECT_EQ(取陈旧显示(状态, 报价时 + 1h), 陈旧显示{}) << "a status text shows no legs";
}

// Polled every 50 ms for 60 s: the first look shows the state; after it only
// a leg turning stale and each new age text ask for a repaint.
TEST(陈旧重绘闸, 陈旧时每秒至多一次且新鲜时不重绘) {
  陈旧重绘闸 闸;
  const 行情快照 s = 两腿();
  EXPECT_TRUE(闸.变了(s, 报价时 + 1s)) << "nothing seen yet";
  int 次 = 0;
  for (auto t = 报价时 + 1050ms; t <= 报价时 + 60s; t += 50ms) 次 += 闸.变了(s, t) ? 1 : 0;
  // Binance turns stale just after 10 s ("10秒前"), then shows 11…59 s and
  // "1分前" at 60 s; MT5 stays fresh.
  EXPECT_EQ(次, 1 + 49 + 1);
  int 新鲜时 = 0;
  陈旧重绘闸 新;
  新.变了(s, 报价时);
  for (auto t = 报价时; t <= 报价时 + 10s; t += 50ms) 新鲜时 += 新.变了(s, t) ? 1 : 0;
  EXPECT_EQ(新鲜时, 0);
}

TEST(显示相同, 只比显示的值不比时刻) {
  行情快照 a = 两腿();
  行情快照 b = 两腿();
  b.币安.报价时刻 += 3s;
  b.MT5.变化时刻 += 3s;
  EXPECT_TRUE(显示相同(a, b));
  b.MT5.卖价 = 104.5;
  EXPECT_FALSE(显示相同(a, b));
  行情快照 c = a;
  c.有价 = false;
  c.说明 = "x";
  行情快照 d = c;
  d.币安.买价 = 1;  // legs behind a status text are not shown
  EXPECT_TRUE(显示相同(c, d));
  d.说明 = "y";
  EXPECT_FALSE(显示相同(c, d));
}

}  // namespace
}  // namespace judgelog
