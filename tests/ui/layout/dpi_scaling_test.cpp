#include "ui/layout/dpi_scaling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace judgelog {
namespace {

struct 缩放案例 {
  const char* 名称;
  friend void PrintTo(const 缩放案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t 长;
  uint32_t dpi;
  int32_t 期望;
};

class 按DPI : public ::testing::TestWithParam<缩放案例> {};

TEST_P(按DPI, 缩放) {
  const auto& 例 = GetParam();
  EXPECT_EQ(按DPI缩放(例.长, 例.dpi), 例.期望);
}

INSTANTIATE_TEST_SUITE_P(
    案例, 按DPI,
    ::testing::Values(缩放案例{"design_dpi_unchanged", 984, 96, 984}, 缩放案例{"unknown_dpi_unchanged", 720, 0, 720},
                      缩放案例{"window_width_150", 960, 144, 1440}, 缩放案例{"window_height_150", 720, 144, 1080},
                      缩放案例{"right_offset_150", 984, 144, 1476}, 缩放案例{"top_offset_150", 60, 144, 90},
                      缩放案例{"font_height_negative_150", -14, 144, -21}, 缩放案例{"half_rounds_up_125", 2, 120, 3},
                      缩放案例{"below_half_rounds_down_125", 1, 120, 1},
                      缩放案例{"negative_half_away_from_zero_125", -2, 120, -3},
                      缩放案例{"odd_half_rounds_up_150", 7, 144, 11}, 缩放案例{"zero_stays_zero", 0, 288, 0},
                      缩放案例{"double_200", 32, 192, 64}, 缩放案例{"down_to_72", 22, 72, 17},
                      缩放案例{"large_no_overflow", 2000000000, 192, INT32_MAX},
                      缩放案例{"large_negative_no_overflow", -2000000000, 192, -INT32_MAX}),
    [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
