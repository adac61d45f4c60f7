#include "ui/layout/dpi_scaling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/layout/layout.h"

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
                      缩放案例{"dpi_1_as_25_percent", 720, 1, 180}, 缩放案例{"dpi_2_as_25_percent", 21, 2, 5},
                      缩放案例{"dpi_65535_as_500_percent", 720, 65535, 3600},
                      缩放案例{"large_no_overflow", 2000000000, 192, INT32_MAX},
                      缩放案例{"large_negative_no_overflow", -2000000000, 192, -INT32_MAX}),
    [](const auto& 例) { return std::string(例.param.名称); });

struct 限定案例 {
  const char* 名称;
  friend void PrintTo(const 限定案例& 例, std::ostream* os) { *os << 例.名称; }
  uint32_t dpi;
  uint32_t 期望;
};

class 系统DPI : public ::testing::TestWithParam<限定案例> {};

// Whatever the system reports, the layout has rows at least a pixel high, so
// the row arithmetic never divides by zero, and no length grows past 500 %.
TEST_P(系统DPI, 限定到所支持的范围且行高至少1) {
  const auto& 例 = GetParam();
  EXPECT_EQ(限定DPI(例.dpi), 例.期望);
  const 布局 L = 按DPI布局(例.dpi);
  EXPECT_GE(L.行高, 1);
  EXPECT_GE(L.按钮步距, 1);
  EXPECT_LE(L.行高, 21 * 5);
  EXPECT_LE(-L.字高, 14 * 5);
  EXPECT_GE(L.可视行数(0), 1);
  EXPECT_GE(L.可视行数(INT32_MAX), 1);
  EXPECT_EQ(L.行下标(INT32_MAX, 10), 9);
}

INSTANTIATE_TEST_SUITE_P(案例, 系统DPI,
                         ::testing::Values(限定案例{"zero_unknown_as_96", 0, 96}, 限定案例{"one", 1, 24},
                                           限定案例{"two", 2, 24}, 限定案例{"just_below_25_percent", 23, 24},
                                           限定案例{"25_percent", 24, 24}, 限定案例{"design", 96, 96},
                                           限定案例{"150_percent", 144, 144}, 限定案例{"500_percent", 480, 480},
                                           限定案例{"just_above_500_percent", 481, 480},
                                           限定案例{"word_max", 65535, 480}, 限定案例{"uint_max", UINT32_MAX, 480}),
                         [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
