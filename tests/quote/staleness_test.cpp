// Staleness of a leg from its quote time, its last change and now; the age
// text.
#include "quote/staleness.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace judgelog {
namespace {

using namespace std::chrono_literals;

const 时刻 常现在{std::chrono::seconds{1'800'000'000}};

TEST(新鲜度, 报价时刻最后变化与现在) {
  constexpr int64_t 最大龄秒 = 9'223'372'036'854;  // the largest age a 时刻 holds, in whole seconds
  struct 例 {
    const char* 名;
    std::optional<时刻> 报价时刻;
    时刻 最后变化;
    bool 陈旧;
    int64_t 龄秒;
    时刻 现在 = 常现在;
  };
  const 时刻 现在 = 常现在;
  const std::vector<例> 例表 = {
      {"quoted just now", 现在, 现在, false, 0},
      {"quoted exactly 10 s ago", 现在 - 10s, 现在, false, 0},
      {"quoted just over 10 s ago", 现在 - 10s - 1us, 现在, true, 10},
      {"quoted 12.9 s ago: whole seconds", 现在 - 12900ms, 现在, true, 12},
      {"quoted 60 s ago", 现在 - 60s, 现在, true, 60},
      {"an old quote time wins over a fresh change", 现在 - 30s, 现在, true, 30},
      {"a fresh quote time wins over an old change", 现在 - 1s, 现在 - 1h, false, 0},
      {"5 s ahead, changed 1 s ago", 现在 + 5s, 现在 - 1s, false, 0},
      {"5 s ahead, unchanged for an hour", 现在 + 5s, 现在 - 1h, true, 3600},
      {"1 us ahead, unchanged for 11 s", 现在 + 1us, 现在 - 11s, true, 11},
      {"a year ahead, unchanged for 10 s", 现在 + 8760h, 现在 - 10s, false, 0},
      {"a year ahead, unchanged for just over 10 s", 现在 + 8760h, 现在 - 10s - 1us, true, 10},
      {"no quote time, changed 3 s ago", std::nullopt, 现在 - 3s, false, 0},
      {"no quote time, unchanged for 10 s", std::nullopt, 现在 - 10s, false, 0},
      {"no quote time, unchanged for 11 s", std::nullopt, 现在 - 11s, true, 11},
      {"no quote time, unchanged for 3 min", std::nullopt, 现在 - 185s, true, 185},
      {"quote time -9223372036854 s: the age saturates", 时刻{std::chrono::seconds{-9'223'372'036'854}}, 现在, true,
       最大龄秒},
      {"quote time at the earliest", 时刻::min(), 现在, true, 最大龄秒},
      {"no quote time, changed at the earliest", std::nullopt, 时刻::min(), true, 最大龄秒},
      {"the latest quote time, changed at the earliest", 时刻::max(), 时刻::min(), true, 最大龄秒},
      {"now at the earliest, changed at the latest", std::nullopt, 时刻::max(), false, 0, 时刻::min()},
      {"now at the earliest, changed at an ordinary time", std::nullopt, 常现在, false, 0, 时刻::min()},
      {"now at the latest, quoted at the earliest", 时刻::min(), 时刻::max(), true, 最大龄秒, 时刻::max()},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    const 新鲜度 鲜 = 判新鲜度(e.报价时刻, e.最后变化, e.现在);
    EXPECT_EQ(鲜.陈旧, e.陈旧);
    EXPECT_EQ(鲜.龄秒, e.龄秒);
  }
}

TEST(新鲜度, 未来的报价时刻不变十秒后陈旧) {
  const 时刻 t0{std::chrono::seconds{1'800'000'000}};
  腿变化记忆 记;
  行情快照 s;
  s.币安.有价 = true;
  s.币安.买价 = 1;
  s.币安.卖价 = 2;
  s.币安.有报价时刻 = true;
  s.币安.报价时刻 = t0 + 8760h;  // a year ahead, and it never moves
  记腿变化(记, s, t0);
  记腿变化(记, s, t0 + 10s);
  EXPECT_FALSE(判新鲜度(s.币安, t0 + 10s).陈旧);
  记腿变化(记, s, t0 + 11s);
  const 新鲜度 冻 = 判新鲜度(s.币安, t0 + 11s);
  EXPECT_TRUE(冻.陈旧);
  EXPECT_EQ(冻.龄秒, 11);
  s.币安.报价时刻 += 1s;
  记腿变化(记, s, t0 + 12s);
  EXPECT_FALSE(判新鲜度(s.币安, t0 + 12s).陈旧) << "a new quote time is a change";
}

TEST(新鲜度, 腿的报价时刻只在记录带时间时算数) {
  const 时刻 现在{std::chrono::seconds{1'800'000'000}};
  腿行情 腿;
  腿.有价 = true;
  腿.报价时刻 = 现在;  // the read time stands in for a missing quote time
  腿.变化时刻 = 现在 - 20s;
  EXPECT_TRUE(判新鲜度(腿, 现在).陈旧);
  腿.有报价时刻 = true;
  EXPECT_FALSE(判新鲜度(腿, 现在).陈旧);
}

TEST(龄文, 秒与分) {
  struct 例 {
    int64_t 秒;
    const char* 文;
  };
  for (const 例& e : std::vector<例>{
           {11, "11秒前"}, {12, "12秒前"}, {59, "59秒前"}, {60, "1分前"}, {185, "3分前"}, {3600, "60分前"}}) {
    EXPECT_EQ(龄文(e.秒), e.文) << e.秒;
  }
}

TEST(腿变化记忆, 内容变了才更新变化时刻) {
  const 时刻 t0{std::chrono::seconds{1'800'000'000}};
  腿变化记忆 记;
  行情快照 s;
  s.币安.有价 = true;
  s.币安.买价 = 1;
  s.币安.卖价 = 2;
  记腿变化(记, s, t0);
  EXPECT_EQ(s.币安.变化时刻, t0);
  记腿变化(记, s, t0 + 5s);
  EXPECT_EQ(s.币安.变化时刻, t0) << "same content";
  s.币安.买量 = 3;
  记腿变化(记, s, t0 + 6s);
  EXPECT_EQ(s.币安.变化时刻, t0 + 6s) << "a volume changed";
  s.币安.有价 = false;
  记腿变化(记, s, t0 + 7s);
  s.币安.有价 = true;
  记腿变化(记, s, t0 + 8s);
  EXPECT_EQ(s.币安.变化时刻, t0 + 8s) << "a leg that was gone comes back as new";
  s.币安.有报价时刻 = true;
  s.币安.报价时刻 = t0;
  记腿变化(记, s, t0 + 9s);
  EXPECT_EQ(s.币安.变化时刻, t0 + 9s) << "a new quote time is a change";
}

}  // namespace
}  // namespace judgelog
