#include "quote/quote_poller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "common/build_settings.h"
#include "support/fakes.h"
#include "support/resp_script_server.h"

namespace judgelog {
namespace {

using namespace test;
using namespace std::chrono_literals;

constexpr const char* 密码 = "pwsecrt";

std::string 记录(const char* 品种, double 买, double 卖) {
  return "{\"品种\":\"" + std::string(品种) + "\",\"买价\":" + std::to_string(买) + ",\"卖价\":" + std::to_string(卖) +
         "}";
}

struct 轮询夹具 : ::testing::Test {
  轮询夹具() : 服务器([this](const std::vector<std::string>& c) { return 缓存.答(c); }) {}

  void 指向(const std::string& 品种, const std::string& 地址, const std::string& 码 = 密码) {
    共享.设行情目标(品种, "", "", 地址, 码);
    共享.等待唤醒(0ms);
  }
  行情快照 刷新() {
    刷新一次行情(共享, 客户端, 键);
    const 行情快照 s = 共享.取快照();
    EXPECT_EQ(s.说明.find(密码), std::string::npos) << "the password must never reach a status text";
    return s;
  }

  计数信使 信使;
  重绘请求器 重绘{信使};
  行情共享 共享{重绘};
  假缓存 缓存;
  脚本服务器 服务器;
  极简缓存 客户端;
  键缓存 键;
};

TEST_F(轮询夹具, 无品种时等待任务且不碰缓存) {
  指向("", 服务器.地址());
  const 行情快照 s = 刷新();
  EXPECT_EQ(s.说明, "行情：等待任务…");
  EXPECT_EQ(s.品种, "");
  EXPECT_FALSE(s.有价);
  EXPECT_EQ(服务器.连接次数(), 0);
}

TEST_F(轮询夹具, AUTH被拒时显示未连接与地址且每轮重试) {
  缓存.特例 = [](const std::vector<std::string>& c, 应答& a) {
    if (c[0] != "AUTH") return false;
    a = 应答::回(错("WRONGPASS invalid username-password pair"));
    return true;
  };
  指向("BTCUSDT", 服务器.地址());
  EXPECT_EQ(刷新().说明, "行情：缓存未连接 " + 服务器.地址());
  EXPECT_EQ(共享.取快照().品种, "BTCUSDT");
  刷新();
  EXPECT_EQ(服务器.连接次数(), 2);
  EXPECT_EQ(服务器.命令数("SCAN"), 0);
}

TEST_F(轮询夹具, 默认地址无服务器时显示默认地址) {
  {
    极简缓存 探;
    探.地址 = 默认缓存地址;
    if (探.确保连接()) GTEST_SKIP() << "something listens on the default cache address here";
  }
  指向("BTCUSDT", "");
  EXPECT_EQ(刷新().说明, "行情：缓存未连接 127.0.0.1:6381");
}

TEST_F(轮询夹具, 空缓存时没有报价且每轮都重扫) {
  指向("BTCUSDT", 服务器.地址());
  EXPECT_EQ(刷新().说明, "行情：缓存里没有 BTCUSDT 的报价");
  刷新();
  EXPECT_EQ(服务器.命令数("SCAN"), 4) << "two patterns per scan, a scan per cycle";
  EXPECT_EQ(服务器.命令数("AUTH"), 1) << "the connection is reused";
}

TEST_F(轮询夹具, 有键无可用报价时等待报价) {
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", 记录("ETHUSDT", 1, 2));
  缓存.放("Stravik:行情:OKX:BTCUSDT", "string", 记录("BTCUSDT", 1, 2));
  指向(" BTCUSDT ", 服务器.地址());
  const 行情快照 s = 刷新();
  EXPECT_EQ(s.说明, "行情：等待 BTCUSDT 报价…");
  EXPECT_EQ(s.品种, "BTCUSDT");
  EXPECT_FALSE(s.有价);
}

TEST_F(轮询夹具, 记住每条腿的记录何时变过) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string",
          R"({"品种":"BTCUSDT","买价":103,"卖价":104,"更新时间":"2026-01-02T03:04:05Z"})");
  指向("BTCUSDT", 服务器.地址());
  const 行情快照 一 = 刷新();
  ASSERT_TRUE(一.币安.有价 && 一.MT5.有价);
  EXPECT_FALSE(一.币安.有报价时刻);
  EXPECT_TRUE(一.MT5.有报价时刻);
  std::this_thread::sleep_for(5ms);
  const 行情快照 二 = 刷新();
  EXPECT_EQ(二.币安.变化时刻, 一.币安.变化时刻) << "same content: the change time stays";
  EXPECT_EQ(二.MT5.变化时刻, 一.MT5.变化时刻);
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101.5));
  std::this_thread::sleep_for(5ms);
  const 行情快照 三 = 刷新();
  EXPECT_GT(三.币安.变化时刻, 二.币安.变化时刻) << "new content: changed now";
  EXPECT_EQ(三.MT5.变化时刻, 二.MT5.变化时刻);
}

TEST_F(轮询夹具, 两腿有价时存入带价差的快照) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  缓存.放("Stravik:acct:行情:MT5:BTCUSDT", "ReJSON-RL", 记录("BTCUSDT", 103, 104));
  指向("BTCUSDT", 服务器.地址());
  const 行情快照 s = 刷新();
  EXPECT_TRUE(s.有价);
  EXPECT_TRUE(s.有价差);
  EXPECT_EQ(s.说明, "");
  EXPECT_DOUBLE_EQ(s.A多B空价差, 2);
  EXPECT_DOUBLE_EQ(s.B多A空价差, -4);
  EXPECT_EQ(信使.重绘数.load(), 1);
}

TEST_F(轮询夹具, 扫描失败时关闭连接且键缓存不变) {
  缓存.特例 = [](const std::vector<std::string>& c, 应答& a) {
    if (c[0] != "SCAN") return false;
    a = 应答::回(错("ERR scan refused"));
    return true;
  };
  指向("BTCUSDT", 服务器.地址());
  客户端.地址 = 服务器.地址();
  客户端.密码 = 密码;
  键.键 = {"Stravik:行情:MT5:OLD"};
  键.扫描时刻 = std::chrono::steady_clock::now() - 6s;
  const auto 旧时刻 = 键.扫描时刻;
  EXPECT_EQ(刷新().说明, "行情：缓存读取失败");
  EXPECT_FALSE(客户端.已连接());
  EXPECT_EQ(键.键, std::vector<std::string>{"Stravik:行情:MT5:OLD"});
  EXPECT_EQ(键.扫描时刻, 旧时刻);
}

TEST_F(轮询夹具, 不停的游标每模式扫八次) {
  缓存.特例 = [](const std::vector<std::string>& c, 应答& a) {
    if (c[0] != "SCAN") return false;
    a = 应答::回(列({批("17"), 批列({"Stravik:行情:MT5:BTCUSDT"})}));
    return true;
  };
  const 扫描结果 r = 扫行情键(客户端);
  EXPECT_TRUE(r.出错) << "not connected yet";
  客户端.地址 = 服务器.地址();
  ASSERT_TRUE(客户端.确保连接());
  const 扫描结果 r2 = 扫行情键(客户端);
  ASSERT_FALSE(r2.出错);
  EXPECT_EQ(r2.键, std::vector<std::string>{"Stravik:行情:MT5:BTCUSDT"});
  const auto 记录 = 服务器.命令记录();
  ASSERT_EQ(记录.size(), 16u);
  for (size_t i = 0; i < 记录.size(); ++i) {
    const auto& c = 记录[i];
    EXPECT_EQ(c,
              (std::vector<std::string>{"SCAN", i % 8 == 0 ? "0" : "17", "MATCH", 行情键模式[i / 8], "COUNT", "500"}));
  }
}

TEST_F(轮询夹具, 两个模式找到的键去重并保序) {
  缓存.特例 = [](const std::vector<std::string>& c, 应答& a) {
    if (c[0] != "SCAN") return false;
    if (c[3] == 行情键模式[0]) {
      a = 应答::回(c[1] == "0" ? 列({批("5"), 列({批("a"), 批("b"), 批("a"), 批(""), 整(3)})})
                               : 列({批("0"), 批列({"c"})}));
    } else {
      a = 应答::回(列({批("0"), 批列({"b", "d"})}));
    }
    return true;
  };
  客户端.地址 = 服务器.地址();
  ASSERT_TRUE(客户端.确保连接());
  const 扫描结果 r = 扫行情键(客户端);
  ASSERT_FALSE(r.出错);
  EXPECT_EQ(r.键, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(服务器.命令数("SCAN"), 3);
}

struct 扫描回复案例 {
  const char* 名称;
  std::string 回复;
  std::vector<std::string> 键;
  int 扫描数;
};

class 扫描回复表 : public 轮询夹具, public ::testing::WithParamInterface<扫描回复案例> {};

TEST_P(扫描回复表, 不合格式的回复结束该模式) {
  缓存.特例 = [this](const std::vector<std::string>& c, 应答& a) {
    if (c[0] != "SCAN") return false;
    a = 应答::回(GetParam().回复);
    return true;
  };
  客户端.地址 = 服务器.地址();
  ASSERT_TRUE(客户端.确保连接());
  const 扫描结果 r = 扫行情键(客户端);
  ASSERT_FALSE(r.出错);
  EXPECT_EQ(r.键, GetParam().键);
  EXPECT_EQ(服务器.命令数("SCAN"), GetParam().扫描数);
}

INSTANTIATE_TEST_SUITE_P(案例, 扫描回复表,
                         ::testing::Values(扫描回复案例{"not_a_list", 批("x"), {}, 2},
                                           扫描回复案例{"one_element", 列({批("0")}), {}, 2},
                                           扫描回复案例{"empty_cursor_ends", 列({批(""), 批列({"k"})}), {"k"}, 2},
                                           扫描回复案例{"cursor_not_text_stays_0", 列({整(5), 批列({"k"})}), {"k"}, 2},
                                           扫描回复案例{"keys_not_a_list", 列({批("0"), 批("k")}), {}, 2}),
                         [](const auto& 例) { return std::string(例.param.名称); });

TEST_F(轮询夹具, 键缓存五秒内复用过期后重扫见到新键) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  指向("BTCUSDT", 服务器.地址());
  EXPECT_TRUE(刷新().有价);
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", 记录("BTCUSDT", 103, 104));
  EXPECT_FALSE(刷新().MT5.有价) << "the key cache is younger than 5 s";
  EXPECT_EQ(服务器.命令数("SCAN"), 2);
  键.扫描时刻 -= 6s;
  EXPECT_TRUE(刷新().MT5.有价);
  EXPECT_EQ(服务器.命令数("SCAN"), 4);
}

TEST_F(轮询夹具, 只换品种不清键缓存) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  缓存.放("Stravik:行情:币安:ETHUSDT", "string", 记录("ETHUSDT", 10, 11));
  指向("BTCUSDT", 服务器.地址());
  EXPECT_EQ(刷新().币安.买价, 100);
  指向("ETHUSDT", 服务器.地址());
  EXPECT_EQ(刷新().币安.买价, 10);
  EXPECT_EQ(服务器.命令数("SCAN"), 2);
}

TEST_F(轮询夹具, 换地址或密码时关闭重连并清键缓存) {
  假缓存 另缓存;
  另缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 200, 201));
  脚本服务器 另服务器([&](const std::vector<std::string>& c) { return 另缓存.答(c); });
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  指向("BTCUSDT", 服务器.地址());
  EXPECT_EQ(刷新().币安.买价, 100);

  指向("BTCUSDT", 另服务器.地址());
  EXPECT_EQ(刷新().币安.买价, 200);
  EXPECT_EQ(另服务器.命令数("SCAN"), 2) << "the key cache was emptied";

  指向("BTCUSDT", 另服务器.地址(), "newpass");
  EXPECT_EQ(刷新().币安.买价, 200);
  EXPECT_EQ(另服务器.连接次数(), 2);
  const auto 记录 = 另服务器.命令记录();
  int auth新 = 0;
  for (const auto& c : 记录) auth新 += c == std::vector<std::string>{"AUTH", "newpass"};
  EXPECT_EQ(auth新, 1);
  EXPECT_EQ(另服务器.命令数("SCAN"), 4);
}

std::vector<std::string> 键表(const char* 前缀, int n, const char* 尾) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(std::string(前缀) + std::to_string(i) + ":" + 尾);
  return v;
}

struct 候选案例 {
  const char* 名称;
  std::vector<std::string> 键;
  const char* 品种;
  std::vector<std::string> 期望;
};

class 选候选键表 : public ::testing::TestWithParam<候选案例> {};
TEST_P(选候选键表, 先按末段前缀再兜底) { EXPECT_EQ(选候选键(GetParam().键, GetParam().品种), GetParam().期望); }

std::vector<std::string> 前n(std::vector<std::string> v, size_t n) {
  v.resize(std::min(n, v.size()));
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    案例, 选候选键表,
    ::testing::Values(
        候选案例{"nine_matching_give_eight", 键表("Stravik:行情:MT5:", 9, "BTCUSDT"), "BTCUSDT",
                 前n(键表("Stravik:行情:MT5:", 9, "BTCUSDT"), 8)},
        候选案例{"matching_among_others",
                 {"Stravik:行情:MT5:ETHUSDT", "Stravik:行情:MT5:btc usdt ", "Stravik:行情:币安:BTCUSDT.P"},
                 "BTC USDT",
                 {"Stravik:行情:MT5:btc usdt ", "Stravik:行情:币安:BTCUSDT.P"}},
        候选案例{"middle_part_not_read", {"Stravik:BTCUSDT:行情:MT5:ETH"}, "BTCUSDT", {"Stravik:BTCUSDT:行情:MT5:ETH"}},
        候选案例{"no_match_first_thirty", 键表("Stravik:行情:MT5:", 40, "XAU"), "BTCUSDT",
                 前n(键表("Stravik:行情:MT5:", 40, "XAU"), 30)},
        候选案例{"no_match_fewer_than_thirty", 键表("Stravik:行情:MT5:", 3, "XAU"), "BTCUSDT",
                 键表("Stravik:行情:MT5:", 3, "XAU")},
        候选案例{"key_without_colon", {"BTCUSDT", "ETH"}, "btc", {"BTCUSDT"}},
        候选案例{"empty_symbol_takes_every_key_up_to_eight", 键表("k", 10, "x"), "  ", 前n(键表("k", 10, "x"), 8)},
        候选案例{"no_keys", {}, "BTC", {}}),
    [](const auto& 例) { return std::string(例.param.名称); });

struct 等待案例 {
  const char* 名称;
  int32_t 间隔;
  std::chrono::microseconds 已用;
  std::chrono::milliseconds 等;
};

class 算等待表 : public ::testing::TestWithParam<等待案例> {};
TEST_P(算等待表, 间隔减已用) { EXPECT_EQ(算等待(GetParam().间隔, GetParam().已用), GetParam().等); }
INSTANTIATE_TEST_SUITE_P(
    案例, 算等待表,
    ::testing::Values(等待案例{"default_interval", 50, 0us, 50ms}, 等待案例{"part_used", 50, 12000us, 38ms},
                      等待案例{"fraction_rounds_up", 50, 12500us, 38ms}, 等待案例{"ten", 10, 0us, 10ms},
                      等待案例{"below_ten_gives_ten", 3, 0us, 10ms}, 等待案例{"negative_gives_ten", -100, 0us, 10ms},
                      等待案例{"overrun_gives_two", 50, 80000us, 2ms},
                      等待案例{"nearly_used_gives_two", 50, 49500us, 2ms}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST_F(轮询夹具, 暂停时不碰缓存且只在显示变了时请求重绘) {
  轮询控制 控制;
  控制.暂停.store(1);
  控制.间隔毫秒.store(10);
  指向("BTCUSDT", 服务器.地址());
  const 行情快照 前 = 共享.取快照();
  for (int i = 0; i < 3; ++i) {
    轮询一轮(共享, 控制, 重绘, 客户端, 键);
    重绘.清待绘();
  }
  EXPECT_EQ(信使.重绘数.load(), 1) << "the first round shows the state; nothing changes after it";
  EXPECT_EQ(服务器.连接次数(), 0);
  EXPECT_EQ(共享.取快照().说明, 前.说明);
}

// Two legs whose records do not change: the first round shows them, the
// rounds after it ask for nothing (the pending flag is cleared between rounds,
// as the repaint would, so every request made is counted).
TEST_F(轮询夹具, 两腿不变时后续轮次不请求重绘) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", 记录("BTCUSDT", 103, 104));
  轮询控制 控制;
  控制.间隔毫秒.store(10);
  指向("BTCUSDT", 服务器.地址());
  for (int i = 0; i < 5; ++i) {
    轮询一轮(共享, 控制, 重绘, 客户端, 键);
    重绘.清待绘();
  }
  ASSERT_TRUE(共享.取快照().有价);
  EXPECT_EQ(信使.重绘数.load(), 1);
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", 记录("BTCUSDT", 103, 104.5));
  轮询一轮(共享, 控制, 重绘, 客户端, 键);
  EXPECT_EQ(信使.重绘数.load(), 2) << "a changed price is shown";
}

// With an interval of a minute, only the wake-up token can end the wait;
// several wake-ups leave no second token behind.
TEST_F(轮询夹具, 唤醒结束等待且多次唤醒只多一轮) {
  轮询控制 控制;
  控制.间隔毫秒.store(60000);
  指向("", 服务器.地址());
  共享.唤醒行情();
  共享.唤醒行情();
  轮询一轮(共享, 控制, 重绘, 客户端, 键);
  EXPECT_FALSE(共享.等待唤醒(0ms));
}

TEST_F(轮询夹具, 轮询一轮刷新一次) {
  轮询控制 控制;
  控制.间隔毫秒.store(10);
  指向("BTCUSDT", 服务器.地址());
  轮询一轮(共享, 控制, 重绘, 客户端, 键);
  EXPECT_EQ(共享.取快照().说明, "行情：缓存里没有 BTCUSDT 的报价");
}

// Out of memory (or of threads) inside a round: the poller thread goes on,
// with a new connection next round.
class 抛出信使 : public 窗口信使 {
 public:
  bool 有窗口() const override { return true; }
  bool 投递重绘() override { throw std::bad_alloc(); }
  void 投递关闭() override {}
};

TEST_F(轮询夹具, 一轮里的异常不出轮询且下一轮重连) {
  轮询控制 控制;
  控制.间隔毫秒.store(10);
  指向("BTCUSDT", 服务器.地址());
  轮询一轮(共享, 控制, 重绘, 客户端, 键);
  ASSERT_TRUE(客户端.已连接());
  抛出信使 坏信使;
  重绘请求器 坏重绘{坏信使};
  控制.暂停.store(1);
  键缓存 忘了所见;  // nothing shown yet: the round asks for a repaint
  EXPECT_NO_THROW(轮询一轮(共享, 控制, 坏重绘, 客户端, 忘了所见));
  EXPECT_FALSE(客户端.已连接());
  控制.暂停.store(0);
  轮询一轮(共享, 控制, 重绘, 客户端, 键);
  EXPECT_EQ(服务器.连接次数(), 2);
  EXPECT_EQ(共享.取快照().说明, "行情：缓存里没有 BTCUSDT 的报价");
}

}  // namespace
}  // namespace judgelog
