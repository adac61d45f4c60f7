#include "log/title.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "support/intake_fixture.h"

namespace judgelog {
namespace {

using test::上下文消息;
using test::测试应用;
using test::状态消息;

const std::string 中段 = "-Lunmarlog-异步高频对冲日志 — Rarez -Adazeviv Uvoduri & Revi Zuviza v2.7";

struct 数案例 {
  const char* 名称;
  double x;
  const char* 文;
};
class 格式化数表 : public ::testing::TestWithParam<数案例> {};
TEST_P(格式化数表, 得文本) { EXPECT_EQ(格式化数(GetParam().x), GetParam().文); }
INSTANTIATE_TEST_SUITE_P(
    案例, 格式化数表,
    ::testing::Values(数案例{"whole", 3, "3"}, 数案例{"zero", 0, "0"}, 数案例{"negative_zero", -0.0, "0"},
                      数案例{"negative_whole", -12, "-12"}, 数案例{"half", 2.5, "2.50"},
                      数案例{"tie_to_even_down", 0.125, "0.12"}, 数案例{"tie_to_even_up", 0.375, "0.38"},
                      数案例{"binary_just_above_tie", 0.135, "0.14"},  // 0.135 is stored a little above
                      数案例{"binary_just_below_tie", 1.005, "1.00"},  // 1.005 is stored a little below
                      数案例{"negative_fraction", -2.25, "-2.25"}, 数案例{"small_negative", -0.001, "-0.00"},
                      数案例{"large_whole", 1e15, "1000000000000000"},
                      数案例{"smallest_int64", -9223372036854775808.0, "-9223372036854775808"},
                      数案例{"beyond_int64", 1e19, "10000000000000000000.00"},
                      数案例{"largest_whole_below_2_63", 9223372036854774784.0, "9223372036854774784"}),
    [](const auto& 例) { return std::string(例.param.名称); });

struct 状态案例 {
  const char* 名称;
  const char* 已开;
  const char* 上限;
  const char* 尾巴;
};
class 状态文本表 : public ::testing::TestWithParam<状态案例> {};
TEST_P(状态文本表, 得状态) {
  测试应用 a;
  a.日志()->活.状态尾巴 = "旧";
  a.送(状态消息(GetParam().已开, GetParam().上限));
  auto s = a.日志();
  EXPECT_EQ(s->活.状态尾巴, GetParam().尾巴);
  EXPECT_EQ(s->待设标题, "量化" + 中段 + "  \u00B7  " + GetParam().尾巴);
}
INSTANTIATE_TEST_SUITE_P(案例, 状态文本表,
                         ::testing::Values(状态案例{"count_and_limit", "3", "10", "已开 3 / 10"},
                                           状态案例{"fraction", "2.5", "", "已开 2.50"},
                                           状态案例{"tie_to_even", "0.125", "", "已开 0.12"},
                                           状态案例{"limit_trimmed", "1", " 10 \\t\u3000", "已开 1 / 10"},
                                           状态案例{"limit_of_spaces_is_empty", "1", "   ", "已开 1"},
                                           状态案例{"negative_with_limit", "-1", "10", "上限 10"},
                                           状态案例{"negative_without_limit_keeps_status", "-1", "", "旧"},
                                           状态案例{"negative_with_spaces_keeps_status", "-1", "  ", "旧"}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(状态, 没有已开键时显示零) {
  测试应用 a;
  a.送(R"({"类型":"状态","上限":"10"})");
  EXPECT_EQ(a.日志()->活.状态尾巴, "已开 0 / 10");
}

TEST(状态, 他任务的状态不改状态也不改标题) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.送(状态消息("1", "2", "A"));
  const std::string 标题 = a.日志()->待设标题;
  a.应用.重绘.清待绘();
  const int 之前 = a.信使.重绘数;
  a.送(状态消息("5", "6", "B"));
  EXPECT_EQ(a.日志()->活.状态尾巴, "已开 1 / 2");
  EXPECT_EQ(a.日志()->待设标题, 标题);
  EXPECT_EQ(a.信使.重绘数, 之前);
}

TEST(状态, 标题不变时不请求重绘变了才请求) {
  测试应用 a;
  a.送(状态消息("1", "2"));
  const std::string 标题 = a.日志()->待设标题;
  a.应用.重绘.清待绘();
  const int 之前 = a.信使.重绘数;
  a.送(状态消息("1", "2"));
  a.送(状态消息("-1", ""));  // names neither: keeps the text
  EXPECT_EQ(a.日志()->待设标题, 标题);
  EXPECT_EQ(a.信使.重绘数, 之前);
  a.送(状态消息("2", "2"));
  EXPECT_EQ(a.日志()->活.状态尾巴, "已开 2 / 2");
  EXPECT_EQ(a.信使.重绘数, 之前 + 1);
}

TEST(状态, 已开是字符串时整条丢弃) {
  测试应用 a;
  a.送(R"({"类型":"状态","已开":"3","上限":"10"})");
  EXPECT_TRUE(a.日志()->活.状态尾巴.empty());
  EXPECT_TRUE(a.日志()->待设标题.empty());
}

struct 品牌案例 {
  const char* 名称;
  const char* 标题;
  const char* 品牌;
};
class 品牌表 : public ::testing::TestWithParam<品牌案例> {};
TEST_P(品牌表, 得品牌) {
  日志状态 s;
  s.任务标题 = GetParam().标题;
  EXPECT_EQ(品牌名(s), GetParam().品牌);
}
INSTANTIATE_TEST_SUITE_P(案例, 品牌表,
                         ::testing::Values(品牌案例{"zelvane_anywhere", "我的Zelvane任务", "Zelvane"},
                                           品牌案例{"zelvane_before_orvessa", "Orvessa 和 Zelvane", "Zelvane"},
                                           品牌案例{"orvessa", "x Orvessa y", "Orvessa"},
                                           品牌案例{"other_title_trimmed", "  对冲一号 ", "对冲一号"},
                                           品牌案例{"case_sensitive", "zelvane", "zelvane"},
                                           品牌案例{"empty", "", "量化"},
                                           品牌案例{"spaces_only", " \t\u3000 ", "量化"}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(拼标题, 无状态时没有分隔) {
  日志状态 s;
  EXPECT_EQ(拼标题(s), "量化" + 中段);
  s.活.状态尾巴 = "已开 3 / 10";
  EXPECT_EQ(拼标题(s), "量化" + 中段 + "  \u00B7  已开 3 / 10");
}

TEST(应用标题, 新标题设一次同样的标题不再设) {
  测试应用 a;
  std::vector<std::u16string> 设过;
  const 窗口文字设置 设 = [&](const char16_t* t) { 设过.emplace_back(t); };
  EXPECT_FALSE(应用标题(a.应用.日志, 设));  // nothing pending yet
  a.送(上下文消息("A", "Zelvane"));
  EXPECT_TRUE(应用标题(a.应用.日志, 设));
  ASSERT_EQ(设过.size(), 1u);
  EXPECT_EQ(设过[0], 转宽("Zelvane" + 中段));
  a.送(上下文消息("A", "Zelvane"));  // the same title composed again
  EXPECT_FALSE(应用标题(a.应用.日志, 设));
  EXPECT_EQ(设过.size(), 1u);
  a.送(状态消息("1", ""));
  EXPECT_TRUE(应用标题(a.应用.日志, 设));
  EXPECT_EQ(设过.size(), 2u);
  auto s = a.日志();
  EXPECT_EQ(s->已设标题, s->待设标题);
}

TEST(应用标题, 尾巴接在标题后也接在起始标题后) {
  测试应用 a;
  std::vector<std::u16string> 设过;
  const 窗口文字设置 设 = [&](const char16_t* t) { 设过.emplace_back(t); };
  const std::string 起始 = 中段.substr(1);  // the first title has no brand and no "-"
  EXPECT_EQ(起始标题(), 起始);
  ASSERT_TRUE(应用标题(a.应用.日志, 设, " \u00B7 引擎未连接"));
  EXPECT_EQ(设过.back(), 转宽(起始 + " \u00B7 引擎未连接"));
  EXPECT_FALSE(应用标题(a.应用.日志, 设, " \u00B7 引擎未连接"));
  // The tail goes: the first title again.
  ASSERT_TRUE(应用标题(a.应用.日志, 设));
  EXPECT_EQ(设过.back(), 转宽(起始));
  a.送(状态消息("1", ""));
  ASSERT_TRUE(应用标题(a.应用.日志, 设, " \u00B7 引擎静默 2分"));
  EXPECT_EQ(设过.back(), 转宽("量化" + 中段 + "  \u00B7  已开 1 \u00B7 引擎静默 2分"));
  ASSERT_TRUE(应用标题(a.应用.日志, 设));
  EXPECT_EQ(设过.back(), 转宽("量化" + 中段 + "  \u00B7  已开 1"));
  EXPECT_EQ(设过.size(), 4u);
}

// A zero byte in a text bound for the title shows as U+FFFD, and the title
// keeps following the task's status afterwards.
struct 零字节案例 {
  const char* 名称;
  std::string 上下文标题;  // JSON text of 标题
  std::string 上限;        // JSON text of 上限
  std::string 期望;
};
class 零字节标题 : public ::testing::TestWithParam<零字节案例> {};
TEST_P(零字节标题, 以替换符显示且之后照常更新) {
  const auto& 例 = GetParam();
  测试应用 a;
  std::vector<std::u16string> 设过;
  const 窗口文字设置 设 = [&](const char16_t* t) { 设过.emplace_back(t); };
  a.送(R"({"类型":"上下文","任务id":"T","标题":)" + 例.上下文标题 + "}");
  a.送(R"({"类型":"状态","已开":1,"上限":)" + 例.上限 + "}");
  ASSERT_TRUE(应用标题(a.应用.日志, 设));
  EXPECT_EQ(设过.back(), 转宽(例.期望));
  a.送(状态消息("2", "9"));
  ASSERT_TRUE(应用标题(a.应用.日志, 设));
  EXPECT_TRUE(设过.back().ends_with(u"已开 2 / 9"));
}
INSTANTIATE_TEST_SUITE_P(案例, 零字节标题,
                         ::testing::Values(零字节案例{"in_the_task_title", R"("a\u0000b")", R"("5")",
                                                      "a\uFFFDb" + 中段 + "  \u00B7  已开 1 / 5"},
                                           零字节案例{"in_the_limit", R"("Zelvane")", R"("1\u00000")",
                                                      "Zelvane" + 中段 + "  \u00B7  已开 1 / 1\uFFFD0"}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(设标题, 零字节成替换符) {
  测试应用 a;
  设标题(a.应用.日志, a.应用.重绘, std::string("a\0b", 3));
  EXPECT_EQ(a.日志()->待设标题, "a\uFFFDb");
}

TEST(应用标题, 设置时不持日志锁) {
  测试应用 a;
  设标题(a.应用.日志, a.应用.重绘, "t");
  bool 锁空闲 = false;
  应用标题(a.应用.日志, [&](const char16_t*) {
    // Another thread must get the lock while the window text is being set.
    auto 探 = std::async(std::launch::async, [&] { return a.应用.日志.访问()->待设标题; });
    锁空闲 = 探.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  });
  EXPECT_TRUE(锁空闲);
}

TEST(设标题, 存为待设并请求重绘) {
  测试应用 a;
  设标题(a.应用.日志, a.应用.重绘, "x");
  EXPECT_EQ(a.日志()->待设标题, "x");
  EXPECT_EQ(a.信使.重绘数, 1);
}

}  // namespace
}  // namespace judgelog

namespace judgelog {
namespace {

TEST(记录丢失, 标题末尾计数_状态变了也还在) {
  测试应用 a;
  a.送(状态消息("1", "2"));
  a.应用.重绘.清待绘();
  const int 之前 = a.信使.重绘数;
  设记录丢失(a.应用.日志, a.应用.重绘, 3);
  EXPECT_EQ(a.日志()->待设标题, "量化" + 中段 + "  \u00B7  已开 1 / 2 · 记录丢失 3 条");
  EXPECT_EQ(a.信使.重绘数, 之前 + 1);
  a.送(状态消息("2", "2"));
  EXPECT_EQ(a.日志()->待设标题, "量化" + 中段 + "  \u00B7  已开 2 / 2 · 记录丢失 3 条");
}

}  // namespace
}  // namespace judgelog
