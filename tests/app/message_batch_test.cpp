// The pipe thread's batch: the lines of one read stored under one hold of the
// log lock with one repaint request, and the same log, view and title as
// handling every message on its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/intake_snapshot.h"
#include "app/message_router.h"
#include "support/intake_fixture.h"

namespace judgelog {
namespace {

using test::上下文消息;
using test::测试应用;
using test::状态消息;
using test::行消息;

using test::快照;
using test::照;

struct 批例 {
  const char* 名;
  std::function<void(测试应用&)> 准备;
  std::vector<std::string> 消息;
};

std::vector<std::string> 多行(int n, const std::string& 文, const std::string& 任务 = "") {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(行消息(文 + std::to_string(i), 任务));
  return v;
}

std::vector<std::string> 接(std::vector<std::vector<std::string>> 段) {
  std::vector<std::string> v;
  for (auto& s : 段) v.insert(v.end(), s.begin(), s.end());
  return v;
}

void 预填40行(测试应用& a) {
  for (int i = 0; i < 40; ++i) a.送(行消息(i % 3 == 0 ? "失败" : "l"));
}

const 批例 批例表[] = {
    {"following_view", 预填40行, 多行(50, "[开仓] 下单成功 ")},
    {"inherited_types",
     nullptr,
     {行消息("[平仓] a"), 行消息("平仓成功"), 行消息("开仓成功"), 行消息("[开仓] b"), 行消息("成功 过滤")}},
    {"scrolled_away_with_a_filter_that_shrinks_then_grows",
     [](测试应用& a) {
       for (int i = 0; i < 1000; ++i) a.送(行消息(i < 50 ? "失败" : "l"));
       auto s = a.日志();
       s->设筛选(类_ERR, 31);
       s->滚到(10, 31);  // scrolled away: 50 lines in 31 rows put the bottom at 19
     },
     接({多行(25, "l"), 多行(40, "失败")})},
    {"selecting_while_following", [](测试应用& a) { 预填40行(a), a.应用.选区.选择中 = 1; }, 多行(20, "x")},
    {"full_ring_overwrites", nullptr, 多行(1300, "r")},
    {"other_types_in_between", nullptr,
     接({多行(3, "a"),
         {状态消息("2", "5")},
         多行(2, "b"),
         {R"({"类型":"清空"})"},
         多行(4, "c"),
         {上下文消息("T", "任务")},
         多行(3, "d", "T"),
         多行(2, "他", "U"),
         {上下文消息("V")},
         多行(2, "e", "V"),
         {上下文消息("T")},
         多行(1, "f")})},
    {"undecodable_and_unknown", nullptr, {行消息("a"), "{x", R"({"类型":"Line"})", 行消息("b"), R"({"类型":"行 "})"}},
};

TEST(消息批, 与逐条处理结果相同) {
  for (const auto& 例 : 批例表) {
    测试应用 逐条, 成批;
    if (例.准备) 例.准备(逐条), 例.准备(成批);
    消息批 批;
    for (const auto& m : 例.消息) 处理消息(逐条.应用, m);
    for (const auto& m : 例.消息) 批.处理(成批.应用, m);
    批.提交(成批.应用);
    EXPECT_EQ(照(成批), 照(逐条)) << 例.名;
  }
}

TEST(消息批, 行等到提交才存且整批只请求一次重绘) {
  测试应用 a;
  消息批 批;
  for (int i = 0; i < 10; ++i) 批.处理(a.应用, 行消息("x"));
  EXPECT_EQ(a.日志()->活.环数, 0);
  EXPECT_EQ(a.信使.重绘数, 0);
  批.提交(a.应用);
  EXPECT_EQ(a.日志()->活.环数, 10);
  EXPECT_EQ(a.信使.重绘数, 1);
  批.提交(a.应用);  // nothing waits: no second request
  a.应用.重绘.清待绘();
  批.提交(a.应用);
  EXPECT_EQ(a.信使.重绘数, 1);
}

TEST(消息批, 别的类型先存下等着的行) {
  测试应用 a;
  消息批 批;
  批.处理(a.应用, 行消息("x"));
  批.处理(a.应用, R"({"类型":"清空"})");
  EXPECT_EQ(a.日志()->活.环数, 0) << "the clear came after the line";
  批.处理(a.应用, 行消息("y"));
  批.处理(a.应用, 状态消息("1", "2"));
  EXPECT_EQ(a.日志()->活.环数, 1);
}

TEST(消息批, 满批上限即存) {
  测试应用 a;
  消息批 批;
  for (size_t i = 0; i < 批上限 + 3; ++i) 批.处理(a.应用, 行消息("x"));
  EXPECT_EQ(a.日志()->活.环数, static_cast<int64_t>(批上限));
  批.提交(a.应用);
  EXPECT_EQ(a.日志()->活.环数, static_cast<int64_t>(批上限 + 3));
}

TEST(消息批, 他任务的行全丢时不请求重绘) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.应用.重绘.清待绘();
  const int 之前 = a.信使.重绘数;
  消息批 批;
  for (int i = 0; i < 5; ++i) 批.处理(a.应用, 行消息("x", "B"));
  批.提交(a.应用);
  EXPECT_EQ(a.日志()->活.环数, 0);
  EXPECT_EQ(a.信使.重绘数, 之前);
}

// A line the ring let go is filled again for a later line only when nobody
// else holds it: a copy kept by painting or an archive stays as it was.
TEST(消息批, 别处还拿着的挤出行不被重填) {
  测试应用 a;
  消息批 批;
  for (int i = 0; i < 环容量; ++i) 批.处理(a.应用, 行消息("old" + std::to_string(i)));
  批.提交(a.应用);
  const 行指针 拿着 = a.日志()->取行(0);
  for (int 轮 = 0; 轮 < 3; ++轮) {
    for (int i = 0; i < 100; ++i) 批.处理(a.应用, 行消息("new" + std::to_string(i)));
    批.提交(a.应用);
  }
  EXPECT_EQ(test::行文(*拿着), "old0");
  EXPECT_EQ(拿着->序, 0);
  auto 态 = a.日志();
  EXPECT_EQ(test::行文(*态->取行(0)), "old300");
  EXPECT_EQ(test::行文(*态->取行(环容量 - 1)), "new99");
}

TEST(消息批, 暂停时只计数) {
  测试应用 a;
  a.应用.暂停.暂停 = 1;
  消息批 批;
  for (int i = 0; i < 7; ++i) 批.处理(a.应用, 行消息("x"));
  批.提交(a.应用);
  EXPECT_EQ(a.应用.暂停.忽略数, 7);
  EXPECT_EQ(a.日志()->活.环数, 0);
}

}  // namespace
}  // namespace judgelog

namespace judgelog {
namespace {

TEST(消息批, 解得开的消息交给记录器_坏行不交) {
  测试应用 a;
  test::收集盘 盘;
  会话记录器 记(盘, a.应用.选项.记录到磁盘.值);
  a.应用.记录 = &记;
  消息批 批;
  批.处理(a.应用, 上下文消息("A"));
  批.处理(a.应用, 行消息("一行", "A"));
  批.处理(a.应用, "不是 JSON");
  批.提交(a.应用);
  a.送(行消息("单条路径", "A"));
  记.写一轮();
  size_t 行数 = 0;
  for (char c : 盘.全) 行数 += c == '\n';
  EXPECT_EQ(行数, 3u) << 盘.全;
  EXPECT_NE(盘.全.find("单条路径"), std::string::npos) << 盘.全;
}

}  // namespace
}  // namespace judgelog
