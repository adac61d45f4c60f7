#include "quote/cache_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "quote_test_util.h"
#include "support/resp_script_server.h"

namespace judgelog {
namespace {

using namespace test;
using 钟 = std::chrono::steady_clock;

struct 地址案例 {
  const char* 名称;
  const char* 地址;
  bool 成;
  const char* 主机;
  const char* 端口;
};

class 拆地址表 : public ::testing::TestWithParam<地址案例> {};

TEST_P(拆地址表, 主机与端口) {
  const auto& 例 = GetParam();
  std::string h, p;
  ASSERT_EQ(拆主机端口(例.地址, h, p), 例.成);
  if (例.成) {
    EXPECT_EQ(h, 例.主机);
    EXPECT_EQ(p, 例.端口);
  }
}

INSTANTIATE_TEST_SUITE_P(案例, 拆地址表,
                         ::testing::Values(地址案例{"ipv4", "127.0.0.1:6381", true, "127.0.0.1", "6381"},
                                           地址案例{"name", "localhost:80", true, "localhost", "80"},
                                           地址案例{"bracketed_ipv6", "[::1]:6379", true, "::1", "6379"},
                                           地址案例{"no_port", "127.0.0.1", false, "", ""},
                                           地址案例{"empty_port", "127.0.0.1:", false, "", ""},
                                           地址案例{"empty_host", ":6379", false, "", ""},
                                           地址案例{"port_zero", "h:0", false, "", ""},
                                           地址案例{"port_too_big", "h:65536", false, "", ""},
                                           地址案例{"port_not_digits", "h:63a", false, "", ""}),
                         [](const auto& 例) { return std::string(例.param.名称); });

// A client pointed at a scripted server.
struct 脚本客户 {
  explicit 脚本客户(应答函数 f, std::string 密码 = {}) : 服务器(std::move(f)) {
    客户端.地址 = 服务器.地址();
    客户端.密码 = std::move(密码);
  }
  脚本服务器 服务器;
  极简缓存 客户端;
};

应答 回声(const std::vector<std::string>& c) {
  if (c[0] == "PING") return 应答::回(简("PONG"));
  if (c[0] == "AUTH") return 应答::回(简("OK"));
  return 应答::回(批(c.size() > 1 ? c[1] : ""));
}

TEST(极简缓存, 未连接时命令不做任何读写) {
  脚本客户 t(回声);
  const 回复结果 r = t.客户端.命令({"PING"});
  EXPECT_TRUE(r.有错());
  EXPECT_EQ(r.错误, "缓存未连接");
  EXPECT_EQ(r.值.类, 回复值::种类::无);
  EXPECT_EQ(t.服务器.连接次数(), 0);
}

TEST(极简缓存, 无密码不发AUTH且已连接时确保连接什么也不发) {
  脚本客户 t(回声);
  ASSERT_TRUE(t.客户端.确保连接());
  ASSERT_TRUE(t.客户端.确保连接());
  const 回复结果 r = t.客户端.命令({"ECHO", "hi"});
  EXPECT_EQ(描述(r.值), "\"hi\"");
  const auto 记录 = t.服务器.命令记录();
  ASSERT_EQ(记录.size(), 1u);
  EXPECT_EQ(记录[0], (std::vector<std::string>{"ECHO", "hi"}));
  EXPECT_EQ(t.服务器.连接次数(), 1);
}

TEST(极简缓存, 有密码时连接后发一次AUTH) {
  脚本客户 t(回声, "abcdefg");
  ASSERT_TRUE(t.客户端.确保连接());
  ASSERT_TRUE(t.客户端.确保连接());
  const auto 记录 = t.服务器.命令记录();
  ASSERT_EQ(记录.size(), 1u);
  EXPECT_EQ(记录[0], (std::vector<std::string>{"AUTH", "abcdefg"}));
}

struct AUTH案例 {
  const char* 名称;
  const char* 错误;
  bool 连上;
  连接失败 失败 = 连接失败::无;
};

class AUTH错误表 : public ::testing::TestWithParam<AUTH案例> {};

TEST_P(AUTH错误表, 只容忍两种无密码错误) {
  const auto& 例 = GetParam();
  脚本客户 t([&](const std::vector<std::string>& c) { return c[0] == "AUTH" ? 应答::回(错(例.错误)) : 回声(c); },
             "abcdefg");
  EXPECT_EQ(t.客户端.确保连接(), 例.连上);
  EXPECT_EQ(t.客户端.已连接(), 例.连上);
  EXPECT_EQ(t.客户端.上次失败(), 例.失败) << "any refusal the server answers is a refused password";
  if (例.连上) {
    EXPECT_EQ(描述(t.客户端.命令({"PING"}).值), "\"PONG\"");
  } else {
    EXPECT_EQ(t.客户端.命令({"PING"}).错误, "缓存未连接");
  }
}

INSTANTIATE_TEST_SUITE_P(
    案例, AUTH错误表,
    ::testing::Values(AUTH案例{"old_server_no_password", "ERR Client sent AUTH, but no password is set", true},
                      AUTH案例{"new_server_without_any_password",
                               "ERR AUTH <password> called without any password configured for the default user. "
                               "Are you sure your configuration is correct?",
                               true},
                      AUTH案例{"letter_case_ignored", "ERR NO PASSWORD here", true},
                      AUTH案例{"wrong_password", "WRONGPASS invalid username-password pair or user is disabled.", false,
                               连接失败::拒绝密码},
                      AUTH案例{"old_server_invalid_password", "ERR invalid password", false, 连接失败::拒绝密码},
                      AUTH案例{"other_error", "ERR something else", false, 连接失败::拒绝密码}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(极简缓存, AUTH无回答时超时断开) {
  脚本客户 t([](const std::vector<std::string>&) { return 应答::沉默(); }, "abcdefg");
  EXPECT_FALSE(t.客户端.确保连接());
  EXPECT_FALSE(t.客户端.已连接());
  EXPECT_EQ(t.客户端.上次失败(), 连接失败::不可达) << "no answer says nothing of the password";
}

TEST(极简缓存, AUTH时断开算不可达且下次成功清除失败) {
  std::atomic<bool> 断{true};
  脚本客户 t([&](const std::vector<std::string>& c) { return 断.load() ? 应答::断() : 回声(c); }, "abcdefg");
  EXPECT_FALSE(t.客户端.确保连接());
  EXPECT_EQ(t.客户端.上次失败(), 连接失败::不可达);
  断 = false;
  EXPECT_TRUE(t.客户端.确保连接());
  EXPECT_EQ(t.客户端.上次失败(), 连接失败::无);
}

struct 带内错误案例 {
  const char* 名称;
  std::string 回复;
  std::string 错误;
};

class 带内错误表 : public ::testing::TestWithParam<带内错误案例> {};

TEST_P(带内错误表, 连接保留且下一条命令读到自己的回复) {
  const auto& 例 = GetParam();
  脚本客户 t([&](const std::vector<std::string>& c) { return c[0] == "BAD" ? 应答::回(例.回复) : 回声(c); });
  ASSERT_TRUE(t.客户端.确保连接());
  const 回复结果 r = t.客户端.命令({"BAD"});
  EXPECT_TRUE(r.有错());
  EXPECT_EQ(r.错误, 例.错误);
  EXPECT_TRUE(t.客户端.已连接());
  EXPECT_EQ(描述(t.客户端.命令({"ECHO", "after"}).值), "\"after\"");
}

INSTANTIATE_TEST_SUITE_P(案例, 带内错误表,
                         ::testing::Values(带内错误案例{"server_error", 错("ERR wrong"), "ERR wrong"},
                                           带内错误案例{"empty_line", "\r\n", "缓存回复为空"},
                                           带内错误案例{"unknown_line", "hello\r\n", "缓存回复不认识：hello"},
                                           带内错误案例{"error_inside_list", "*3\r\n$1\r\na\r\n-ERR inner\r\n:5\r\n",
                                                        "ERR inner"},
                                           带内错误案例{"error_inside_nested_list",
                                                        "*2\r\n*2\r\n-ERR deep\r\n+x\r\n*1\r\n:1\r\n", "ERR deep"}),
                         [](const auto& 例) { return std::string(例.param.名称); });

struct 断开案例 {
  const char* 名称;
  应答 回复;
};

std::string 嵌套(int 层) {
  std::string s;
  for (int i = 0; i < 层; ++i) s += "*1\r\n";
  return s + ":1\r\n";
}

class 断开表 : public ::testing::TestWithParam<断开案例> {};

TEST_P(断开表, 传输失败与超限都关闭连接) {
  const auto& 例 = GetParam();
  脚本客户 t([&](const std::vector<std::string>& c) { return c[0] == "BAD" ? 例.回复 : 回声(c); });
  ASSERT_TRUE(t.客户端.确保连接());
  const 回复结果 r = t.客户端.命令({"BAD"});
  EXPECT_TRUE(r.有错());
  EXPECT_FALSE(r.错误.empty());
  EXPECT_FALSE(t.客户端.已连接());
  EXPECT_EQ(t.客户端.命令({"PING"}).错误, "缓存未连接");
  // The next 确保连接 makes a new connection that works.
  ASSERT_TRUE(t.客户端.确保连接());
  EXPECT_EQ(描述(t.客户端.命令({"PING"}).值), "\"PONG\"");
}

INSTANTIATE_TEST_SUITE_P(案例, 断开表,
                         ::testing::Values(断开案例{"server_closes", 应答::断()},
                                           断开案例{"bulk_beyond_bound", 应答::回("$99999999\r\nabc")},
                                           断开案例{"list_beyond_bound", 应答::回("*99999999\r\n:1\r\n")},
                                           断开案例{"nesting_beyond_bound", 应答::回(嵌套(10))}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST(极简缓存, 超限错误文本以固定前缀开头) {
  脚本客户 t([](const std::vector<std::string>&) { return 应答::回("$99999999\r\n"); });
  ASSERT_TRUE(t.客户端.确保连接());
  EXPECT_EQ(t.客户端.命令({"GET", "k"}).错误, std::string(回复超限前缀) + "$99999999");
}

TEST(极简缓存, 不回答的服务器一点五秒后出错再命令即未连接且无读写) {
  脚本客户 t([](const std::vector<std::string>&) { return 应答::沉默(); });
  ASSERT_TRUE(t.客户端.确保连接());
  const auto 起 = 钟::now();
  const 回复结果 r = t.客户端.命令({"GET", "k"});
  const auto 用时 = 钟::now() - 起;
  EXPECT_TRUE(r.有错());
  EXPECT_FALSE(t.客户端.已连接());
  EXPECT_GE(用时, std::chrono::milliseconds(1450));
  EXPECT_LT(用时, std::chrono::milliseconds(5000));
  const size_t 已收 = t.服务器.命令记录().size();
  const auto 起2 = 钟::now();
  EXPECT_EQ(t.客户端.命令({"GET", "k"}).错误, "缓存未连接");
  EXPECT_LT(钟::now() - 起2, std::chrono::milliseconds(100));
  EXPECT_EQ(t.服务器.命令记录().size(), 已收);
  EXPECT_EQ(t.服务器.连接次数(), 1);
}

TEST(极简缓存, 大回复跨越读缓冲) {
  const std::string 值(300000, 'z');
  脚本客户 t([&](const std::vector<std::string>&) { return 应答::回(批(值)); });
  ASSERT_TRUE(t.客户端.确保连接());
  EXPECT_EQ(t.客户端.命令({"GET", "big"}).值.文本, 值);
}

TEST(极简缓存, 关闭后地址与密码不变) {
  脚本客户 t(回声, "abcdefg");
  ASSERT_TRUE(t.客户端.确保连接());
  const std::string 址 = t.客户端.地址;
  t.客户端.关闭();
  t.客户端.关闭();
  EXPECT_FALSE(t.客户端.已连接());
  EXPECT_EQ(t.客户端.地址, 址);
  EXPECT_EQ(t.客户端.密码, "abcdefg");
}

TEST(极简缓存连接, 端口无人监听时确保连接为假) {
  uint16_t 端口;
  {
    测试套接字 占 = 测试套接字::监听(0, 1);
    端口 = 占.本地端口();
  }
  极简缓存 c;
  c.地址 = "127.0.0.1:" + std::to_string(端口);
  EXPECT_FALSE(c.确保连接());
  EXPECT_FALSE(c.已连接());
  EXPECT_EQ(c.上次失败(), 连接失败::不可达);
}

TEST(极简缓存连接, 地址无效时确保连接为假) {
  极简缓存 c;
  c.地址 = "no-port-here";
  EXPECT_FALSE(c.确保连接());
}

TEST(极简缓存连接, 主机名经解析连接) {
  脚本客户 t(回声);
  t.客户端.地址 = "localhost:" + t.服务器.地址().substr(t.服务器.地址().rfind(':') + 1);
  ASSERT_TRUE(t.客户端.确保连接());
  EXPECT_EQ(描述(t.客户端.命令({"PING"}).值), "\"PONG\"");
}

// A listener whose accept queue is full drops further connection attempts,
// so connecting hangs until the client's own limit ends it.
TEST(极简缓存连接, 连接在六百毫秒后放弃) {
  测试套接字 监听 = 测试套接字::监听(0, 0);
  const uint16_t 端口 = 监听.本地端口();
  std::vector<测试套接字> 占位;
  for (int i = 0; i < 4; ++i) 占位.push_back(测试套接字::连到(端口));
  极简缓存 c;
  c.地址 = "127.0.0.1:" + std::to_string(端口);
  const auto 起 = 钟::now();
  const bool 连上 = c.确保连接();
  const auto 用时 = 钟::now() - 起;
  if (连上) GTEST_SKIP() << "this platform accepted beyond the backlog; the limit cannot be shown here";
  EXPECT_GE(用时, std::chrono::milliseconds(550));
  EXPECT_LT(用时, std::chrono::milliseconds(3000));
}

}  // namespace
}  // namespace judgelog
