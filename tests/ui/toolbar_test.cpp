#include "ui/paint/toolbar.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "paint_fixture.h"

namespace judgelog {
namespace {

using test::填块;
using test::文块;
using test::记录面;
using test::绘测::绘制夹具;
using test::绘测::造段;

constexpr uint32_t 白 = 0xFFFFFF;

class 工具栏 : public 绘制夹具 {
 protected:
  void 设筛选(int64_t f) {
    auto 态 = 应用.日志.访问();
    态->类别筛选 = f;
    态->重建显示序();
  }
  int64_t 筛选() { return 应用.日志.访问()->类别筛选; }
  void 画(int32_t w) {
    面.记录们.clear();
    画工具栏(面, 应用.绘制(), w);
  }
};

TEST_F(工具栏, 宽窗画七个按钮暂停钮和底线) {
  画(960);
  EXPECT_EQ(test::读填块(面, 22, 52), (std::vector<填块>{{{0, 22, 960, 52}, 画刷::工具栏},
                                                         {{8, 26, 88, 48}, 画刷::强调},
                                                         {{94, 26, 174, 48}, 画刷::按钮},
                                                         {{180, 26, 260, 48}, 画刷::按钮},
                                                         {{266, 26, 346, 48}, 画刷::按钮},
                                                         {{352, 26, 432, 48}, 画刷::按钮},
                                                         {{438, 26, 518, 48}, 画刷::按钮},
                                                         {{524, 26, 604, 48}, 画刷::按钮},
                                                         {{610, 26, 690, 48}, 画刷::按钮},
                                                         {{0, 51, 960, 52}, 画刷::强调}}));
  // Labels centred: left + (80 - width) / 2, 10 pixels per unit here.
  EXPECT_EQ(test::读文块(面, 29), (std::vector<文块>{{38, "全部", 白},
                                                     {124, "开仓", 0x80DE4A},
                                                     {210, "平仓", 0xFAA560},
                                                     {291, "ERR", 0x7171F8},
                                                     {372, "开仓成功", 0x80DE4A},
                                                     {458, "平仓成功", 0xFAA560},
                                                     {554, "过滤", 0x24BFFB},
                                                     {640, "暂停", 0xC8C8C8}}));
}

TEST_F(工具栏, 当前筛选的按钮用强调色白字) {
  设筛选(4);
  画(960);
  const auto 填 = test::读填块(面, 26, 27);
  ASSERT_EQ(填.size(), 8u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(填[i].刷, i == 3 ? 画刷::强调 : 画刷::按钮) << "button " << i;
  const auto 字 = test::读文块(面, 29);
  EXPECT_EQ(字[0], (文块{38, "全部", 0xC8C8C8}));
  EXPECT_EQ(字[3], (文块{291, "ERR", 白}));
}

struct 窄宽案例 {
  const char* 名称;
  friend void PrintTo(const 窄宽案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t 宽;
  size_t 按钮数;
  bool 有暂停钮;
};

class 工具栏窄宽 : public 工具栏, public ::testing::WithParamInterface<窄宽案例> {};

TEST_P(工具栏窄宽, 起点在宽内的按钮才画且整画) {
  const auto& 例 = GetParam();
  画(例.宽);
  const auto 填 = test::读填块(面, 26, 27);
  ASSERT_EQ(填.size(), 例.按钮数 + (例.有暂停钮 ? 1 : 0));
  // A button that starts inside the width is painted whole; the buffer's edge cuts it.
  if (例.按钮数 > 0) {
    EXPECT_EQ(填[例.按钮数 - 1].区.右, 8 + 86 * static_cast<int32_t>(例.按钮数 - 1) + 80);
  }
  if (例.有暂停钮) {
    EXPECT_EQ(填.back().区, (矩形{610, 26, 690, 48}));
  }
  EXPECT_EQ(test::读文块(面, 29).size(), 例.按钮数 + (例.有暂停钮 ? 1 : 0));
  // The band and the bottom line always span the width.
  EXPECT_EQ(test::读填块(面, 22, 23).front().区, (矩形{0, 22, 例.宽, 52}));
  EXPECT_EQ(test::读填块(面, 51, 52).back().区, (矩形{0, 51, 例.宽, 52}));
}

INSTANTIATE_TEST_SUITE_P(案例, 工具栏窄宽,
                         ::testing::Values(窄宽案例{"width_8_no_button", 8, 0, false},
                                           窄宽案例{"width_9_first_button", 9, 1, false},
                                           窄宽案例{"width_100_two_buttons", 100, 2, false},
                                           窄宽案例{"width_524_six_buttons", 524, 6, false},
                                           窄宽案例{"width_689_no_pause_button", 689, 7, false},
                                           窄宽案例{"width_690_pause_button", 690, 7, true}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST_F(工具栏, 窄窗暂停时也不画暂停说明) {
  应用.暂停.暂停.store(1);
  画(689);
  EXPECT_EQ(test::读文块(面, 29).size(), 7u);
}

TEST_F(工具栏, 暂停时显示继续和忽略条数切换后归零) {
  切暂停(应用.暂停, 效果);
  应用.暂停.忽略数.store(3);
  画(960);
  auto 字 = test::读文块(面, 29);
  ASSERT_EQ(字.size(), 9u);
  EXPECT_EQ(字[7], (文块{640, "继续", 白}));
  EXPECT_EQ(字[8], (文块{696, "已暂停 · 忽略 3 条", 0x24BFFB}));
  EXPECT_EQ(test::读填块(面, 26, 27).back(), (填块{{610, 26, 690, 48}, 画刷::强调}));

  切暂停(应用.暂停, 效果);
  画(960);
  字 = test::读文块(面, 29);
  ASSERT_EQ(字.size(), 8u);
  EXPECT_EQ(字[7], (文块{640, "暂停", 0xC8C8C8}));

  切暂停(应用.暂停, 效果);
  画(960);
  字 = test::读文块(面, 29);
  ASSERT_EQ(字.size(), 9u);
  EXPECT_EQ(字[8].文, "已暂停 · 忽略 0 条");
}

TEST_F(工具栏, 查找框打开时盖住暂停说明并在框左画计数) {
  应用.暂停.暂停.store(1);
  应用.查找.打开 = true;
  struct 例 {
    const char* 名;
    std::string 计数;
    int32_t x;
  };
  // 10 pixels per unit here: the widest count, "第 1000 / 1000 处", takes 150,
  // so the field gives up width and spans 854 .. 952 at width 960, leaving
  // the count 696 .. 846.
  const std::vector<例> 例表 = {
      {"no match", "无匹配", 846 - 30},
      {"a count", "第 3 / 17 处", 846 - 100},
      {"a long count", "第 123 / 4567 处", 846 - 140},
      {"the widest count fills its room", "第 1000 / 1000 处", 696},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    应用.查找.计数文 = e.计数;
    画(960);
    const auto 字 = test::读文块(面, 29);
    ASSERT_EQ(字.size(), 10u);
    EXPECT_EQ(字[9], (文块{e.x, e.计数, 0xC8C8C8}));
    EXPECT_EQ(test::读填块(面, 22, 51).back(), (填块{{696, 22, 960, 51}, 画刷::工具栏})) << "covers the status";
  }
  应用.查找.打开 = false;
  画(960);
  EXPECT_EQ(test::读文块(面, 29).size(), 9u) << "a closed field shows no count";
}

TEST_F(工具栏, 切暂停清零计数与时刻并请求重绘) {
  应用.暂停.忽略数.store(5);
  应用.暂停.忽略重绘时刻.store(123);
  切暂停(应用.暂停, 效果);
  EXPECT_EQ(应用.暂停.暂停.load(), 1);
  EXPECT_EQ(应用.暂停.忽略数.load(), 0);
  EXPECT_EQ(应用.暂停.忽略重绘时刻.load(), 0);
  EXPECT_EQ(效果.调用, (std::vector<std::string>{"重绘"}));
  应用.暂停.忽略数.store(2);
  切暂停(应用.暂停, 效果);
  EXPECT_EQ(应用.暂停.暂停.load(), 0);
  EXPECT_EQ(应用.暂停.忽略数.load(), 0);
}

struct 居中案例 {
  const char* 名称;
  friend void PrintTo(const 居中案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t 每单位;  // 0: no measuring context, 14 per unit
  size_t 按钮;
  int32_t 期望x;
};

class 标签居中 : public 工具栏, public ::testing::WithParamInterface<居中案例> {};

TEST_P(标签居中, 按宽居中向零截断) {
  const auto& 例 = GetParam();
  test::定宽测量器 量(例.每单位);
  记录面 面2(例.每单位 == 0 ? nullptr : &量);
  画工具栏(面2, 应用.绘制(), 960);
  EXPECT_EQ(test::读文块(面2, 29)[例.按钮].x, 例.期望x);
}

INSTANTIATE_TEST_SUITE_P(案例, 标签居中,
                         ::testing::Values(居中案例{"no_measurer_two_units", 0, 0, 8 + (80 - 28) / 2},
                                           居中案例{"no_measurer_three_units", 0, 3, 266 + 19},
                                           居中案例{"odd_leftover_truncated", 7, 3, 266 + 29},
                                           居中案例{"wider_than_button_truncated_toward_zero", 27, 3, 266},
                                           居中案例{"much_wider_goes_left_of_button", 30, 4, 352 - 20}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(文字宽, 无测量时每单位14像素空文为0) {
  EXPECT_EQ(文字宽(nullptr, u"全部", 布局{}), 28);
  EXPECT_EQ(文字宽(nullptr, u"", 布局{}), 0);
  test::定宽测量器 测(9);
  EXPECT_EQ(文字宽(&测, u"ERR", 布局{}), 27);
  EXPECT_EQ(文字宽(&测, u"", 布局{}), 0);
}

TEST(提示字, 空文与含零字节的文不画) {
  记录面 面;
  提示字(面, 8, 58, "", 0x8A8A8A);
  提示字(面, 8, 58, std::string_view("a\0", 2), 0x8A8A8A);
  EXPECT_TRUE(面.记录们.empty());
  提示字(面, 8, 58, "提示", 0x8A8A8A);
  EXPECT_EQ(test::读文块(面, 58), (std::vector<文块>{{8, "提示", 0x8A8A8A}}));
}

// What a press in the toolbar band did: nothing, a filter value chosen, or
// pause toggled; at the default client width 960.
struct 点击案例 {
  const char* 名称;
  friend void PrintTo(const 点击案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t x;
  int32_t y;
  bool 处理;
  std::optional<int64_t> 新筛选;
  bool 切了暂停;
};

class 工具栏点击表 : public 工具栏, public ::testing::WithParamInterface<点击案例> {};

TEST_P(工具栏点击表, 命中按钮才处理) {
  const auto& 例 = GetParam();
  应用.区.宽.store(960);
  设筛选(2);  // 平仓: no row below presses its button
  EXPECT_EQ(工具栏点击(环境, 例.x, 例.y), 例.处理);
  EXPECT_EQ(筛选(), 例.新筛选.value_or(2));
  EXPECT_EQ(应用.暂停.暂停.load(), 例.切了暂停 ? 1 : 0);
  if (!例.处理) {
    EXPECT_TRUE(效果.调用.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(案例, 工具栏点击表,
                         ::testing::Values(点击案例{"x87_all", 87, 30, true, 0, false},
                                           点击案例{"x8_all_left_edge", 8, 30, true, 0, false},
                                           点击案例{"x7_left_of_buttons", 7, 30, false, std::nullopt, false},
                                           点击案例{"x88_gap", 88, 30, false, std::nullopt, false},
                                           点击案例{"x93_gap", 93, 30, false, std::nullopt, false},
                                           点击案例{"x94_open", 94, 30, true, 1, false},
                                           点击案例{"x603_filter", 603, 30, true, 32, false},
                                           点击案例{"x604_gap", 604, 30, false, std::nullopt, false},
                                           点击案例{"x609_gap", 609, 30, false, std::nullopt, false},
                                           点击案例{"x610_pause", 610, 30, true, std::nullopt, true},
                                           点击案例{"x689_pause", 689, 30, true, std::nullopt, true},
                                           点击案例{"x690_right_of_pause", 690, 30, false, std::nullopt, false},
                                           点击案例{"x900_far_right", 900, 30, false, std::nullopt, false},
                                           点击案例{"y26_button_top_acts", 87, 26, true, 0, false},
                                           点击案例{"y47_button_bottom_acts", 87, 47, true, 0, false},
                                           点击案例{"y22_top_row_acts", 87, 22, true, 0, false},
                                           点击案例{"y51_bottom_row_acts", 87, 51, true, 0, false},
                                           点击案例{"y22_band_above_pause_acts", 650, 22, true, std::nullopt, true},
                                           点击案例{"y21_quote_bar", 87, 21, false, std::nullopt, false},
                                           点击案例{"y52_below_toolbar", 87, 52, false, std::nullopt, false},
                                           点击案例{"y21_pause_column", 650, 21, false, std::nullopt, false},
                                           点击案例{"y52_pause_column", 650, 52, false, std::nullopt, false},
                                           点击案例{"negative_x", -5, 30, false, std::nullopt, false}),
                         [](const auto& 例) { return std::string(例.param.名称); });

// The pause button is drawn only where the width holds all of it; where it is
// not drawn its columns are toolbar beside the buttons.
TEST_F(工具栏, 窄窗不画的暂停钮不反应) {
  for (const int32_t 宽 : {300, 643, 689}) {
    应用.区.宽.store(宽);
    EXPECT_FALSE(工具栏点击(环境, 650, 30)) << "width " << 宽;
    EXPECT_EQ(应用.暂停.暂停.load(), 0) << "width " << 宽;
    EXPECT_TRUE(效果.调用.empty()) << "width " << 宽;
  }
  应用.区.宽.store(690);
  工具栏点击(环境, 650, 30);
  EXPECT_EQ(应用.暂停.暂停.load(), 1);
}

class 切筛选测 : public 工具栏 {
 protected:
  void SetUp() override {
    应用.区.高.store(64 + 21 * 3);  // three visible rows
    for (int i = 0; i < 10; ++i) 压({造段("L" + std::to_string(i), 0xC8C8C8)}, i % 5 == 0 ? 类_开仓 : 0);
  }
};

TEST_F(切筛选测, 新筛选跳到最新行贴底留选区并刷新) {
  设顶(2);
  应用.选区.激活 = true;
  切筛选(环境, 0);  // already shown: nothing at all
  EXPECT_TRUE(效果.调用.empty());
  EXPECT_TRUE(应用.选区.激活);
  EXPECT_EQ(应用.日志.访问()->活.视.顶端行(), 2);

  切筛选(环境, 类_开仓);  // two lines, fewer than fit
  {
    auto 态 = 应用.日志.访问();
    EXPECT_EQ(态->显示数(), 2);
    EXPECT_EQ(态->活.视.顶端行(), 0);
    EXPECT_TRUE(态->活.视.贴底());
  }
  EXPECT_TRUE(应用.选区.激活) << "the selection names its lines and stays with them";
  EXPECT_EQ(效果.调用, (std::vector<std::string>{"滚动条", "重绘"}));

  效果.调用.clear();
  设顶(0);
  切筛选(环境, 0);  // ten lines, three rows: bottom position 7
  EXPECT_EQ(应用.日志.访问()->活.视.顶端行(), 7);
  EXPECT_EQ(效果.调用, (std::vector<std::string>{"滚动条", "重绘"}));
}

TEST_F(切筛选测, 无按钮的值被忽略) {
  for (int64_t 值 : {3, 64, -1}) {
    切筛选(环境, 值);
    EXPECT_EQ(筛选(), 0) << 值;
  }
  EXPECT_TRUE(效果.调用.empty());
}

}  // namespace
}  // namespace judgelog
