// Against a real cache server: started by the fixture natively, named by the
// environment under Wine (see support/redis_server.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "quote/leg_quotes.h"
#include "quote/quote_poller.h"
#include "support/fakes.h"
#include "support/redis_server.h"

namespace judgelog {
namespace {

using namespace test;
using namespace std::chrono_literals;

constexpr const char* 服务密码 = "qkzmrtw";

std::string 记录(const char* 品种, double 买, double 卖, const char* 时) {
  return "{\"品种\":\"" + std::string(品种) + "\",\"买价\":" + std::to_string(买) + ",\"卖价\":" + std::to_string(卖) +
         ",\"买量\":3,\"卖量\":\"4\",\"更新时间\":\"" + 时 + "\"}";
}

class 真缓存夹具 : public 真缓存测试 {
 protected:
  void 放(const std::string& k, const std::string& 值) { ASSERT_FALSE(服务器->执行({"SET", k, 值}).有错()); }
  void 指向(const std::string& 品种, const std::string& 码) { 共享.设行情目标(品种, "", "", 服务器->地址(), 码); }
  行情快照 刷新() {
    刷新一次行情(共享, 客户端, 键);
    return 共享.取快照();
  }

  计数信使 信使;
  重绘请求器 重绘{信使};
  行情共享 共享{重绘};
  极简缓存 客户端;
  键缓存 键;
};

class 有密码的真缓存 : public 真缓存夹具 {
 protected:
  void SetUp() override { 取服务器(服务密码); }
};

class 无密码的真缓存 : public 真缓存夹具 {
 protected:
  void SetUp() override { 取服务器(""); }
};

TEST_F(有密码的真缓存, 密码正确时AUTH通过) {
  客户端.地址 = 服务器->地址();
  客户端.密码 = 服务器->密码();
  ASSERT_TRUE(客户端.确保连接());
  const 回复结果 r = 客户端.命令({"PING"});
  EXPECT_FALSE(r.有错()) << r.错误;
  EXPECT_EQ(r.值.文本, "PONG");
}

TEST_F(有密码的真缓存, 密码错误时AUTH被拒并断开且说拒绝密码) {
  客户端.地址 = 服务器->地址();
  客户端.密码 = "wrongpw";
  EXPECT_FALSE(客户端.确保连接());
  EXPECT_FALSE(客户端.已连接());
  EXPECT_EQ(客户端.上次失败(), 连接失败::拒绝密码);
  指向("BTCUSDT", "wrongpw");
  EXPECT_EQ(刷新().说明, "行情：缓存拒绝密码");
}

TEST_F(有密码的真缓存, 不带密码时扫描失败) {
  客户端.地址 = 服务器->地址();
  ASSERT_TRUE(客户端.确保连接());
  const 扫描结果 r = 扫行情键(客户端);
  EXPECT_TRUE(r.出错);
  EXPECT_NE(r.错误.find("NOAUTH"), std::string::npos) << r.错误;
  EXPECT_TRUE(客户端.已连接()) << "a server error leaves the connection open";
}

TEST_F(无密码的真缓存, 服务器无密码时AUTH错误被容忍) {
  客户端.地址 = 服务器->地址();
  客户端.密码 = "anything";
  ASSERT_TRUE(客户端.确保连接());
  EXPECT_EQ(客户端.命令({"PING"}).值.文本, "PONG");
}

TEST_F(无密码的真缓存, 各种回复类型) {
  客户端.地址 = 服务器->地址();
  ASSERT_TRUE(客户端.确保连接());
  EXPECT_EQ(客户端.命令({"SET", "k", std::string(100000, 'x')}).值.文本, "OK");
  EXPECT_EQ(客户端.命令({"GET", "k"}).值.文本.size(), 100000u);
  EXPECT_EQ(客户端.命令({"GET", "missing"}).值.类, 回复值::种类::无);
  EXPECT_EQ(客户端.命令({"INCR", "n"}).值.整数, 1);
  EXPECT_EQ(客户端.命令({"TYPE", "k"}).值.文本, "string");
  const 回复结果 e = 客户端.命令({"NOSUCHCOMMAND"});
  EXPECT_TRUE(e.有错());
  EXPECT_TRUE(客户端.已连接());
  EXPECT_EQ(客户端.命令({"ECHO", "still in step"}).值.文本, "still in step");
}

TEST_F(有密码的真缓存, 两个模式下的键各读一次且每腿取最新) {
  放("Stravik:行情:币安:BTCUSDT", 记录("BTCUSDT", 100, 101, "2024-03-05 10:00:00"));
  放("Stravik:acct1:行情:币安:BTCUSDT", 记录("BTCUSDT", 110, 111, "2024-03-05 10:00:02"));
  放("Stravik:行情:MT5:BTCUSDT", 记录("BTCUSDT", 103, 104, "2024-03-05 10:00:01"));
  放("Stravik:acct2:行情:MT5:BTCUSDT", 记录("BTCUSDT", 90, 91, "2024-03-05 09:00:00"));
  放("Other:行情:MT5:BTCUSDT", 记录("BTCUSDT", 1, 2, "2099-01-01 00:00:00"));
  ASSERT_FALSE(服务器->执行({"HSET", "Stravik:行情:MT5:BTCUSDT:h", "买价", "1"}).有错());

  客户端.地址 = 服务器->地址();
  客户端.密码 = 服务器->密码();
  ASSERT_TRUE(客户端.确保连接());
  扫描结果 r = 扫行情键(客户端);
  ASSERT_FALSE(r.出错) << r.错误;
  std::sort(r.键.begin(), r.键.end());
  EXPECT_EQ(r.键, (std::vector<std::string>{"Stravik:acct1:行情:币安:BTCUSDT", "Stravik:acct2:行情:MT5:BTCUSDT",
                                            "Stravik:行情:MT5:BTCUSDT", "Stravik:行情:MT5:BTCUSDT:h",
                                            "Stravik:行情:币安:BTCUSDT"}));

  指向("BTCUSDT", 服务器->密码());
  const 行情快照 s = 刷新();
  ASSERT_TRUE(s.有价) << s.说明;
  EXPECT_EQ(s.币安.买价, 110);
  EXPECT_EQ(s.币安.卖量, 4);
  EXPECT_EQ(s.MT5.买价, 103);
  EXPECT_TRUE(s.有价差);
  EXPECT_DOUBLE_EQ(s.A多B空价差, 103 - 111);
  EXPECT_DOUBLE_EQ(s.B多A空价差, 110 - 104);
}

TEST_F(有密码的真缓存, 服务器停掉显示未连接重启后自行恢复) {
  if (!服务器->可停启()) GTEST_SKIP() << "the server was not started by this test";
  放("Stravik:行情:MT5:BTCUSDT", 记录("BTCUSDT", 103, 104, "2024-03-05 10:00:01"));
  指向("BTCUSDT", 服务器->密码());
  ASSERT_TRUE(刷新().有价);

  ASSERT_TRUE(服务器->停止());
  // The first cycle after the stop fails on the dead connection; the next
  // one cannot reconnect.
  刷新();
  const 行情快照 断 = 刷新();
  EXPECT_FALSE(断.有价);
  EXPECT_EQ(断.说明, "行情：缓存未连接 " + 服务器->地址());

  ASSERT_TRUE(服务器->再启动());
  放("Stravik:行情:MT5:BTCUSDT", 记录("BTCUSDT", 203, 204, "2024-03-05 10:00:05"));
  const 行情快照 回 = 刷新();
  ASSERT_TRUE(回.有价) << 回.说明;
  EXPECT_EQ(回.MT5.买价, 203);
}

}  // namespace
}  // namespace judgelog
