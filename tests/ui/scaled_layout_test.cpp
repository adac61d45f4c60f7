// The layout scaled to the window's DPI: what painting draws and where a
// click lands at 144 DPI, and nothing moved at 96.
#include <gtest/gtest.h>

#include "paint_fixture.h"
#include "ui/input/selection_actions.h"
#include "ui/paint/log_view.h"
#include "ui/paint/toolbar.h"

namespace judgelog::test::绘测 {
namespace {

TEST(缩放布局, 九十六DPI即设计值) {
  布局 设计;
  布局 缩放 = 按DPI布局(96);
  std::vector<int32_t> a, b;
  各长度(设计, [&](int32_t& v) { a.push_back(v); });
  各长度(缩放, [&](int32_t& v) { b.push_back(v); });
  EXPECT_EQ(a, b);
}

TEST(缩放布局, 一百四十四DPI的行与带) {
  const 布局 L = 按DPI布局(144);
  EXPECT_EQ(L.行顶(0), 87);
  EXPECT_EQ(L.行顶(1) - L.行顶(0), 32);
  EXPECT_EQ(L.行情条高, 33);
  EXPECT_EQ(L.工具栏顶, L.行情条高) << "the toolbar starts where the quote bar ends";
  EXPECT_EQ(L.工具栏底, 78);
  EXPECT_EQ(L.字高, -21);
  EXPECT_EQ(L.线宽, 2);
  // 1080 - 87 - 9 = 984 pixels of rows: 30 rows of 32.
  EXPECT_EQ(L.可视行数(1080), 30);
  EXPECT_EQ(L.行下标(87 + 32 * 3 + 31, 30), 3);
  EXPECT_EQ(L.行下标(87 + 32 * 4, 30), 4);
}

class 高DPI绘制 : public 绘制夹具 {
 protected:
  void SetUp() override {
    应用.区.dpi.store(144);
    应用.区.宽.store(1400);
    应用.区.高.store(1000);
  }
};

TEST_F(高DPI绘制, 各带和行在缩放后的位置) {
  压({造段("甲", 0x3030FF)});
  压({造段("乙", 0x30FF30)});
  画客户区(面, 应用.绘制(), 1400, 1000);
  EXPECT_EQ(读填块(面, 0, 1), (std::vector<填块>{{{0, 0, 1400, 1000}, 画刷::背景}, {{0, 0, 1400, 33}, 画刷::行情条}}));
  EXPECT_EQ(读填块(面, 31, 32), (std::vector<填块>{{{0, 31, 1400, 33}, 画刷::行情条底线}})) << "a line 2 pixels high";
  const auto 工具栏 = 读填块(面, 33, 34);
  ASSERT_FALSE(工具栏.empty());
  EXPECT_EQ(工具栏[0], (填块{{0, 33, 1400, 78}, 画刷::工具栏}));
  const auto 按钮 = 读填块(面, 39, 40);
  ASSERT_EQ(按钮.size(), 8u) << "seven filters and the pause button";
  EXPECT_EQ(按钮[0].区, (矩形{12, 39, 132, 72}));
  EXPECT_EQ(按钮[1].区, (矩形{141, 39, 261, 72}));
  EXPECT_EQ(按钮[7].区, (矩形{915, 39, 1035, 72}));
  EXPECT_EQ(读填块(面, 76, 77), (std::vector<填块>{{{0, 76, 1400, 78}, 画刷::强调}}));
  EXPECT_EQ(读文块(面, 6).size(), 1u) << "the quote bar's hint at y = 6\n" << 文字清单(面);
  EXPECT_EQ(读文块(面, 44).size(), 8u) << "button labels at y = 44\n" << 文字清单(面);
  EXPECT_EQ(读文块(面, 87), (std::vector<文块>{{12, "甲", 0x3030FF}}));
  EXPECT_EQ(读文块(面, 119), (std::vector<文块>{{12, "乙", 0x30FF30}}));
}

TEST_F(高DPI绘制, 点击落在缩放后的按钮和行上) {
  for (int i = 0; i < 40; ++i) 压({造段("abcd", 0xE6E6E6)});
  // The third filter button spans x 270 .. 389 at 144 DPI; x 265 is the gap before it.
  EXPECT_FALSE(工具栏点击(环境, 265, 50));
  EXPECT_TRUE(工具栏点击(环境, 270, 50));
  EXPECT_EQ(应用.日志.访问()->类别筛选, 2);
  EXPECT_TRUE(工具栏点击(环境, 12, 77)) << "the last toolbar row";
  EXPECT_FALSE(工具栏点击(环境, 12, 78));
  设顶(0);
  const 布局 L = 当前布局(应用.区);
  EXPECT_EQ(命中(应用.日志, L, L.可视行数(1000), 12 + 25, 87 + 32 * 2).点, (选点{行序{2}, 0, 2}));
  EXPECT_EQ(命中(应用.日志, L, L.可视行数(1000), 12 + 25, 87 + 32 * 2 - 1).点, (选点{行序{1}, 0, 2}));
}

}  // namespace
}  // namespace judgelog::test::绘测
