#include "ui/layout/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace judgelog {
namespace {

struct 摆放案例 {
  const char* 名称;
  friend void PrintTo(const 摆放案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t 右;
  int32_t 上;
  int32_t x;
  int32_t y;
};

class 右上摆放 : public ::testing::TestWithParam<摆放案例> {};

TEST_P(右上摆放, 右缘缩进24顶下移60且不为负) {
  const auto& 例 = GetParam();
  const 窗口位置 位 = 右上位置(例.右, 例.上);
  EXPECT_EQ(位.x, 例.x);
  EXPECT_EQ(位.y, 例.y);
}

INSTANTIATE_TEST_SUITE_P(案例, 右上摆放,
                         ::testing::Values(摆放案例{"full_hd_work_area", 1920, 0, 936, 60},
                                           摆放案例{"narrow_work_area_at_x0", 983, 0, 0, 60},
                                           摆放案例{"work_area_right_984", 984, 0, 0, 60},
                                           摆放案例{"work_area_right_985", 985, 0, 1, 60},
                                           摆放案例{"monitor_above_primary_at_y0", 1920, -61, 936, 0},
                                           摆放案例{"top_minus_60", 1920, -60, 936, 0},
                                           摆放案例{"top_minus_59", 1920, -59, 936, 1},
                                           摆放案例{"second_monitor_right", 3840, 40, 2856, 100}),
                         [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
