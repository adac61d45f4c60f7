// The counts the filter buttons show, the unseen-error mark and the lines
// that came in while the view did not follow, through everything that
// changes the log under them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "log/category_filters.h"
#include "log/log_model.h"
#include "support/line_draft.h"

namespace judgelog {
namespace {

constexpr int64_t 可视 = 10;

void 压(日志状态& s, int64_t 类型, int n = 1) {
  for (int i = 0; i < n; ++i) s.压入行(test::造行({test::定宽片段稿("x", 7, true, 0xE6E6E6)}, 类型));
}

// Every button's count, in toolbar order.
std::array<int64_t, 7> 计数们(const 日志状态& s) {
  std::array<int64_t, 7> 出{};
  for (size_t i = 0; i < 类别筛选表.size(); ++i) 出[i] = s.类计数(类别筛选表[i].值);
  return 出;
}

// What the filter would show: the count must say exactly this.
int64_t 筛出数(日志状态 s, int64_t 值) {
  s.类别筛选 = 值;
  s.重建显示序();
  return s.显示数();
}

struct 计数案例 {
  const char* 名称;
  friend void PrintTo(const 计数案例& 例, std::ostream* os) { *os << 例.名称; }
  std::function<void(日志状态&)> 走;
  std::array<int64_t, 7> 计数;  // 全部, 开仓, 平仓, ERR, 开仓成功, 平仓成功, 过滤
};

class 计数表 : public ::testing::TestWithParam<计数案例> {};

TEST_P(计数表, 各按钮计数等于其筛选显示的行数) {
  日志状态 s;
  s.切换任务("甲", 可视);
  GetParam().走(s);
  EXPECT_EQ(计数们(s), GetParam().计数);
  for (const auto& 项 : 类别筛选表) EXPECT_EQ(s.类计数(项.值), 筛出数(s, 项.值)) << 项.文;
}

INSTANTIATE_TEST_SUITE_P(案例, 计数表,
                         ::testing::Values(计数案例{"empty", [](日志状态&) {}, {0, 0, 0, 0, 0, 0, 0}},
                                           计数案例{"a_line_in_two_categories_counts_in_both",
                                                    [](日志状态& s) {
                                                      压(s, 类_开仓 | 类_开仓成功);
                                                      压(s, 类_ERR, 2);
                                                      压(s, 0);
                                                    },
                                                    {4, 1, 0, 2, 1, 0, 0}},
                                           计数案例{"cap_holds_a_category_to_its_newest_50",
                                                    [](日志状态& s) { 压(s, 类_过滤, 60); },
                                                    {60, 0, 0, 0, 0, 0, 50}},
                                           计数案例{"lowered_cap_trims_the_count",
                                                    [](日志状态& s) {
                                                      s.设上限已锁(100);
                                                      压(s, 类_平仓, 80);
                                                      s.设上限已锁(50);
                                                    },
                                                    {80, 0, 50, 0, 0, 0, 0}},
                                           计数案例{"ring_turn_drops_the_lines_that_left",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR, 3);
                                                      压(s, 类_开仓, 999);  // the first two ERR lines leave the ring
                                                    },
                                                    {1000, 50, 0, 1, 0, 0, 0}},
                                           计数案例{"every_line_of_a_category_left_the_ring",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR, 5);
                                                      压(s, 0, 1000);
                                                    },
                                                    {1000, 0, 0, 0, 0, 0, 0}},
                                           计数案例{"clear_empties_every_count",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR | 类_过滤, 7);
                                                      s.清空日志();
                                                      压(s, 类_开仓);
                                                    },
                                                    {1, 1, 0, 0, 0, 0, 0}},
                                           计数案例{"another_task_starts_empty",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR, 7);
                                                      s.切换任务("乙", 可视);
                                                      压(s, 类_平仓, 2);
                                                    },
                                                    {2, 0, 2, 0, 0, 0, 0}},
                                           计数案例{"a_restored_task_brings_its_counts_back",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR, 7);
                                                      s.切换任务("乙", 可视);
                                                      压(s, 类_平仓, 2);
                                                      s.切换任务("甲", 可视);
                                                      压(s, 类_ERR);
                                                    },
                                                    {8, 0, 0, 8, 0, 0, 0}}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(计数, 不是单个类位的筛选值为零) {
  日志状态 s;
  压(s, 类_开仓 | 类_平仓);
  EXPECT_EQ(s.类计数(类_开仓 | 类_平仓), 0);
}

struct 未阅案例 {
  const char* 名称;
  friend void PrintTo(const 未阅案例& 例, std::ostream* os) { *os << 例.名称; }
  std::function<void(日志状态&)> 走;
  bool 未阅;
};

class 未阅错误表 : public ::testing::TestWithParam<未阅案例> {};

TEST_P(未阅错误表, 红色计数) {
  日志状态 s;
  s.切换任务("甲", 可视);
  GetParam().走(s);
  EXPECT_EQ(s.有未阅错误(), GetParam().未阅);
}

INSTANTIATE_TEST_SUITE_P(案例, 未阅错误表,
                         ::testing::Values(未阅案例{"no_errors", [](日志状态& s) { 压(s, 类_开仓); }, false},
                                           未阅案例{"a_new_error", [](日志状态& s) { 压(s, 类_ERR); }, true},
                                           未阅案例{"picking_err_shows_them",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR);
                                                      s.设筛选(类_ERR, 可视);
                                                    },
                                                    false},
                                           未阅案例{"errors_arriving_while_err_is_picked_are_shown",
                                                    [](日志状态& s) {
                                                      s.设筛选(类_ERR, 可视);
                                                      压(s, 类_ERR, 3);
                                                      s.设筛选(全部类别, 可视);
                                                    },
                                                    false},
                                           未阅案例{"an_error_after_leaving_err",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR);
                                                      s.设筛选(类_ERR, 可视);
                                                      s.设筛选(类_开仓, 可视);
                                                      压(s, 类_ERR);
                                                    },
                                                    true},
                                           未阅案例{"another_filter_does_not_show_them",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR);
                                                      s.设筛选(类_过滤, 可视);
                                                    },
                                                    true},
                                           未阅案例{"errors_seen_by_a_jump",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR, 2);
                                                      s.错误已阅();
                                                      压(s, 类_开仓);
                                                    },
                                                    false},
                                           未阅案例{"the_unseen_error_left_the_ring",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR);
                                                      压(s, 0, 1000);
                                                    },
                                                    false},
                                           未阅案例{"a_clear_after_seeing_then_a_new_error",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR, 5);
                                                      s.错误已阅();
                                                      s.清空日志();
                                                      压(s, 类_ERR);
                                                    },
                                                    true},
                                           未阅案例{"each_task_keeps_its_own_mark",
                                                    [](日志状态& s) {
                                                      压(s, 类_ERR);
                                                      s.切换任务("乙", 可视);
                                                      压(s, 类_ERR);
                                                      s.错误已阅();
                                                      s.切换任务("甲", 可视);
                                                    },
                                                    true}),
                         [](const auto& 例) { return std::string(例.param.名称); });

struct 新增案例 {
  const char* 名称;
  friend void PrintTo(const 新增案例& 例, std::ostream* os) { *os << 例.名称; }
  std::function<void(日志状态&)> 走;
  int64_t 新增;
};

class 未跟随新增表 : public ::testing::TestWithParam<新增案例> {};

TEST_P(未跟随新增表, 新增条数) {
  日志状态 s;
  s.切换任务("甲", 可视);
  GetParam().走(s);
  EXPECT_EQ(s.未跟随新增数(), GetParam().新增);
}

// A push as the line path makes it: a view that does not follow keeps its line.
void 收(日志状态& s, int64_t 类型, int n = 1) {
  for (int i = 0; i < n; ++i) {
    const int64_t 原顶序 = s.顶端序();
    压(s, 类型);
    s.保持视图(原顶序, 可视);
  }
}

INSTANTIATE_TEST_SUITE_P(案例, 未跟随新增表,
                         ::testing::Values(新增案例{"following_shows_none", [](日志状态& s) { 收(s, 0, 30); }, 0},
                                           新增案例{"scrolled_up_counts_what_came_after",
                                                    [](日志状态& s) {
                                                      收(s, 0, 30);
                                                      s.滚到(5, 可视);
                                                      收(s, 0, 7);
                                                    },
                                                    7},
                                           新增案例{"scrolling_on_while_away_keeps_the_start",
                                                    [](日志状态& s) {
                                                      收(s, 0, 30);
                                                      s.滚到(5, 可视);
                                                      收(s, 0, 3);
                                                      s.滚到(2, 可视);
                                                      收(s, 0, 4);
                                                    },
                                                    7},
                                           新增案例{"only_the_shown_category",
                                                    [](日志状态& s) {
                                                      s.设筛选(类_开仓, 可视);
                                                      收(s, 类_开仓, 30);
                                                      s.滚到(0, 可视);
                                                      收(s, 类_平仓, 5);
                                                      收(s, 类_开仓, 2);
                                                    },
                                                    2},
                                           新增案例{"back_at_the_bottom_starts_again",
                                                    [](日志状态& s) {
                                                      收(s, 0, 30);
                                                      s.滚到(5, 可视);
                                                      收(s, 0, 3);
                                                      s.跟随最新(可视);
                                                      收(s, 0, 2);
                                                      s.滚到(0, 可视);
                                                      收(s, 0, 1);
                                                    },
                                                    1},
                                           新增案例{"a_drag_stops_following",
                                                    [](日志状态& s) {
                                                      收(s, 0, 30);
                                                      s.停止跟随();
                                                      收(s, 0, 4);
                                                    },
                                                    4},
                                           新增案例{"ring_turn_counts_only_lines_still_held",
                                                    [](日志状态& s) {
                                                      收(s, 0, 1000);
                                                      s.滚到(500, 可视);
                                                      收(s, 0, 30);
                                                    },
                                                    30},
                                           新增案例{"a_filter_switch_follows",
                                                    [](日志状态& s) {
                                                      收(s, 0, 30);
                                                      s.滚到(0, 可视);
                                                      收(s, 0, 3);
                                                      s.设筛选(类_ERR, 可视);
                                                    },
                                                    0},
                                           新增案例{"a_restored_task_keeps_its_count",
                                                    [](日志状态& s) {
                                                      收(s, 0, 30);
                                                      s.滚到(0, 可视);
                                                      收(s, 0, 3);
                                                      s.切换任务("乙", 可视);
                                                      收(s, 0, 50);
                                                      s.切换任务("甲", 可视);
                                                    },
                                                    3}),
                         [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
