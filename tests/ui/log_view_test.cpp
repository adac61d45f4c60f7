#include "ui/paint/log_view.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "paint_fixture.h"

namespace judgelog {
namespace {

using test::填块;
using test::文块;
using test::片段稿;
using test::记录;
using test::记录面;
using test::造行;
using test::绘测::绘制夹具;
using test::绘测::造段;

constexpr uint32_t 绿 = 0x80DE4A, 灰 = 0xC8C8C8, 蓝 = 0x24BFFB;

选点 点(int64_t 行, int64_t 段, int64_t 单位) { return {行序{行}, 段, 单位}; }

class 日志区 : public 绘制夹具 {
 protected:
  void SetUp() override { 应用.区.高.store(64 + 21 * 5); }
  void 画(int32_t w = 960) {
    面.记录们.clear();
    画日志区(面, 应用.绘制(), w, 应用.区.高.load());
  }
  // Lines "L0", "L1", ... each one segment.
  void 压编号行(int n) {
    for (int i = 0; i < n; ++i) 压({造段("L" + std::to_string(i), 灰)});
  }
  std::vector<文块> 行字(int k) { return test::读文块(面, 58 + 21 * k); }
};

TEST_F(日志区, 各段依次排在行内) {
  压({造段("[开仓 BTC]", 绿), 造段(" 价差 ", 灰), 造段("样本", 蓝)});
  压({造段("second", 灰)});
  画();
  EXPECT_EQ(行字(0), (std::vector<文块>{{8, "[开仓 BTC]", 绿}, {88, " 价差 ", 灰}, {128, "样本", 蓝}}));
  EXPECT_EQ(行字(1), (std::vector<文块>{{8, "second", 灰}}));
  EXPECT_TRUE(test::读填块(面, 58, 1000).empty());
}

TEST_F(日志区, 空文段不画但照样占宽) {
  片段稿 空 = 造段("", 灰);
  空.宽 = 15;
  片段稿 零;  // a text with a NUL: no units at all
  零.宽 = 5;
  压({造段("ab", 绿), 空, 零, 造段("cd", 灰)});
  画();
  EXPECT_EQ(行字(0), (std::vector<文块>{{8, "ab", 绿}, {48, "cd", 灰}}));
}

struct 右缘案例 {
  const char* 名称;
  friend void PrintTo(const 右缘案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t 宽;
  std::vector<int32_t> 画出的x;
};

class 日志区右缘 : public 日志区, public ::testing::WithParamInterface<右缘案例> {};

// Segments start at x = 8, 38 and 58.
TEST_P(日志区右缘, 起点到达宽度的段结束本行) {
  压({造段("abc", 灰), 造段("de", 灰), 造段("fg", 灰)});
  画(GetParam().宽);
  std::vector<int32_t> xs;
  for (const auto& 块 : 行字(0)) xs.push_back(块.x);
  EXPECT_EQ(xs, GetParam().画出的x);
}

INSTANTIATE_TEST_SUITE_P(案例, 日志区右缘,
                         ::testing::Values(右缘案例{"all_inside", 960, {8, 38, 58}},
                                           右缘案例{"last_starts_at_width", 58, {8, 38}},
                                           右缘案例{"last_starts_one_left_of_width_drawn_whole", 59, {8, 38, 58}},
                                           右缘案例{"second_starts_past_width", 30, {8}},
                                           右缘案例{"first_starts_at_width", 8, {}}),
                         [](const auto& 例) { return std::string(例.param.名称); });

struct 行数案例 {
  const char* 名称;
  friend void PrintTo(const 行数案例& 例, std::ostream* os) { *os << 例.名称; }
  int32_t 高;
  int 行数;
};

class 日志区可视行 : public 日志区, public ::testing::WithParamInterface<行数案例> {};

TEST_P(日志区可视行, 按客户区高画行) {
  压编号行(6);
  应用.区.高.store(GetParam().高);
  画();
  size_t 文字数 = 0;
  for (const auto& r : 面.记录们) 文字数 += r.种 == 记录::种类::文字;
  EXPECT_EQ(文字数, static_cast<size_t>(GetParam().行数));
  EXPECT_EQ(行字(GetParam().行数 - 1), (std::vector<文块>{{8, "L" + std::to_string(GetParam().行数 - 1), 灰}}));
}

INSTANTIATE_TEST_SUITE_P(案例, 日志区可视行,
                         ::testing::Values(行数案例{"height_84_one_row", 84, 1}, 行数案例{"height_105_one_row", 105, 1},
                                           行数案例{"height_106_two_rows", 106, 2},
                                           行数案例{"height_127_three_rows", 127, 3},
                                           行数案例{"more_rows_than_lines", 64 + 21 * 20, 6}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST_F(日志区, 从顶端行起画) {
  压编号行(10);
  设顶(4);
  画();
  EXPECT_EQ(行字(0), (std::vector<文块>{{8, "L4", 灰}}));
  EXPECT_EQ(行字(4), (std::vector<文块>{{8, "L8", 灰}}));
}

TEST_F(日志区, 顶端行超出显示序时什么也不画) {
  压编号行(10);
  设顶(7);
  应用.日志.访问()->显示序.resize(3);  // as a reader between two holds of the lock could see it
  画();
  EXPECT_TRUE(面.记录们.empty());
}

TEST_F(日志区, 空日志显示等待提示) {
  画();
  EXPECT_EQ(test::读文块(面, 58), (std::vector<文块>{{8, "等待日志…（主程序打开「日志」开关后自动推送）", 0x8A8A8A}}));
}

TEST_F(日志区, 筛掉全部行时显示分类提示) {
  压编号行(3);
  {
    auto 态 = 应用.日志.访问();
    态->类别筛选 = 类_ERR;
    态->重建显示序();
  }
  画();
  EXPECT_EQ(test::读文块(面, 58), (std::vector<文块>{{8, "当前分类没有日志，点左上「全部」看全部", 0x8A8A8A}}));
}

TEST_F(日志区, 筛选下选区的行都不显示时不画高亮也不改选区) {
  压({造段("L0", 灰)}, 类_开仓);
  应用.选区.锚 = 点(0, 0, 0);
  应用.选区.光标 = 点(0, 0, 2);
  应用.选区.激活 = true;
  {
    auto 态 = 应用.日志.访问();
    态->类别筛选 = 类_ERR;
    态->重建显示序();
  }
  画();
  EXPECT_TRUE(test::读填块(面, 58, 1000).empty());
  EXPECT_TRUE(应用.选区.激活) << "painting only reads the selection";
}

class 选区高亮 : public 日志区 {
 protected:
  void SetUp() override {
    日志区::SetUp();
    应用.区.高.store(64 + 21 * 6);
    for (int i = 0; i < 6; ++i) 压({造段("abcdef", 灰), 造段("ghij", 绿)});
  }
  void 选(选点 锚, 选点 光标) {
    应用.选区.锚 = 锚;
    应用.选区.光标 = 光标;
    应用.选区.激活 = true;
  }
  // Highlights as (row, left, right).
  std::vector<std::array<int32_t, 3>> 高亮() {
    std::vector<std::array<int32_t, 3>> 全;
    for (const auto& 块 : test::读填块(面, 58, 10000)) {
      EXPECT_EQ(块.刷, 画刷::强调);
      EXPECT_EQ(块.区.下 - 块.区.上, 21);
      全.push_back({(块.区.上 - 58) / 21, 块.区.左, 块.区.右});
    }
    return 全;
  }
};

TEST_F(选区高亮, 起点到终点之间逐行高亮且交换锚与光标相同) {
  const std::vector<std::array<int32_t, 3>> 期望 = {
      {2, 38, 68}, {2, 68, 108},  // from unit 3 of segment 0 to the end of the line
      {3, 8, 68},  {3, 68, 108},  // whole
      {4, 8, 68},  {4, 68, 88},   // up to before unit 2 of segment 1
  };
  选(点(2, 0, 3), 点(4, 1, 2));
  画();
  EXPECT_EQ(高亮(), 期望);
  选(点(4, 1, 2), 点(2, 0, 3));
  画();
  EXPECT_EQ(高亮(), 期望);
}

TEST_F(选区高亮, 高亮画在该行文字之前) {
  选(点(1, 0, 0), 点(1, 1, 4));
  画();
  ASSERT_EQ(面.记录们.size(), 2u + 6u * 2u);
  // Row 0's two texts, then row 1's two highlights, then row 1's texts.
  EXPECT_EQ(面.记录们[2].种, 记录::种类::填充);
  EXPECT_EQ(面.记录们[3].种, 记录::种类::填充);
  EXPECT_EQ(面.记录们[4].种, 记录::种类::文字);
  EXPECT_EQ(面.记录们[4].y, 79);
}

TEST_F(选区高亮, 未激活不画高亮) {
  选(点(1, 0, 0), 点(3, 1, 4));
  应用.选区.激活 = false;
  画();
  EXPECT_TRUE(高亮().empty());
}

TEST_F(选区高亮, 高亮在客户区右缘截断) {
  选(点(0, 0, 0), 点(0, 1, 4));
  画(50);
  EXPECT_EQ(高亮(), (std::vector<std::array<int32_t, 3>>{{0, 8, 50}}));
}

struct 单行选区案例 {
  const char* 名称;
  friend void PrintTo(const 单行选区案例& 例, std::ostream* os) { *os << 例.名称; }
  片段稿 段;
  选点 起;
  选点 止;
  std::vector<std::array<int32_t, 2>> 期望;  // left, right
};

class 单行选区 : public ::testing::TestWithParam<单行选区案例> {};

TEST_P(单行选区, 按单位偏移高亮) {
  const auto& 例 = GetParam();
  const 日志行 行 = 造行({例.段});
  记录面 面;
  画选区(面, 布局{}, 行, 58, 960, 例.起, 例.止);
  std::vector<std::array<int32_t, 2>> 实;
  for (const auto& 块 : test::读填块(面, 0, 1000)) 实.push_back({块.区.左, 块.区.右});
  EXPECT_EQ(实, 例.期望);
}

INSTANTIATE_TEST_SUITE_P(
    案例, 单行选区,
    ::testing::Values(
        单行选区案例{
            "missing_prefix_widths_proportional", 造段("abcd", 灰, 10, false), 点(0, 0, 1), 点(0, 0, 3), {{18, 38}}},
        单行选区案例{"missing_prefix_widths_truncating",
                     [] {
                       auto s = 造段("abc", 灰, 10, false);
                       s.宽 = 20;
                       return s;
                     }(),
                     点(0, 0, 1),
                     点(0, 0, 2),
                     {{14, 21}}},
        单行选区案例{"measured_prefix_widths_used",
                     [] {
                       auto s = 造段("abcd", 灰);
                       s.字宽 = {0, 3, 20, 33, 40};
                       return s;
                     }(),
                     点(0, 0, 1),
                     点(0, 0, 3),
                     {{11, 41}}},
        单行选区案例{"empty_range_draws_nothing", 造段("abcd", 灰), 点(0, 0, 2), 点(0, 0, 2), {}},
        单行选区案例{"end_unit_past_text_clamped", 造段("abcd", 灰), 点(0, 0, 2), 点(0, 0, 9), {{28, 48}}},
        单行选区案例{"negative_start_unit_from_start", 造段("abcd", 灰), 点(0, 0, -3), 点(0, 0, 1), {{8, 18}}},
        单行选区案例{"row_before_selection", 造段("abcd", 灰), 点(1, 0, 0), 点(2, 0, 1), {}},
        单行选区案例{"row_after_selection", 造段("abcd", 灰), 点(-2, 0, 0), 点(-1, 0, 1), {}},
        单行选区案例{"segment_without_units", 片段稿{}, 点(0, 0, 0), 点(0, 0, 5), {}}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(画客户区, 先铺背景再画行情条工具栏和日志) {
  test::计数信使 信使;
  test::定宽测量器 测(10);
  应用上下文 应用(信使, &测);
  记录面 面(&测);
  画客户区(面, 应用.绘制(), 960, 700);
  ASSERT_GE(面.记录们.size(), 3u);
  EXPECT_EQ(面.记录们[0].区, (矩形{0, 0, 960, 700}));
  EXPECT_EQ(面.记录们[0].刷, 画刷::背景);
  EXPECT_EQ(面.记录们[1].刷, 画刷::行情条);
  EXPECT_EQ(test::读文块(面, 4).size(), 1u);
  EXPECT_EQ(test::读文块(面, 29).size(), 8u);
  EXPECT_EQ(test::读文块(面, 58).size(), 1u);  // the waiting hint
}

}  // namespace
}  // namespace judgelog
