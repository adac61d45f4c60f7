// The class icon as the system draws it: the face must stand upright.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <vector>

#include "support/icon_readback_win.h"
#include "ui/paint/window_icon.h"
#include "ui/paint/window_icon_win.h"

namespace judgelog {
namespace {

TEST(窗口图标, 系统画出的脸是正的耳朵在上) {
  HICON 图标 = 造窗口图标();
  ASSERT_NE(图标, nullptr);
  std::vector<uint32_t> 像素;
  ASSERT_TRUE(test::画出图标(图标, 像素));
  auto 点 = [&](int x, int y) { return 像素[y * 32 + x]; };
  EXPECT_EQ(点(0, 0), 0x8C4E2Fu);    // the lighter brown of row 0 at the top
  EXPECT_EQ(点(31, 31), 0x3F2316u);  // the darker brown at the bottom
  EXPECT_EQ(点(8, 3), 0xEFF3F7u);    // an ear near the top
  EXPECT_EQ(点(8, 5), 0x8FA9B9u);
  EXPECT_EQ(点(16, 21), 0x928CE8u);  // the nose below the eyes
  EXPECT_EQ(点(16, 24), 0x4A3C7Au);  // and the mouth below it
  DestroyIcon(图标);
}

// Sizes whose mask rows need padding (40) and an exact double (64): the
// system draws what the scaled pixels say, every pixel opaque.
TEST(窗口图标, 大尺寸照放大的像素画出) {
  for (int 边长 : {40, 64}) {
    HICON 图标 = 造窗口图标(边长);
    ASSERT_NE(图标, nullptr) << 边长;
    std::vector<uint32_t> 像素;
    ASSERT_TRUE(test::画出图标(图标, 像素, 边长));
    EXPECT_EQ(像素, 图标像素(边长)) << 边长;
    DestroyIcon(图标);
  }
}

}  // namespace
}  // namespace judgelog
