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
  uint32_t dpi;
  窗口框 期望;
};

class 右上摆放 : public ::testing::TestWithParam<摆放案例> {};

TEST_P(右上摆放, 右缘缩进24顶下移60且不为负) {
  const auto& 例 = GetParam();
  const 窗口框 框 = 右上窗口框(例.右, 例.上, 例.dpi);
  EXPECT_EQ(框.x, 例.期望.x);
  EXPECT_EQ(框.y, 例.期望.y);
  EXPECT_EQ(框.宽, 例.期望.宽);
  EXPECT_EQ(框.高, 例.期望.高);
}

INSTANTIATE_TEST_SUITE_P(案例, 右上摆放,
                         ::testing::Values(摆放案例{"full_hd_work_area", 1920, 0, 96, {936, 60, 960, 720}},
                                           摆放案例{"narrow_work_area_at_x0", 983, 0, 96, {0, 60, 960, 720}},
                                           摆放案例{"work_area_right_984", 984, 0, 96, {0, 60, 960, 720}},
                                           摆放案例{"work_area_right_985", 985, 0, 96, {1, 60, 960, 720}},
                                           摆放案例{"monitor_above_primary_at_y0", 1920, -61, 96, {936, 0, 960, 720}},
                                           摆放案例{"top_minus_60", 1920, -60, 96, {936, 0, 960, 720}},
                                           摆放案例{"top_minus_59", 1920, -59, 96, {936, 1, 960, 720}},
                                           摆放案例{"second_monitor_right", 3840, 40, 96, {2856, 100, 960, 720}},
                                           摆放案例{"full_hd_at_150", 1920, 0, 144, {444, 90, 1440, 1080}},
                                           摆放案例{"narrow_at_150_x0", 1475, 0, 144, {0, 90, 1440, 1080}},
                                           摆放案例{"right_1477_at_150", 1477, 0, 144, {1, 90, 1440, 1080}},
                                           摆放案例{"uhd_at_200", 3840, 0, 192, {1872, 120, 1920, 1440}},
                                           摆放案例{"at_125_rounded", 2560, 0, 120, {1330, 75, 1200, 900}}),
                         [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
