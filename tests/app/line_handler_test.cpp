#include <gtest/gtest.h>

#include "app/handlers.h"
#include "log/inbound_message.h"
#include "support/intake_fixture.h"

namespace judgelog {
namespace {

using test::上下文消息;
using test::测试应用;
using test::状态消息;
using test::行消息;

TEST(行路径, 压入后请求一次重绘) {
  测试应用 a;
  a.送(行消息("hello"));
  EXPECT_EQ(a.日志()->活.环数, 1);
  EXPECT_EQ(a.信使.重绘数, 1);
  EXPECT_EQ(a.应用.重绘.待绘(), 1);
  EXPECT_EQ(test::行文(*a.日志()->取行(0)), "hello");
}

TEST(行路径, 暂停时计数丢弃且零点三秒内只请求一次重绘) {
  测试应用 a;
  a.应用.暂停.暂停 = 1;
  // Few enough lines to stay well inside 0.3 s on a loaded, sanitised build.
  for (int i = 0; i < 100; ++i) {
    a.送(行消息("x"));
    a.应用.重绘.清待绘();  // as the UI tick would: every claim could post
  }
  EXPECT_EQ(a.应用.暂停.忽略数, 100);
  EXPECT_EQ(a.信使.重绘数, 1);
  EXPECT_EQ(a.日志()->活.环数, 0);
}

TEST(暂停计数, 按时刻认领重绘) {
  暂停状态 p;
  EXPECT_TRUE(计忽略行(p, 1'000'000'000));  // time 0: the first line claims
  EXPECT_FALSE(计忽略行(p, 1'299'999'999));
  EXPECT_TRUE(计忽略行(p, 1'300'000'000));
  EXPECT_EQ(p.忽略重绘时刻, 1'300'000'000);
  p.忽略重绘时刻 = 0;  // a pause switch resets the time
  EXPECT_TRUE(计忽略行(p, 1'300'000'001));
  EXPECT_EQ(p.忽略数, 4);
}

TEST(行路径, 他任务的行被丢弃且不动上次类型) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.应用.重绘.清待绘();
  const int 之前 = a.信使.重绘数;
  a.送(行消息("[平仓] x", "B"));
  EXPECT_EQ(a.日志()->活.环数, 0);
  EXPECT_EQ(a.日志()->活.上次类型, 0);
  EXPECT_EQ(a.信使.重绘数, 之前);
  a.送(行消息("继承", "A"));
  EXPECT_EQ(a.日志()->取行(0)->类型, 0);
}

TEST(行路径, 任务id按收到的字节比较) {
  测试应用 a;
  a.送(上下文消息(" A "));
  EXPECT_EQ(a.日志()->当前任务id, "A");
  a.送(行消息("带空格", " A "));
  a.送(行消息("大写不同", "a"));
  EXPECT_EQ(a.日志()->活.环数, 0);
  a.送(行消息("一致", "A"));
  a.送(行消息("无任务id"));
  EXPECT_EQ(a.日志()->活.环数, 2);
}

TEST(行路径, 无当前任务时带任务id的行被丢弃) {
  测试应用 a;
  a.送(行消息("x", "T"));
  EXPECT_EQ(a.日志()->活.环数, 0);
  a.送(行消息("y"));
  EXPECT_EQ(a.日志()->活.环数, 1);
}

TEST(行路径, 新行把视图带到最新行) {
  测试应用 a;  // 31 visible rows
  for (int i = 0; i < 40; ++i) a.送(行消息("l"));
  auto s = a.日志();
  EXPECT_EQ(s->活.视.顶端行(), 9);
  EXPECT_TRUE(s->活.视.贴底());
}

// A new line brings the view to the newest rows only while it follows them
// and the user is not selecting; any other view keeps showing its lines.
struct 视图案例 {
  const char* 名称;
  int32_t 选择中;
  int64_t 起顶;  // -1: following at the bottom (9)
  int64_t 期望顶端行;
  bool 期望贴底;
};

class 新行与视图 : public ::testing::TestWithParam<视图案例> {};

TEST_P(新行与视图, 只有跟随且未在选择时才移到最新行) {
  const 视图案例& 例 = GetParam();
  测试应用 a;  // 31 visible rows
  for (int i = 0; i < 40; ++i) a.送(行消息("l"));
  {
    auto s = a.日志();
    if (例.起顶 >= 0) s->滚到(例.起顶, 31);
  }
  a.应用.选区.选择中 = 例.选择中;
  a.送(行消息("new"));
  auto s = a.日志();
  EXPECT_EQ(s->活.视.顶端行(), 例.期望顶端行);
  EXPECT_EQ(s->活.视.贴底(), 例.期望贴底);
}

INSTANTIATE_TEST_SUITE_P(案例, 新行与视图,
                         ::testing::Values(视图案例{"following", 0, -1, 10, true},
                                           视图案例{"scrolled_away", 0, 2, 2, false},
                                           视图案例{"selecting_while_following", 1, -1, 9, false},
                                           视图案例{"selecting_scrolled_away", 1, 2, 2, false}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(行路径, 视图之行不再显示时落到仍显示的最旧行且在底部即跟随) {
  测试应用 a;
  for (int i = 0; i < 40; ++i) a.送(行消息("l"));
  {
    auto s = a.日志();
    s->滚到(5, 31);
    s->类别筛选 = 类_ERR;  // the next rebuild shows only the new line
  }
  a.送(行消息("失败"));
  auto s = a.日志();
  EXPECT_EQ(s->显示数(), 1);
  EXPECT_EQ(s->活.视.顶端行(), 0);
  EXPECT_TRUE(s->活.视.贴底());
}

TEST(行路径, 过长的行截到上限且不切断字符) {
  测试应用 a;
  // 3-byte characters across two segments: the cut falls inside the second.
  const std::string 汉(6000, 'x');
  std::string 中;
  for (int i = 0; i < 2000; ++i) 中 += "汉";
  a.送(std::string(R"({"类型":"行","片段":[{"文":")") + 汉 + R"("},{"文":")" + 中 + R"("},{"文":"丢"}]})");
  auto s = a.日志();
  ASSERT_EQ(s->活.环数, 1);
  const 片段表 片段 = s->取行(0)->片段();
  ASSERT_EQ(片段.size(), 2u) << "segments past the limit are dropped";
  EXPECT_EQ(片段[0].单位数(), 6000);
  EXPECT_EQ(片段[1].单位数(), (每行字节上限 - 6000) / 3);
  for (char16_t u : 片段[1].码()) EXPECT_EQ(u, u'汉');
}

TEST(行路径, 成千上万个空片段的行只留上限个片段) {
  测试应用 a;
  std::string 行 = R"({"类型":"行","片段":[{"文":"[开仓 BTCUSDT]"})";
  for (int i = 0; i < 300000; ++i) 行 += ",{}";
  a.送(行 + "]}");
  auto s = a.日志();
  ASSERT_EQ(s->活.环数, 1);
  EXPECT_EQ(s->取行(0)->片段().size(), 每行片段上限);
  EXPECT_EQ(s->取行(0)->类型, 类_开仓);
}

TEST(路由, 关闭只投递关闭) {
  测试应用 a;
  a.送(R"({"类型":"关闭","任务id":"别的任务"})");
  EXPECT_EQ(a.信使.关闭数, 1);
  EXPECT_EQ(a.信使.重绘数, 0);
  EXPECT_EQ(a.日志()->活.环数, 0);
}

TEST(路由, 未识别的类型什么也不做) {
  测试应用 a;
  for (const char* 行 : {R"({"类型":"行 ","片段":[{"文":"x"}]})", R"({"类型":"","片段":[{"文":"x"}]})",
                         R"({"片段":[{"文":"x"}]})", R"({"类型":"Line"})", "null", R"({"类型":"清空 "})"}) {
    a.送(行);
  }
  EXPECT_EQ(a.日志()->活.环数, 0);
  EXPECT_EQ(a.信使.重绘数, 0);
  EXPECT_EQ(a.信使.关闭数, 0);
}

TEST(路由, 解码失败的行不留痕迹) {
  测试应用 a;
  a.送(状态消息("1", "5"));
  a.应用.重绘.清待绘();
  const int 之前 = a.信使.重绘数;
  a.送(R"({"类型":"状态","已开":"3","上限":"10"})");
  a.送(R"({"类型":"行","片段":[{"文":"x"}],"标题":1})");
  a.送(R"({"类型":"清空"} x)");
  auto s = a.日志();
  EXPECT_EQ(s->活.状态尾巴, "已开 1 / 5");
  EXPECT_EQ(s->活.环数, 0);
  EXPECT_EQ(a.信使.重绘数, 之前);
}

TEST(路由, 清空消息清空日志并请求重绘) {
  测试应用 a;
  a.送(行消息("x"));
  a.应用.重绘.清待绘();
  a.送(R"({"类型":"清空","任务id":"其他"})");
  EXPECT_EQ(a.日志()->活.环数, 0);
  EXPECT_EQ(a.信使.重绘数, 2);
}

TEST(路由, 没有窗口时不投递重绘) {
  测试应用 a;
  a.信使.有窗口_ = false;
  a.送(行消息("x"));
  EXPECT_EQ(a.日志()->活.环数, 1);
  EXPECT_EQ(a.信使.重绘数, 0);
}

}  // namespace
}  // namespace judgelog
