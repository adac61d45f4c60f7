#include <gtest/gtest.h>

#include <random>

#include "log/log_model.h"
#include "support/intake_fixture.h"

namespace judgelog {
namespace {

日志行 类行(int64_t 类型) {
  日志行 l;
  l.类型 = 类型;
  return l;
}

std::vector<int64_t> 显示序号(const 日志状态& s) {
  std::vector<int64_t> v;
  for (int64_t p = 0; p < s.显示数(); ++p) v.push_back(s.取显示行(p)->序);
  return v;
}

std::vector<int64_t> 区间(int64_t from, int64_t to) {
  std::vector<int64_t> v;
  for (int64_t i = from; i < to; ++i) v.push_back(i);
  return v;
}

TEST(日志环, 第一千零一行覆盖第一行) {
  日志状态 s;
  for (int i = 0; i < 1000; ++i) s.压入行(类行(0));
  EXPECT_EQ(s.活.环头, 0);
  EXPECT_EQ(s.活.环数, 1000);
  const 行指针 第一行 = s.取行(0);
  const 行指针 被挤出 = s.压入行(类行(0));
  EXPECT_EQ(被挤出, 第一行);
  EXPECT_EQ(s.活.环头, 1);
  EXPECT_EQ(s.活.环数, 1000);
  EXPECT_EQ(s.取行(0)->序, 1);
  EXPECT_EQ(s.取行(999)->序, 1000);
  EXPECT_EQ(s.活.下次序, 1001);
  EXPECT_EQ(s.显示数(), 1000);
  EXPECT_EQ(显示序号(s), 区间(1, 1001));
}

TEST(日志环, 上限五十时第五十一条开仓挤掉最旧的) {
  日志状态 s;
  s.类别筛选 = 类_开仓;
  for (int i = 0; i < 51; ++i) {
    s.压入行(类行(类_开仓));
    s.压入行(类行(0));
  }
  const auto& 列 = s.活.类序s[0];
  ASSERT_EQ(列.size(), 50u);
  EXPECT_EQ(列.front(), 2);  // the first 开仓 line (序 0) was dropped
  EXPECT_EQ(s.活.类起点[0], 2);
  EXPECT_EQ(s.显示数(), 50);
  std::vector<int64_t> 期望;
  for (int64_t i = 1; i <= 50; ++i) 期望.push_back(2 * i);
  EXPECT_EQ(显示序号(s), 期望);
}

TEST(日志环, 一行可入两类) {
  日志状态 s;
  s.压入行(类行(类_开仓 | 类_开仓成功));
  EXPECT_EQ(s.活.类序s[0], std::deque<int64_t>{0});
  EXPECT_EQ(s.活.类序s[3], std::deque<int64_t>{0});
  for (int i : {1, 2, 4, 5}) EXPECT_TRUE(s.活.类序s[static_cast<size_t>(i)].empty());
  s.压入行(类行(0));  // no bit: no list
  EXPECT_EQ(s.活.类序s[0].size(), 1u);
}

TEST(日志环, 上限从一百降到五十再升回不恢复) {
  日志状态 s;
  s.设上限已锁(100);
  for (int i = 0; i < 120; ++i) s.压入行(类行(类_ERR));
  ASSERT_EQ(s.活.类序s[2].size(), 100u);
  EXPECT_EQ(s.活.类起点[2], 20);
  s.类别筛选 = 类_ERR;
  s.设上限已锁(50);
  EXPECT_EQ(s.活.类序s[2].size(), 50u);
  EXPECT_EQ(s.活.类起点[2], 70);
  EXPECT_EQ(显示序号(s), 区间(70, 120));
  s.设上限已锁(100);
  EXPECT_EQ(s.活.类序s[2].size(), 50u);
  EXPECT_EQ(s.显示数(), 50);
  s.压入行(类行(类_ERR));
  EXPECT_EQ(s.活.类序s[2].size(), 51u);
  EXPECT_EQ(s.显示数(), 51);
}

TEST(日志环, 非正上限被忽略) {
  日志状态 s;
  s.设上限已锁(0);
  s.设上限已锁(-5);
  EXPECT_EQ(s.每类上限, 50);
}

TEST(日志环, 筛选类的行全部离环后显示为空而环不空) {
  日志状态 s;
  s.压入行(类行(类_过滤));
  for (int i = 0; i < 1000; ++i) s.压入行(类行(类_开仓));
  s.类别筛选 = 类_过滤;
  s.重建显示序();
  EXPECT_EQ(s.活.环数, 1000);
  EXPECT_EQ(s.活.类序s[5].size(), 1u);  // the list still names the line that left
  EXPECT_EQ(s.显示数(), 0);
}

TEST(日志环, 清空后下一行序为零且上限筛选不变) {
  日志状态 s;
  s.设上限已锁(100);
  s.类别筛选 = 类_开仓;
  s.当前任务id = "t";
  s.任务标题 = "标题";
  for (int i = 0; i < 5; ++i) s.压入行(类行(类_开仓));
  s.活.状态尾巴 = "已开 1";
  s.活.上次类型 = 1;
  s.滚到(3, 1);
  ASSERT_FALSE(s.活.视.贴底());
  s.清空日志();
  EXPECT_EQ(s.活.环数, 0);
  EXPECT_EQ(s.显示数(), 0);
  EXPECT_EQ(s.活.上次类型, 0);
  EXPECT_TRUE(s.活.状态尾巴.empty());
  EXPECT_EQ(s.活.视.顶端行(), 0);
  EXPECT_TRUE(s.活.视.贴底());
  EXPECT_TRUE(s.活.类序s[0].empty());
  EXPECT_EQ(s.活.类起点[0], 0);
  EXPECT_EQ(s.每类上限, 100);
  EXPECT_EQ(s.类别筛选, 类_开仓);
  EXPECT_EQ(s.当前任务id, "t");
  EXPECT_EQ(s.任务标题, "标题");
  s.压入行(类行(类_开仓));
  EXPECT_EQ(s.取行(0)->序, 0);
  EXPECT_EQ(显示序号(s), std::vector<int64_t>{0});
}

TEST(日志环, 重建显示序长成后不再分配) {
  日志状态 s;
  s.压入行(类行(0));
  const int64_t* 存储 = s.显示序.data();
  for (int i = 0; i < 2500; ++i) s.压入行(类行(i % 3 == 0 ? 类_平仓 : 0));
  s.类别筛选 = 类_平仓;
  s.重建显示序();
  s.类别筛选 = 0;
  s.重建显示序();
  EXPECT_EQ(s.显示序.data(), 存储);
}

TEST(类下标, 六个类位之外为负一) {
  EXPECT_EQ(类下标(1), 0);
  EXPECT_EQ(类下标(32), 5);
  EXPECT_EQ(类下标(8), 3);
  EXPECT_EQ(类下标(0), -1);
  EXPECT_EQ(类下标(3), -1);
  EXPECT_EQ(类下标(64), -1);
  EXPECT_EQ(类下标(-1), -1);
}

TEST(最大顶端, 行数不超过可视行时为零) {
  EXPECT_EQ(最大顶端(10, 31), 0);
  EXPECT_EQ(最大顶端(31, 31), 0);
  EXPECT_EQ(最大顶端(40, 31), 9);
}

// The display order, rebuilt literally: every ring line, a bit test and a
// comparison with the category's first entry.
std::vector<int64_t> 逐行重建(const 日志状态& s) {
  std::vector<int64_t> v;
  const int i = 类下标(s.类别筛选);
  const int64_t 起点 = i >= 0 ? s.活.类起点[static_cast<size_t>(i)] : 0;
  for (int64_t j = 0; j < s.活.环数; ++j) {
    const auto& L = s.取行(j);
    if (s.类别筛选 == 0 || ((L->类型 & s.类别筛选) != 0 && L->序 >= 起点)) v.push_back(j);
  }
  return v;
}

TEST(重建显示序, 与逐行检查的结果相同) {
  std::mt19937 rng(12345);
  日志状态 s;
  const int64_t 筛选s[] = {0, 1, 2, 4, 8, 16, 32, 3, 40};
  for (int step = 0; step < 30000; ++step) {
    const unsigned r = rng() % 1000;
    if (r < 900) {
      s.压入行(类行(static_cast<int64_t>(rng() % 64)));
    } else if (r < 960) {
      s.类别筛选 = 筛选s[rng() % std::size(筛选s)];
      s.重建显示序();
    } else if (r < 995) {
      s.设上限已锁(static_cast<int64_t>(1 + rng() % 120));
    } else {
      s.清空日志();
    }
    ASSERT_EQ(s.显示序, 逐行重建(s)) << "step " << step << " filter " << s.类别筛选;
  }
}

}  // namespace
}  // namespace judgelog
