// The counts on the filter buttons and the not-following badge: where
// painting puts them, and a click on the badge against what was drawn.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/paint_fixture.h"
#include "ui/input/input_commands.h"
#include "ui/input/selection_actions.h"
#include "ui/layout/follow_badge.h"
#include "ui/layout/toolbar_layout.h"
#include "ui/paint/log_view.h"
#include "ui/paint/toolbar.h"

namespace judgelog {
namespace {

using test::填块;
using test::文块;
using test::绘测::绘制夹具;
using test::绘测::造段;

struct 按钮字案例 {
  const char* 名称;
  friend void PrintTo(const 按钮字案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t 标签宽;
  int32_t 计数宽;
  按钮字位 位;
};

class 按钮字表 : public ::testing::TestWithParam<按钮字案例> {};

// The button 8 .. 88: 80 wide, 2 pixels of edge room either side, 4 between label and count.
TEST_P(按钮字表, 标签与计数合起来居中放不下就不画计数) {
  EXPECT_EQ(排按钮字(布局{}, {8, 26, 88, 48}, GetParam().标签宽, GetParam().计数宽), GetParam().位);
}

INSTANTIATE_TEST_SUITE_P(案例, 按钮字表,
                         ::testing::Values(按钮字案例{"no_count_label_centred", 20, 0, {38, 0, false}},
                                           按钮字案例{"both_centred", 20, 10, {31, 55, true}},
                                           按钮字案例{"odd_room_truncated", 21, 10, {30, 55, true}},
                                           按钮字案例{"fills_the_room_exactly", 40, 32, {10, 54, true}},
                                           按钮字案例{"one_pixel_over_drops_the_count", 40, 33, {28, 0, false}},
                                           按钮字案例{"label_wider_than_the_button", 90, 10, {3, 0, false}}),
                         [](const auto& 例) { return std::string(例.param.名称); });

struct 标记案例 {
  const char* 名称;
  friend void PrintTo(const 标记案例& 例, std::ostream* os) { *os << 例.名称; }
  uint32_t dpi;
  int32_t 宽, 高, 文宽;
  bool 贴底, 下有行;
  未跟随标记 期望;
};

class 标记位置表 : public ::testing::TestWithParam<标记案例> {};

TEST_P(标记位置表, 末行右端) {
  const auto& 例 = GetParam();
  EXPECT_EQ(排未跟随标记(按DPI布局(例.dpi), 例.宽, 例.高, 例.文宽, 例.贴底, 例.下有行), 例.期望);
}

// 720 high: 31 rows, the last from y = 58 + 21 * 30 = 688. At 144 DPI, 1080
// high: 30 rows of 32 from y = 87, the last from 1015.
INSTANTIATE_TEST_SUITE_P(
    案例, 标记位置表,
    ::testing::Values(标记案例{"following_shows_none", 96, 960, 720, 100, true, true, {}},
                      标记案例{"nothing_below_shows_none", 96, 960, 720, 100, false, false, {}},
                      标记案例{"last_row_right_end", 96, 960, 720, 100, false, true, {true, {840, 688, 952, 709}}},
                      标记案例{"just_fits", 96, 128, 720, 100, false, true, {true, {8, 688, 120, 709}}},
                      标记案例{"too_narrow_shows_none", 96, 127, 720, 100, false, true, {}},
                      标记案例{"one_row_window", 96, 960, 60, 100, false, true, {true, {840, 58, 952, 79}}},
                      标记案例{"scaled", 144, 1440, 1080, 150, false, true, {true, {1260, 1015, 1428, 1047}}},
                      标记案例{"minimised", 96, 0, 0, 100, false, true, {}}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(未跟随标记文, 条数在中间) {
  EXPECT_EQ(未跟随标记文(0), "未跟随 · 新增 0 条 ▼");
  EXPECT_EQ(未跟随标记文(12345), "未跟随 · 新增 1.2万 条 ▼");
}

class 计数与标记 : public 绘制夹具 {
 protected:
  void SetUp() override {
    应用.区.宽.store(960);
    应用.区.高.store(720);  // 31 rows
  }
  // A line as the line path stores it: a view that does not follow keeps its line.
  void 收(int64_t 类型, int n = 1) {
    for (int i = 0; i < n; ++i) {
      auto 态 = 应用.日志.访问();
      const int64_t 原顶序 = 态->顶端序();
      态->压入行(test::造行({造段("line", 0xE6E6E6)}, 类型));
      态->保持视图(原顶序, 31);
    }
  }
  void 画全部() {
    面.记录们.clear();
    画客户区(面, 应用.绘制(), 960, 720);
  }
  // The badge as drawn: its accent fill in the log area and the text inside.
  std::optional<填块> 所画标记() {
    for (const 填块& 块 : test::读填块(面, 58, 720))
      if (块.刷 == 画刷::强调) return 块;
    return std::nullopt;
  }
  bool 贴底() { return 应用.日志.访问()->活.视.贴底(); }
};

TEST_F(计数与标记, 计数画在标签右边零不画) {
  收(类_开仓 | 类_开仓成功, 3);
  收(类_过滤, 60);  // the cap holds 50
  画全部();
  // 10 pixels per unit: "全部 63" is 20 + 4 + 20 wide, centred in 8 .. 88 from 26.
  EXPECT_EQ(test::读文块(面, 29), (std::vector<文块>{{26, "全部", 0xFFFFFF},
                                                     {50, "63", 0xFFFFFF},
                                                     {117, "开仓", 0x80DE4A},
                                                     {141, "3", 0x8A8A8A},
                                                     {210, "平仓", 0xFAA560},
                                                     {291, "ERR", 0x7171F8},
                                                     {365, "开仓成功", 0x80DE4A},
                                                     {409, "3", 0x8A8A8A},
                                                     {458, "平仓成功", 0xFAA560},
                                                     {542, "过滤", 0x24BFFB},
                                                     {566, "50", 0x8A8A8A},
                                                     {640, "暂停", 0xC8C8C8}}));
}

TEST_F(计数与标记, 错误计数在未看过时为红看过后为灰) {
  收(类_ERR, 2);
  画全部();
  EXPECT_EQ(test::读文块(面, 29)[5], (文块{318, "2", 0x7171F8})) << "beside ERR";
  切筛选(环境, 类_ERR);
  切筛选(环境, 全部类别);
  画全部();
  EXPECT_EQ(test::读文块(面, 29)[5], (文块{318, "2", 0x8A8A8A}));
}

TEST_F(计数与标记, 跟随时没有标记) {
  收(0, 40);
  画全部();
  EXPECT_FALSE(所画标记());
}

TEST_F(计数与标记, 点中所画的标记重新跟随点在外面开始拖动) {
  收(0, 40);
  设顶(0);
  收(0, 3);
  画全部();
  const std::optional<填块> 标记 = 所画标记();
  ASSERT_TRUE(标记) << test::文字清单(面);
  const 矩形 框 = 标记->区;
  const std::string 文 = "未跟随 · 新增 3 条 ▼";
  // 10 pixels per unit, 6 inside either side, 8 from the right edge, on the last row.
  EXPECT_EQ(框, (矩形{952 - 12 - 10 * 14, 688, 952, 709}));
  EXPECT_EQ(test::读文块(面, 688).back(), (文块{框.左 + 6, 文, 0xFFFFFF}));

  // A pixel left of it and one below the last row belong to the log: a drag starts.
  处理左键按下(环境, 框.左 - 1, 框.上 + 5);
  EXPECT_FALSE(贴底());
  EXPECT_TRUE(应用.选区.捕获);
  拖动松开(环境);  // a click without a selection follows
  设顶(0);
  画全部();
  ASSERT_EQ(所画标记(), 标记);

  for (const auto& [x, y] : {std::pair{框.左, 框.上}, std::pair{框.右 - 1, 框.下 - 1}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    设顶(0);
    应用.选区.捕获 = false;
    处理左键按下(环境, x, y);
    EXPECT_TRUE(贴底());
    EXPECT_FALSE(应用.选区.捕获) << "no drag starts on the badge";
    画全部();
    EXPECT_FALSE(所画标记());
  }
}

TEST_F(计数与标记, 结束键重新跟随标记消失) {
  收(0, 40);
  设顶(5);
  收(0, 1);
  处理按键(环境, 键_尾, false);
  EXPECT_TRUE(贴底());
  画全部();
  EXPECT_FALSE(所画标记());
}

}  // namespace
}  // namespace judgelog
