// Every path that moves the top line, read as the line shown on top: a view
// the trader scrolled away from keeps its lines, a view at the bottom follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/intake_fixture.h"
#include "ui/layout/layout.h"

namespace judgelog::test {
namespace {

constexpr int64_t 可视 = 31;  // rows of 测试应用's 720-pixel client

// n lines "L<from>" .. "L<from+n-1>"; with 过滤 they carry the 过滤 category.
void 送行(测试应用& a, int from, int n, bool 过滤 = false) {
  for (int i = from; i < from + n; ++i) a.送(行消息((过滤 ? "价差不符合 L" : "L") + std::to_string(i)));
}

std::string 顶行文(测试应用& a) {
  auto s = a.日志();
  if (s->显示数() == 0) return "";
  return 行文(*s->取显示行(s->活.视.顶端行()));
}

struct 视图路径 {
  const char* 名称;
  friend void PrintTo(const 视图路径& 例, std::ostream* os) { *os << 例.名称; }
  std::function<void(测试应用&)> 走;
  std::string 顶行;
  bool 贴底;
};

class 视图路径表 : public ::testing::TestWithParam<视图路径> {};

TEST_P(视图路径表, 顶端行与跟随) {
  const auto& 例 = GetParam();
  测试应用 a;
  例.走(a);
  EXPECT_EQ(顶行文(a), 例.顶行);
  auto s = a.日志();
  EXPECT_EQ(s->活.视.贴底(), 例.贴底);
  const int64_t 行数 = 可视行数(a.应用.区);
  EXPECT_EQ(s->活.视.贴底(), s->活.视.顶端行() == s->底端(行数)) << "follows exactly at the bottom";
}

INSTANTIATE_TEST_SUITE_P(案例, 视图路径表,
                         ::testing::Values(视图路径{"full_ring_two_pages_up_keeps_its_line",
                                                    [](测试应用& a) {
                                                      送行(a, 0, 1000);
                                                      a.日志()->滚到(1000 - 可视 - 2 * 可视, 可视);
                                                      送行(a, 1000, 40);
                                                    },
                                                    "L907", false},
                                           视图路径{"top_line_leaves_the_ring_view_moves_to_oldest",
                                                    [](测试应用& a) {
                                                      送行(a, 0, 1000);
                                                      a.日志()->滚到(10, 可视);
                                                      送行(a, 1000, 40);
                                                    },
                                                    "L40", false},
                                           视图路径{"following_full_ring_stays_at_newest",
                                                    [](测试应用& a) {
                                                      送行(a, 0, 1000);
                                                      送行(a, 1000, 40);
                                                    },
                                                    "L1009", true},
                                           视图路径{"capped_filter_keeps_its_line",
                                                    [](测试应用& a) {
                                                      a.日志()->设筛选(类_过滤, 可视);
                                                      送行(a, 0, 60, true);  // the cap of 50 holds L10 .. L59
                                                      a.日志()->滚到(15, 可视);
                                                      送行(a, 60, 10, true);
                                                    },
                                                    "价差不符合 L25", false},
                                           视图路径{"capped_filter_top_line_leaves",
                                                    [](测试应用& a) {
                                                      a.日志()->设筛选(类_过滤, 可视);
                                                      送行(a, 0, 60, true);
                                                      a.日志()->滚到(3, 可视);
                                                      送行(a, 60, 10, true);
                                                    },
                                                    "价差不符合 L20", false},
                                           视图路径{"task_restored_in_a_taller_window_follows",
                                                    [](测试应用& a) {
                                                      a.送(上下文消息("A"));
                                                      送行(a, 0, 40);
                                                      a.日志()->滚到(5, 可视);
                                                      a.送(上下文消息("B"));
                                                      a.应用.区.高.store(64 + 21 * 40);  // all 40 lines fit now
                                                      a.送(上下文消息("A"));
                                                    },
                                                    "L0", true},
                                           视图路径{"task_restored_scrolled_away_keeps_its_place",
                                                    [](测试应用& a) {
                                                      a.送(上下文消息("A"));
                                                      送行(a, 0, 40);
                                                      a.日志()->滚到(5, 可视);
                                                      a.送(上下文消息("B"));
                                                      a.送(上下文消息("A"));
                                                    },
                                                    "L5", false},
                                           视图路径{"clear_follows",
                                                    [](测试应用& a) {
                                                      送行(a, 0, 40);
                                                      a.日志()->滚到(5, 可视);
                                                      a.送(R"({"类型":"清空"})");
                                                      送行(a, 100, 3);
                                                    },
                                                    "L100", true}),
                         [](const auto& 例) { return std::string(例.param.名称); });

// A lower cap under the 过滤 filter, from 100 such lines L0 .. L99.
struct 上限案例 {
  const char* 名称;
  friend void PrintTo(const 上限案例& 例, std::ostream* os) { *os << 例.名称; }
  int64_t 起顶;
  int64_t 新上限;
  std::string 顶行;
  bool 贴底;
};

class 降上限表 : public ::testing::TestWithParam<上限案例> {};

TEST_P(降上限表, 视图留在其行) {
  const auto& 例 = GetParam();
  测试应用 a;
  a.日志()->设筛选(类_过滤, 可视);
  a.应用.日志.设每类上限(100, 可视);
  送行(a, 0, 100, true);
  a.日志()->滚到(例.起顶, 可视);
  a.应用.日志.设每类上限(例.新上限, 可视);
  EXPECT_EQ(顶行文(a), 例.顶行);
  EXPECT_EQ(a.日志()->活.视.贴底(), 例.贴底);
}

INSTANTIATE_TEST_SUITE_P(案例, 降上限表,
                         ::testing::Values(上限案例{"keeps_its_line", 60, 50, "价差不符合 L60", false},
                                           上限案例{"top_line_leaves", 20, 50, "价差不符合 L50", false},
                                           // 20 lines fit: the view ends at the bottom
                                           上限案例{"ends_at_the_bottom_follows", 60, 20, "价差不符合 L80", true}),
                         [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog::test
