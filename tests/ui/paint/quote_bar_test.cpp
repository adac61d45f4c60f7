#include "ui/paint/quote_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/paint_fixture.h"
#include "support/quote_samples.h"

namespace judgelog {
namespace {

using test::文块;
using test::记录面;
using test::绘测::绘制夹具;

constexpr uint32_t 亮 = 0xE6E6E6, 分 = 0x484848, 签 = 0x27A2C9, 名 = 0xC8C8C8, 买 = 0x80DE4A, 卖 = 0x7171F8,
                   量 = 0xA9A9A9, 暗 = 0x8A8A8A;
constexpr const char* 隔 = " │ ";

struct 件 {
  std::string 文;
  uint32_t 色;
};

// Lays the pieces out from x = 8 as the fixed-width measurer measures them
// (10 pixels per UTF-16 unit).
std::vector<文块> 连排(const std::vector<件>& 件们) {
  std::vector<文块> 块们;
  int32_t x = 8;
  for (const 件& p : 件们) {
    块们.push_back({x, p.文, p.色});
    x += 10 * static_cast<int32_t>(转宽(p.文).size());
  }
  return 块们;
}

using test::有价腿;
using namespace std::chrono_literals;

const 时刻 样本现在{std::chrono::seconds{1'800'000'000}};

行情快照 双腿快照() {
  行情快照 s;
  s.品种 = "BTCUSDT";
  s.币安 = 有价腿("币安", 65012.5, 65013.1, 1.234, 2500.25);
  s.MT5 = 有价腿("MT5", 65020.1, 65020.6);
  s.B多A空价差 = 7.0;
  s.A多B空价差 = -7.6;
  s.有价差 = true;
  s.有价 = true;
  return s;
}

const std::vector<件> 币安件 = {{"币安 ", 名},    {"买", 买},  {"65012.50 ", 买},  {"卖", 卖},
                                {"65013.10", 卖}, {" 量", 量}, {"1.23/2500.2", 量}};
const std::vector<件> MT5件 = {{"MT5 ", 名}, {"买", 买}, {"65020.10 ", 买}, {"卖", 卖}, {"65020.60", 卖}};

std::vector<件> 接(std::initializer_list<std::vector<件>> 组) {
  std::vector<件> 全;
  for (const auto& g : 组) 全.insert(全.end(), g.begin(), g.end());
  return 全;
}

struct 行情条案例 {
  const char* 名称;
  friend void PrintTo(const 行情条案例& 例, std::ostream* os) { *os << 例.名称; }
  行情快照 快照;
  任务开仓 开仓;
  std::vector<件> 期望;
  时刻 现在{};  // the sample legs were quoted and changed at the epoch
};

任务开仓 开仓(const char* 方向, bool 有, double 值) {
  任务开仓 o;
  o.方向 = 方向;
  o.有开仓价差 = 有;
  o.开仓价差 = 值;
  return o;
}

行情快照 改(行情快照 s, void (*f)(行情快照&)) {
  f(s);
  return s;
}

std::vector<行情条案例> 行情条案例表() {
  行情快照 等待;
  等待.说明 = 等待任务说明;
  行情快照 无说明;  // an empty note falls back to the waiting text
  行情快照 读失败;
  读失败.品种 = "BTCUSDT";
  读失败.说明 = "行情：缓存读取失败";
  return {
      {"waiting_for_a_task", 等待, 开仓("", false, 0), {{"行情：等待任务…", 暗}}},
      {"empty_note_shows_waiting_text", 无说明, 开仓("", false, 0), {{"行情：等待任务…", 暗}}},
      {"symbol_with_status_note", 读失败, 开仓("", false, 0), {{"BTCUSDT", 亮}, {隔, 分}, {"行情：缓存读取失败", 暗}}},
      {"both_legs_with_spreads", 双腿快照(), 开仓("", false, 0),
       接({{{"BTCUSDT", 亮}, {隔, 分}},
           币安件,
           {{隔, 分}},
           MT5件,
           {{隔, 分}, {"B多A空 ", 签}, {"+7.00", 买}, {隔, 分}, {"A多B空 ", 签}, {"-7.60", 卖}}})},
      {"only_the_mt5_leg",
       改(双腿快照(),
          [](行情快照& s) {
            s.币安 = {};
            s.有价差 = false;
          }),
       开仓("", false, 0), 接({{{"BTCUSDT", 亮}, {隔, 分}, {隔, 分}}, MT5件})},
      {"leg_with_name_and_no_quote",
       改(双腿快照(),
          [](行情快照& s) {
            s.币安.有价 = false;
            s.有价差 = false;
          }),
       开仓("", false, 0), 接({{{"BTCUSDT", 亮}, {隔, 分}, {"币安 ", 名}, {"—", 暗}, {隔, 分}}, MT5件})},
      {"stale_leg_greys_its_prices_shows_its_age_and_greys_both_spreads",
       改(双腿快照(),
          [](行情快照& s) {
            s.币安.有报价时刻 = s.MT5.有报价时刻 = true;
            s.币安.报价时刻 = 样本现在 - 12s;
            s.MT5.报价时刻 = 样本现在;
          }),
       开仓("", false, 0),
       接({{{"BTCUSDT", 亮},
            {隔, 分},
            {"币安 ", 名},
            {"买", 暗},
            {"65012.50 ", 暗},
            {"卖", 暗},
            {"65013.10", 暗},
            {" 量", 量},
            {"1.23/2500.2", 量},
            {" 12秒前", 暗},
            {隔, 分}},
           MT5件,
           {{隔, 分}, {"B多A空 ", 签}, {"+7.00", 暗}, {隔, 分}, {"A多B空 ", 签}, {"-7.60", 暗}}}),
       样本现在},
      {"record_without_quote_time_stale_by_its_last_change",
       改(双腿快照(),
          [](行情快照& s) {
            s.币安.变化时刻 = 样本现在;
            s.MT5.变化时刻 = 样本现在 - 185s;
            s.有价差 = false;
          }),
       开仓("", false, 0),
       接({{{"BTCUSDT", 亮}, {隔, 分}},
           币安件,
           {{隔, 分}, {"MT5 ", 名}, {"买", 暗}, {"65020.10 ", 暗}, {"卖", 暗}, {"65020.60", 暗}, {" 3分前", 暗}}}),
       样本现在},
      {"quote_time_ahead_of_a_skewed_clock_keeps_its_colours",
       改(双腿快照(),
          [](行情快照& s) {
            s.币安.有报价时刻 = s.MT5.有报价时刻 = true;
            s.币安.报价时刻 = 样本现在 + 60s;
            s.币安.变化时刻 = 样本现在;  // still changing: the skew alone greys nothing
            s.MT5.报价时刻 = 样本现在;
          }),
       开仓("", false, 0),
       接({{{"BTCUSDT", 亮}, {隔, 分}},
           币安件,
           {{隔, 分}},
           MT5件,
           {{隔, 分}, {"B多A空 ", 签}, {"+7.00", 买}, {隔, 分}, {"A多B空 ", 签}, {"-7.60", 卖}}}),
       样本现在},
      // The opening spread comes after everything else, so nothing moves when it comes or goes.
      {"open_spread_with_direction_after_the_note",
       读失败,
       开仓("多", true, 1.5),
       {{"BTCUSDT", 亮}, {隔, 分}, {"行情：缓存读取失败", 暗}, {隔, 分}, {"开仓 ", 签}, {"1.5000", 亮}, {" 多", 名}}},
      {"open_spread_without_direction",
       读失败,
       开仓("", true, -0.25),
       {{"BTCUSDT", 亮}, {隔, 分}, {"行情：缓存读取失败", 暗}, {隔, 分}, {"开仓 ", 签}, {"-0.2500", 亮}}},
      {"open_spread_absent_whatever_its_value",
       读失败,
       开仓("多", false, 1.5),
       {{"BTCUSDT", 亮}, {隔, 分}, {"行情：缓存读取失败", 暗}}},
      {"open_spread_after_the_legs_and_spreads", 双腿快照(), 开仓("空", true, 7.25),
       接({{{"BTCUSDT", 亮}, {隔, 分}},
           币安件,
           {{隔, 分}},
           MT5件,
           {{隔, 分}, {"B多A空 ", 签}, {"+7.00", 买}, {隔, 分}, {"A多B空 ", 签}, {"-7.60", 卖}},
           {{隔, 分}, {"开仓 ", 签}, {"7.2500", 亮}, {" 空", 名}}})},
      // Paused: the note comes first, and the prices stay, grey at once with their age (fresh or not).
      {"paused_with_quotes_greys_fresh_prices_with_their_age",
       改(双腿快照(),
          [](行情快照& s) {
            s.已暂停 = true;
            s.币安.有报价时刻 = s.MT5.有报价时刻 = true;
            s.币安.报价时刻 = 样本现在 - 3s;
            s.MT5.报价时刻 = 样本现在;
          }),
       开仓("多", true, 1.5),
       接({{{"BTCUSDT", 亮},
            {隔, 分},
            {"行情：已暂停刷新", 暗},
            {隔, 分},
            {"币安 ", 名},
            {"买", 暗},
            {"65012.50 ", 暗},
            {"卖", 暗},
            {"65013.10", 暗},
            {" 量", 量},
            {"1.23/2500.2", 量},
            {" 3秒前", 暗},
            {隔, 分},
            {"MT5 ", 名},
            {"买", 暗},
            {"65020.10 ", 暗},
            {"卖", 暗},
            {"65020.60", 暗},
            {" 0秒前", 暗}},
           {{隔, 分}, {"B多A空 ", 签}, {"+7.00", 暗}, {隔, 分}, {"A多B空 ", 签}, {"-7.60", 暗}},
           {{隔, 分}, {"开仓 ", 签}, {"1.5000", 亮}, {" 多", 名}}}),
       样本现在},
      {"paused_without_quotes_shows_the_pause_for_the_note",
       改(读失败, [](行情快照& s) { s.已暂停 = true; }),
       开仓("", false, 0),
       {{"BTCUSDT", 亮}, {隔, 分}, {"行情：已暂停刷新", 暗}}},
      // Bid and ask that the leg's fixed digits would show alike get more.
      {"close_bid_and_ask_keep_their_difference",
       改(双腿快照(),
          [](行情快照& s) {
            s.MT5 = 有价腿("MT5", 1.23451, 1.23454);
            s.有价差 = false;
          }),
       开仓("", false, 0),
       接({{{"BTCUSDT", 亮}, {隔, 分}},
           币安件,
           {{隔, 分}, {"MT5 ", 名}, {"买", 买}, {"1.23451 ", 买}, {"卖", 卖}, {"1.23454", 卖}}})},
      {"record_digits_kept",
       改(双腿快照(),
          [](行情快照& s) {
            s.MT5.买价位数 = 3;
            s.有价差 = false;
          }),
       开仓("", false, 0),
       接({{{"BTCUSDT", 亮}, {隔, 分}},
           币安件,
           {{隔, 分}, {"MT5 ", 名}, {"买", 买}, {"65020.100 ", 买}, {"卖", 卖}, {"65020.60", 卖}}})},
      {"symbol_with_zero_byte_not_drawn_separator_kept",
       改(读失败, [](行情快照& s) { s.品种 = std::string("BT\0C", 4); }),
       开仓("", false, 0),
       {{隔, 分}, {"行情：缓存读取失败", 暗}}},
  };
}

class 行情条 : public ::testing::TestWithParam<行情条案例> {};

TEST_P(行情条, 逐块读出) {
  test::定宽测量器 测(10);
  记录面 面(&测);
  画行情条(面, GetParam().快照, GetParam().开仓, 布局{}, 960, GetParam().现在);
  EXPECT_EQ(test::读文块(面, 4), 连排(GetParam().期望)) << test::文字清单(面);
  // Every text of the bar is on the one line at y = 4.
  size_t 文字数 = 0;
  for (const auto& r : 面.记录们) 文字数 += r.种 == test::记录::种类::文字;
  EXPECT_EQ(文字数, GetParam().期望.size());
  EXPECT_EQ(test::读填块(面, 0, 22),
            (std::vector<test::填块>{{{0, 0, 960, 22}, 画刷::行情条}, {{0, 21, 960, 22}, 画刷::行情条底线}}));
}

INSTANTIATE_TEST_SUITE_P(案例, 行情条, ::testing::ValuesIn(行情条案例表()),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(行情条无测量, 每单位按7像素前进) {
  记录面 面(nullptr);
  行情快照 s;
  s.品种 = "ETH";
  s.说明 = "行情：缓存未连接";
  画行情条(面, s, {}, 布局{}, 300, 时刻{});
  EXPECT_EQ(test::读文块(面, 4), (std::vector<文块>{{8, "ETH", 亮}, {29, 隔, 分}, {50, "行情：缓存未连接", 暗}}));
}

class 行情条共享 : public 绘制夹具 {};

TEST_F(行情条共享, 读共享快照与开仓) {
  画行情条(面, 应用.行情, 布局{}, 960);
  EXPECT_EQ(test::读文块(面, 4), (std::vector<文块>{{8, "行情：等待任务…", 暗}}));

  应用.行情.置行情(双腿快照());
  应用.行情.设任务开仓("多", true, 1.5);
  面.记录们.clear();
  画行情条(面, 应用.行情, 布局{}, 960);
  const auto 块们 = test::读文块(面, 4);
  ASSERT_GE(块们.size(), 5u);
  EXPECT_EQ(块们[2], (文块{108, "币安 ", 名})) << "the legs start where they would without an opening spread";
  EXPECT_EQ(块们.back().文, " 多");
}

// The legs and spreads keep their places whether an opening spread is shown
// or not; only pieces after them are added.
TEST(行情条开仓, 开仓出现或消失时两腿与价差不移位) {
  test::定宽测量器 测(10);
  记录面 无(&测), 有(&测);
  画行情条(无, 双腿快照(), 开仓("", false, 0), 布局{}, 960, 时刻{});
  画行情条(有, 双腿快照(), 开仓("多", true, 123.4567), 布局{}, 960, 时刻{});
  const auto 无块 = test::读文块(无, 4);
  const auto 有块 = test::读文块(有, 4);
  ASSERT_GT(有块.size(), 无块.size());
  EXPECT_TRUE(std::equal(无块.begin(), 无块.end(), 有块.begin()));
}

TEST(画段, 空文与含零字节的文不画且x不动) {
  test::定宽测量器 测(10);
  记录面 面(&测);
  EXPECT_EQ(画段(面, 布局{}, 30, 4, "", 亮), 30);
  EXPECT_EQ(画段(面, 布局{}, 30, 4, std::string_view("a\0b", 3), 亮), 30);
  EXPECT_TRUE(面.记录们.empty());
  EXPECT_EQ(画段(面, 布局{}, 30, 4, "ab", 亮), 50);
}

struct 数文案例 {
  const char* 名称;
  friend void PrintTo(const 数文案例& 例, std::ostream* os) { *os << 例.名称; }
  std::string (*函数)(double);
  double 值;
  const char* 期望;
};

class 数文 : public ::testing::TestWithParam<数文案例> {};

TEST_P(数文, 定点正确舍入) { EXPECT_EQ(GetParam().函数(GetParam().值), GetParam().期望); }

INSTANTIATE_TEST_SUITE_P(案例, 数文,
                         ::testing::Values(数文案例{"price_below_10_four_digits", 价位文, 1.23456, "1.2346"},
                                           数文案例{"price_below_100_three_digits", 价位文, 12.3456, "12.346"},
                                           数文案例{"price_from_100_two_digits", 价位文, 123.456, "123.46"},
                                           数文案例{"price_10_three_digits", 价位文, 10, "10.000"},
                                           数文案例{"price_100_two_digits", 价位文, 100, "100.00"},
                                           数文案例{"price_rounding_up_to_next_width", 价位文, 9.99996, "10.0000"},
                                           数文案例{"volume_below_1000", 量文, 12.5, "12.50"},
                                           数文案例{"volume_999_5", 量文, 999.5, "999.50"},
                                           数文案例{"volume_1000_one_digit", 量文, 1000, "1000.0"},
                                           数文案例{"volume_tie_to_even", 量文, 2500.25, "2500.2"},
                                           数文案例{"volume_tie_to_even_up", 量文, 2500.75, "2500.8"},
                                           数文案例{"spread_zero_signed", 带符号价差文, 0, "+0.0000"},
                                           数文案例{"spread_small_positive", 带符号价差文, 0.005, "+0.0050"},
                                           数文案例{"spread_small_negative", 带符号价差文, -0.005, "-0.0050"},
                                           数文案例{"spread_0_01_two_digits", 带符号价差文, 0.01, "+0.01"},
                                           数文案例{"spread_negative_two_digits", 带符号价差文, -1.5, "-1.50"},
                                           数文案例{"spread_tie_to_even", 价差文, 0.125, "0.12"},
                                           数文案例{"negative_zero_spread_reads_as_zero", 带符号价差文, -0.0,
                                                    "+0.0000"},
                                           数文案例{"open_spread_four_digits", 开仓价差文, 1.5, "1.5000"}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(价差色, 负为红非负为绿) {
  EXPECT_EQ(价差色(0), 0x80DE4Au);
  EXPECT_EQ(价差色(0.005), 0x80DE4Au);
  EXPECT_EQ(价差色(-0.005), 0x7171F8u);
  EXPECT_EQ(价差色(-0.0), 0x80DE4Au);
}

}  // namespace
}  // namespace judgelog
