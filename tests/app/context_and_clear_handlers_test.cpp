#include <gtest/gtest.h>

#include <string>

#include "support/intake_fixture.h"

namespace judgelog {
namespace {

using test::上下文消息;
using test::测试应用;
using test::状态消息;
using test::行消息;

std::vector<std::string> 各行文(日志状态& s) {
  std::vector<std::string> v;
  for (int64_t p = 0; p < s.显示数(); ++p) v.push_back(test::行文(*s.取显示行(p)));
  return v;
}

TEST(任务切换, A到B再回A时一切如故) {
  测试应用 a;
  a.送(上下文消息("A", "Zelvane A"));
  for (int i = 0; i < 60; ++i) a.送(行消息(i % 2 ? "[开仓] 下单成功" : "价差不符合"));
  a.送(行消息("无类型行"));  // inherits 开仓
  a.送(状态消息("3", "10"));
  现场 之前;
  {
    auto s = a.日志();
    s->滚到(5, 31);
    之前 = s->活;
  }
  a.送(上下文消息("B"));
  {
    auto s = a.日志();
    EXPECT_EQ(s->当前任务id, "B");
    EXPECT_EQ(s->活.环数, 0);
    EXPECT_EQ(s->活.上次类型, 0);
    EXPECT_TRUE(s->活.状态尾巴.empty());
    EXPECT_EQ(s->存档.size(), 1u);
  }
  a.送(行消息("B的行"));
  a.送(上下文消息("A", "Zelvane A"));
  auto s = a.日志();
  EXPECT_EQ(s->当前任务id, "A");
  EXPECT_EQ(s->活.环数, 之前.环数);
  EXPECT_EQ(s->活.环头, 之前.环头);
  EXPECT_EQ(s->活.环形, 之前.环形);  // the same lines, shared
  EXPECT_EQ(s->活.视.顶端行(), 5);
  EXPECT_FALSE(s->活.视.贴底());
  EXPECT_EQ(s->活.状态尾巴, "已开 3 / 10");
  EXPECT_EQ(s->活.上次类型, 1);
  EXPECT_EQ(s->活.类序s, 之前.类序s);
  EXPECT_EQ(s->活.类起点, 之前.类起点);
  EXPECT_EQ(s->活.下次序, 61);
  EXPECT_EQ(s->显示数(), 61);
  ASSERT_EQ(s->存档.count("B"), 1u);
  EXPECT_EQ(s->存档.count("A"), 0u);
  EXPECT_EQ(s->存档.at("B").环数, 1);
  EXPECT_EQ(s->待设标题,
            "Zelvane-Lunmarlog-异步高频对冲日志 — Rarez -Adazeviv Uvoduri & Revi Zuviza v2.7  ·  已开 3 / 10");
}

TEST(任务切换, 复原后序号接着走) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.送(行消息("a0"));
  a.送(行消息("a1"));
  a.送(上下文消息("B"));
  a.送(上下文消息("A"));
  a.送(行消息("a2"));
  EXPECT_EQ(a.日志()->取行(2)->序, 2);
}

TEST(任务切换, 复原后的类序与现场独立) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.送(行消息("[开仓] x"));
  a.送(上下文消息("B"));
  {
    auto s = a.日志();
    任务存档 档 = s->存现场();
    档.类序s[0].push_back(99);
    EXPECT_TRUE(s->活.类序s[0].empty());
  }
}

TEST(任务切换, 同一任务的上下文不动日志但更新标题和行情) {
  测试应用 a;
  a.送(上下文消息("A", "Orvessa 一"));
  a.送(行消息("x"));
  a.送(R"({"类型":"上下文","任务id":" A ","标题":" 新标题 ","品种":"ETHUSDT","平台":"MT5","账号":"acc",)"
       R"("缓存地址":"127.0.0.1:7000","缓存密码":"pw","方向":"A多B空","有开仓价差":true,"开仓价差":1.5})");
  {
    auto s = a.日志();
    EXPECT_EQ(s->活.环数, 1);
    EXPECT_EQ(s->任务标题, "新标题");
    EXPECT_TRUE(s->存档.empty());
    EXPECT_EQ(s->待设标题.rfind("新标题-Lunmarlog-", 0), 0u);
  }
  const 行情目标 t = a.应用.行情.取行情目标();
  EXPECT_EQ(t.品种, "ETHUSDT");
  EXPECT_EQ(t.平台, "MT5");
  EXPECT_EQ(t.账号, "acc");
  EXPECT_EQ(t.地址, "127.0.0.1:7000");
  const 任务开仓 k = a.应用.行情.取任务开仓();
  EXPECT_EQ(k.方向, "A多B空");
  EXPECT_TRUE(k.有开仓价差);
  EXPECT_EQ(k.开仓价差, 1.5);
}

TEST(任务切换, 十个任务依次后保留现场和最近存入的八个) {
  测试应用 a;
  for (int i = 0; i < 10; ++i) {
    a.送(上下文消息("T" + std::to_string(i)));
    a.送(行消息("line of T" + std::to_string(i)));
  }
  {
    auto s = a.日志();
    EXPECT_EQ(s->当前任务id, "T9");
    ASSERT_EQ(s->存档.size(), 8u);
    EXPECT_EQ(s->存档.count("T0"), 0u);  // saved longest ago
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(s->存档.count("T" + std::to_string(i)), 1u) << i;
  }
  a.送(上下文消息("T0"));  // evicted: starts empty
  EXPECT_EQ(a.日志()->活.环数, 0);
  EXPECT_EQ(a.日志()->存档.count("T1"), 0u);  // T9 saved, T1 now the oldest
  a.送(上下文消息("T5"));
  EXPECT_EQ(各行文(*a.日志()), std::vector<std::string>{"line of T5"});
}

TEST(任务切换, 再访问的任务算最近存入) {
  测试应用 a;
  for (int i = 0; i < 8; ++i) a.送(上下文消息("T" + std::to_string(i)));  // T0..T6 archived, T7 live
  a.送(上下文消息("T0"));                                                 // T7 saved (8 archives), T0 back
  a.送(上下文消息("X"));                                                  // T0 saved again: the newest
  a.送(上下文消息("Y"));  // X saved as a ninth: T1, now the oldest, goes
  auto s = a.日志();
  EXPECT_EQ(s->存档.size(), 8u);
  EXPECT_EQ(s->存档.count("T0"), 1u);
  EXPECT_EQ(s->存档.count("T1"), 0u);
  EXPECT_EQ(s->存档.count("X"), 1u);
}

TEST(任务切换, 存满八个时切到B可能挤掉B自己) {
  测试应用 a;
  a.送(上下文消息("B"));
  a.送(行消息("b"));
  for (int i = 0; i < 7; ++i) a.送(上下文消息("T" + std::to_string(i)));  // B, T0..T5 archived
  a.送(上下文消息("A"));                                                  // T6 archived: 8
  a.送(上下文消息("B"));                                                  // A saved as a ninth: B, the oldest, goes
  auto s = a.日志();
  EXPECT_EQ(s->当前任务id, "B");
  EXPECT_EQ(s->活.环数, 0);
  EXPECT_EQ(s->存档.size(), 8u);
  EXPECT_EQ(s->存档.count("A"), 1u);
}

TEST(任务切换, 空任务id时旧任务存档且日志重新开始) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.送(行消息("a"));
  a.送(上下文消息("  "));
  auto s = a.日志();
  EXPECT_EQ(s->当前任务id, "");
  EXPECT_EQ(s->活.环数, 0);
  EXPECT_EQ(s->存档.count("A"), 1u);
  EXPECT_EQ(s->存档.count(""), 0u);
}

TEST(任务切换, 第一个任务从空开始不存档) {
  测试应用 a;
  a.送(行消息("before any task"));
  a.送(上下文消息("A"));
  auto s = a.日志();
  EXPECT_EQ(s->活.环数, 0);
  EXPECT_TRUE(s->存档.empty());
}

TEST(任务切换, 复原的任务按当前筛选显示) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.送(行消息("价差不符合"));
  a.送(行消息("普通"));
  a.送(行消息("样本不足"));
  a.送(上下文消息("B"));
  a.日志()->类别筛选 = 类_过滤;
  a.送(上下文消息("A"));
  EXPECT_EQ(各行文(*a.日志()), (std::vector<std::string>{"价差不符合", "样本不足"}));
}

TEST(任务切换, 复原时顶端行落回范围) {
  测试应用 a;
  a.送(上下文消息("A"));
  for (int i = 0; i < 40; ++i) a.送(行消息("x"));
  a.日志()->滚到(5, 31);
  a.送(上下文消息("B"));
  a.应用.区.高 = 400;           // 16 rows: the bottom is now 24
  a.日志()->类别筛选 = 类_ERR;  // nothing shows: the bottom is 0
  a.送(上下文消息("A"));
  EXPECT_EQ(a.日志()->活.视.顶端行(), 0);
  EXPECT_TRUE(a.日志()->活.视.贴底());  // brought back at the bottom: it follows
}

TEST(清空, 清空保留任务和标题的状态文本) {
  测试应用 a;
  a.送(上下文消息("A", "Zelvane"));
  a.送(状态消息("2", "9"));
  a.送(行消息("x"));
  const std::string 标题 = a.日志()->待设标题;
  a.送(R"({"类型":"清空"})");
  auto s = a.日志();
  EXPECT_EQ(s->活.环数, 0);
  EXPECT_TRUE(s->活.状态尾巴.empty());
  EXPECT_EQ(s->当前任务id, "A");
  EXPECT_EQ(s->任务标题, "Zelvane");
  EXPECT_EQ(s->待设标题, 标题);  // the title keeps the old status text
  EXPECT_NE(标题.find("已开 2 / 9"), std::string::npos);
}

TEST(清空, 不动其他任务的存档和筛选上限) {
  测试应用 a;
  a.送(上下文消息("A"));
  a.送(行消息("a"));
  a.送(上下文消息("B"));
  a.日志()->类别筛选 = 类_开仓;
  a.应用.日志.设每类上限(100, 720);
  a.送(R"({"类型":"清空"})");
  auto s = a.日志();
  EXPECT_EQ(s->存档.count("A"), 1u);
  EXPECT_EQ(s->类别筛选, 类_开仓);
  EXPECT_EQ(s->每类上限, 100);
}

}  // namespace
}  // namespace judgelog
