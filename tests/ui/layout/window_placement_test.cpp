#include "ui/layout/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace judgelog {
namespace {

struct 摆放案例 {
  const char* 名称;
  friend void PrintTo(const 摆放案例& 例, std::ostream* os) { *os << 例.名称; }
  矩形 工作区;
  uint32_t dpi;
  窗口框 期望;
};

class 开窗摆放 : public ::testing::TestWithParam<摆放案例> {};

TEST_P(开窗摆放, 右上且整个在工作区内) {
  const auto& 例 = GetParam();
  const 窗口框 框 = 开窗框(例.工作区, 例.dpi);
  EXPECT_EQ(框, 例.期望) << 框.x << "," << 框.y << " " << 框.宽 << "x" << 框.高;
  EXPECT_GE(框.x, 例.工作区.左);
  EXPECT_GE(框.y, 例.工作区.上);
  EXPECT_LE(框.x + 框.宽, 例.工作区.右);
  EXPECT_LE(框.y + 框.高, 例.工作区.下);
}

// Work areas with the taskbar (40 pixels at 100 %) at the bottom unless the
// name says otherwise.
INSTANTIATE_TEST_SUITE_P(
    案例, 开窗摆放,
    ::testing::Values(摆放案例{"full_hd_100", {0, 0, 1920, 1040}, 96, {936, 60, 960, 720}},
                      摆放案例{"laptop_1366x768_100_height_shrinks", {0, 0, 1366, 728}, 96, {382, 8, 960, 720}},
                      摆放案例{"laptop_1366x768_no_taskbar_moves_up", {0, 0, 1366, 768}, 96, {382, 48, 960, 720}},
                      摆放案例{"full_hd_150_height_shrinks", {0, 0, 1920, 1020}, 144, {444, 0, 1440, 1020}},
                      摆放案例{"full_hd_150_whole_screen", {0, 0, 1920, 1080}, 144, {444, 0, 1440, 1080}},
                      摆放案例{"qhd_2560x1440_200", {0, 0, 2560, 1360}, 192, {592, 0, 1920, 1360}},
                      摆放案例{"uhd_200_fits_top_right", {0, 0, 3840, 2080}, 192, {1872, 120, 1920, 1440}},
                      摆放案例{"taskbar_top_150", {0, 60, 1920, 1080}, 144, {444, 60, 1440, 1020}},
                      摆放案例{"taskbar_top_100", {0, 40, 1920, 1080}, 96, {936, 100, 960, 720}},
                      摆放案例{"taskbar_left_100", {60, 0, 1920, 1040}, 96, {936, 60, 960, 720}},
                      摆放案例{"taskbar_left_narrow_keeps_left_edge", {60, 0, 1024, 728}, 96, {60, 8, 960, 720}},
                      摆放案例{"taskbar_left_too_narrow_width_shrinks", {90, 0, 1024, 728}, 96, {90, 8, 934, 720}},
                      摆放案例{"monitor_left_of_primary", {-1920, 0, 0, 1040}, 96, {-984, 60, 960, 720}},
                      摆放案例{"monitor_above_primary", {0, -1080, 1920, -40}, 96, {936, -1020, 960, 720}},
                      摆放案例{"at_125_rounded", {0, 0, 2560, 1400}, 120, {1330, 75, 1200, 900}},
                      摆放案例{"tiny_work_area", {0, 0, 640, 480}, 96, {0, 0, 640, 480}},
                      摆放案例{"empty_work_area", {100, 100, 100, 100}, 96, {100, 100, 0, 0}}),
    [](const auto& 例) { return std::string(例.param.名称); });

struct 适入案例 {
  const char* 名称;
  friend void PrintTo(const 适入案例& 例, std::ostream* os) { *os << 例.名称; }
  窗口框 框;
  矩形 工作区;
  窗口框 期望;
};

class 适入工作区表 : public ::testing::TestWithParam<适入案例> {};

TEST_P(适入工作区表, 缩到工作区并移动最少) {
  const auto& 例 = GetParam();
  EXPECT_EQ(适入工作区(例.框, 例.工作区), 例.期望);
}

// The frames WM_DPICHANGED suggests: the old frame scaled about the window,
// which can hang off a smaller monitor of a larger scale.
INSTANTIATE_TEST_SUITE_P(
    案例, 适入工作区表,
    ::testing::Values(
        适入案例{"inside_unchanged", {100, 100, 960, 720}, {0, 0, 1920, 1040}, {100, 100, 960, 720}},
        适入案例{"off_the_bottom_moves_up", {444, 90, 1440, 1080}, {0, 0, 1920, 1040}, {444, 0, 1440, 1040}},
        适入案例{"off_the_right_moves_left", {1500, 0, 960, 720}, {0, 0, 1920, 1040}, {960, 0, 960, 720}},
        适入案例{"larger_than_monitor_shrinks", {0, 0, 4800, 3600}, {0, 0, 1366, 728}, {0, 0, 1366, 728}},
        适入案例{"second_monitor_off_its_left", {1800, 50, 960, 720}, {1920, 0, 3840, 1040}, {1920, 50, 960, 720}},
        适入案例{"above_taskbar_on_top", {0, 0, 960, 720}, {0, 60, 1920, 1080}, {0, 60, 960, 720}},
        适入案例{"far_outside", {INT32_MAX - 10, INT32_MIN + 10, 960, 720}, {0, 0, 1920, 1040}, {960, 0, 960, 720}}),
    [](const auto& 例) { return std::string(例.param.名称); });

// The frame remembered from the last run, with the work area of the monitor
// it lies on (none: off every monitor) and the primary one's.
struct 记住框案例 {
  const char* 名称;
  friend void PrintTo(const 记住框案例& 例, std::ostream* os) { *os << 例.名称; }
  std::optional<窗口框> 上次;
  std::optional<矩形> 所在;
  uint32_t dpi;
  窗口框 期望;
};

class 记住框表 : public ::testing::TestWithParam<记住框案例> {};

TEST_P(记住框表, 回到所在屏或主屏的工作区内) {
  const auto& 例 = GetParam();
  const 矩形 主{0, 0, 1920, 1040};
  EXPECT_EQ(开窗框(例.上次, 例.所在, 主, 例.dpi), 例.期望);
}

INSTANTIATE_TEST_SUITE_P(
    案例, 记住框表,
    ::testing::Values(
        记住框案例{"none_opens_top_right", std::nullopt, std::nullopt, 96, {936, 60, 960, 720}},
        记住框案例{"none_at_150_opens_top_right", std::nullopt, std::nullopt, 144, {444, 0, 1440, 1040}},
        记住框案例{
            "inside_kept_as_it_was", 窗口框{100, 200, 800, 600}, 矩形{0, 0, 1920, 1040}, 96, {100, 200, 800, 600}},
        记住框案例{
            "kept_whatever_the_dpi", 窗口框{100, 200, 800, 600}, 矩形{0, 0, 1920, 1040}, 144, {100, 200, 800, 600}},
        记住框案例{"half_off_the_bottom_moves_up",
                   窗口框{100, 700, 800, 600},
                   矩形{0, 0, 1920, 1040},
                   96,
                   {100, 440, 800, 600}},
        记住框案例{"second_monitor_stays_there",
                   窗口框{2000, 100, 960, 720},
                   矩形{1920, 0, 3840, 1040},
                   96,
                   {2000, 100, 960, 720}},
        记住框案例{
            "monitor_gone_lands_on_primary", 窗口框{5000, 3000, 960, 720}, std::nullopt, 96, {960, 320, 960, 720}},
        记住框案例{
            "left_monitor_gone_lands_on_primary", 窗口框{-1900, 100, 960, 720}, std::nullopt, 96, {0, 100, 960, 720}},
        记住框案例{
            "larger_than_primary_shrinks", 窗口框{-3000, -3000, 4000, 3000}, std::nullopt, 96, {0, 0, 1920, 1040}}),
    [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
