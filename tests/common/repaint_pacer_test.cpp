#include "common/repaint_pacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace judgelog {
namespace {

using namespace std::chrono_literals;
using 时刻 = 重绘节奏::时刻;
using 微秒 = std::chrono::microseconds;

const 时刻 起点 = 时刻{} + 1h;

// Drives the pacer as the window does: requests at given times, and a timer
// that fires when armed, late by a fixed amount. Records when it painted.
struct 模拟 {
  重绘节奏 节奏;
  std::optional<时刻> 定时到;
  微秒 定时迟到{0};
  std::vector<时刻> 绘制;

  void 照办(时刻 现在, 重绘节奏::动作 做) {
    if (做.绘制) 绘制.push_back(现在);
    if (做.定时器 == 重绘节奏::定时::开) 定时到 = 现在 + 做.毫秒 + 定时迟到;
    if (做.定时器 == 重绘节奏::定时::停) 定时到.reset();
  }
  // Fires every timer tick due up to the given time.
  void 走到(时刻 t) {
    while (定时到 && *定时到 <= t) {
      const 时刻 到 = *定时到;
      照办(到, 节奏.到时(到));
    }
  }
  void 请求(时刻 t) {
    走到(t);
    照办(t, 节奏.请求(t));
  }
  void 走完() { 走到(时刻::max()); }
};

struct 突发案例 {
  const char* 名称;
  int 请求数;
  微秒 间隔;  // between requests
  微秒 定时迟到;
};

class 突发表 : public ::testing::TestWithParam<突发案例> {};

// However many requests come, repaints stay 60 ms apart; the first paints at
// once, and every request is shown by a repaint no later than one window
// (plus the timer's lateness) after it.
TEST_P(突发表, 每60毫秒至多一次且每个请求都被画出) {
  const auto& 例 = GetParam();
  模拟 m;
  m.定时迟到 = 例.定时迟到;
  std::vector<时刻> 请求;
  for (int i = 0; i < 例.请求数; ++i) {
    const 时刻 t = 起点 + 例.间隔 * i;
    请求.push_back(t);
    m.请求(t);
  }
  m.走完();
  ASSERT_FALSE(m.绘制.empty());
  EXPECT_EQ(m.绘制.front(), 起点);
  for (size_t i = 1; i < m.绘制.size(); ++i) EXPECT_GE(m.绘制[i] - m.绘制[i - 1], 重绘窗口) << i;
  size_t 下一绘 = 0;
  for (const 时刻 t : 请求) {
    while (m.绘制[下一绘] < t) ASSERT_LT(++下一绘, m.绘制.size()) << "a request was never shown";
    EXPECT_LE(m.绘制[下一绘] - t, 重绘窗口 + 例.定时迟到);
  }
  EXPECT_FALSE(m.定时到.has_value()) << "the timer keeps running when idle";
  const auto 历时 = 请求.back() - 请求.front() + 重绘窗口 + 例.定时迟到;
  EXPECT_LE(m.绘制.size(), static_cast<size_t>(历时 / 重绘窗口) + 1);
}

INSTANTIATE_TEST_SUITE_P(案例, 突发表,
                         ::testing::Values(突发案例{"ten_thousand_at_once", 10000, 0us, 0us},
                                           突发案例{"ten_thousand_over_a_second", 10000, 100us, 0us},
                                           突发案例{"ten_thousand_late_timer", 10000, 100us, 16ms},
                                           突发案例{"one_every_25ms", 100, 25ms, 0us},
                                           突发案例{"one_every_70ms", 50, 70ms, 0us}),
                         [](const auto& 例) { return std::string(例.param.名称); });

using 定时 = 重绘节奏::定时;

TEST(重绘节奏, 空闲时的单个请求立即绘制并开启窗口) {
  重绘节奏 节奏;
  const auto 做 = 节奏.请求(起点);
  EXPECT_TRUE(做.绘制);
  EXPECT_EQ(做.定时器, 定时::开);
  EXPECT_EQ(做.毫秒, 重绘窗口);
  // Nothing came during the window: the tick paints nothing and stops the timer.
  const auto 末 = 节奏.到时(起点 + 重绘窗口);
  EXPECT_FALSE(末.绘制);
  EXPECT_EQ(末.定时器, 定时::停);
  // Idle again: the next request paints at once as well.
  EXPECT_TRUE(节奏.请求(起点 + 重绘窗口 + 1ms).绘制);
}

TEST(重绘节奏, 窗口内的请求等到窗口末且不推迟定时) {
  重绘节奏 节奏;
  ASSERT_TRUE(节奏.请求(起点).绘制);
  for (auto t = 起点 + 1ms; t < 起点 + 60ms; t += 7ms) {
    const auto 中 = 节奏.请求(t);
    EXPECT_FALSE(中.绘制);
    EXPECT_EQ(中.定时器, 定时::不动);
  }
  const auto 末 = 节奏.到时(起点 + 60ms);
  EXPECT_TRUE(末.绘制);
  EXPECT_EQ(末.定时器, 定时::开);  // the trailing repaint opens the next window
  EXPECT_EQ(末.毫秒, 重绘窗口);
}

// A timer that fires before the window ends asks again for the rest; and a
// request that finds the window still open, though its timer was stopped,
// waits for the window's end instead of painting twice within it.
TEST(重绘节奏, 早到的定时和未到期的窗口不提前绘制) {
  重绘节奏 节奏;
  ASSERT_TRUE(节奏.请求(起点).绘制);
  ASSERT_FALSE(节奏.请求(起点 + 10ms).绘制);
  const auto 早 = 节奏.到时(起点 + 55ms);
  EXPECT_FALSE(早.绘制);
  EXPECT_EQ(早.定时器, 定时::开);
  EXPECT_EQ(早.毫秒, 5ms);
  ASSERT_TRUE(节奏.到时(起点 + 60ms).绘制);

  重绘节奏 另一;
  ASSERT_TRUE(另一.请求(起点).绘制);
  ASSERT_EQ(另一.到时(起点 + 30ms).定时器, 定时::停);  // an early tick with nothing waiting
  const auto 后 = 另一.请求(起点 + 40ms);
  EXPECT_FALSE(后.绘制);
  EXPECT_EQ(后.定时器, 定时::开);
  EXPECT_EQ(后.毫秒, 20ms);
}

}  // namespace
}  // namespace judgelog
