#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>

#include "ui/paint/window_icon.h"

namespace judgelog {
namespace {

struct 像素案例 {
  const char* 名称;
  friend void PrintTo(const 像素案例& 例, std::ostream* os) { *os << 例.名称; }
  int x;
  int y;
  uint32_t 期望;  // 0x00RRGGBB
};

class 图标 : public ::testing::TestWithParam<像素案例> {};

// Pixel (x, y) is word y * 32 + x: row 0 is the top, so the face stands upright.
TEST_P(图标, 像素字) {
  const auto 像素 = 图标像素();
  const auto& 例 = GetParam();
  char 实[16];
  std::snprintf(实, sizeof 实, "0x%06X", static_cast<unsigned>(像素[static_cast<size_t>(例.y * 32 + 例.x)]));
  char 期[16];
  std::snprintf(期, sizeof 期, "0x%06X", static_cast<unsigned>(例.期望));
  EXPECT_STREQ(实, 期);
}

INSTANTIATE_TEST_SUITE_P(
    案例, 图标,
    ::testing::Values(像素案例{"word_0_top_left_light_brown", 0, 0, 0x8C4E2F},
                      像素案例{"word_1023_bottom_right_dark_brown", 31, 31, 0x3F2316},
                      像素案例{"gradient_row_16", 0, 16, 0x653822}, 像素案例{"ear_tip_fill_near_top", 8, 3, 0xEFF3F7},
                      像素案例{"ear_tip_outline", 7, 3, 0x3C2216}, 像素案例{"right_ear_outline", 25, 3, 0x3C2216},
                      像素案例{"inner_ear", 8, 5, 0x8FA9B9}, 像素案例{"head_centre", 16, 18, 0xEFF3F7},
                      像素案例{"head_outline", 16, 8, 0x3C2216}, 像素案例{"forehead_mark", 13, 10, 0x37251B},
                      像素案例{"cheek_mark", 6, 15, 0x37251B}, 像素案例{"cheek_mark_mirror", 25, 15, 0x37251B},
                      像素案例{"left_eye_centre", 12, 17, 0x37251B}, 像素案例{"left_eye_highlight", 11, 16, 0xFFFFFF},
                      像素案例{"right_eye_iris", 22, 17, 0x20B0FF}, 像素案例{"nose", 16, 21, 0x928CE8},
                      像素案例{"mouth_corner", 13, 23, 0x4A3C7A}, 像素案例{"mouth_row", 18, 24, 0x4A3C7A}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(图标整体, 上高位为零且耳朵在脸上方) {
  const auto 像素 = 图标像素();
  for (uint32_t w : 像素) ASSERT_EQ(w >> 24, 0u);
  // The ears (rows 3 to 10) lie above the eyes (row 17) and the mouth (rows 23, 24).
  EXPECT_EQ(像素[3 * 32 + 8], 0xEFF3F7u);
  EXPECT_NE(像素[28 * 32 + 8], 0xEFF3F7u);
}

TEST(图标整体, 放大取最近像素不平滑) {
  const auto 原 = 图标像素();
  const auto 同 = 图标像素(32);
  EXPECT_TRUE(std::equal(原.begin(), 原.end(), 同.begin(), 同.end()));
  const auto 倍 = 图标像素(64);
  ASSERT_EQ(倍.size(), 64u * 64u);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(倍[y * 64 + x], 原[y / 2 * 32 + x / 2]) << x << "," << y;
  // At 150 % no pixel takes a colour the drawing does not have.
  const std::set<uint32_t> 原色(原.begin(), 原.end());
  const auto 半 = 图标像素(48);
  for (uint32_t w : 半) ASSERT_TRUE(原色.count(w)) << std::hex << w;
  EXPECT_EQ(半[32 * 48 + 24], 0x928CE8u);  // the nose, from (16, 21)
  EXPECT_EQ(半[47 * 48 + 47], 0x3F2316u);
}

}  // namespace
}  // namespace judgelog
