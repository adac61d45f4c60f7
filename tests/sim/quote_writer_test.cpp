// Writing the engine's quote records: what the user is told when the cache
// will not take them, JSON documents where a server offers them, and the
// viewer's own quote reading finding both legs in a real cache server.
#include "sim/quote_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "quote/leg_quotes.h"
#include "quote/quote_poller.h"
#include "support/redis_server.h"
#include "support/resp_script_server.h"

namespace judgelog::sim {
namespace {

using namespace test;
using 状况 = 报价写入器::状况;

std::vector<报价记录> 两条记录() {
  return {{"Stravik:行情:币安:BTCUSDT", "Stravik:a1:行情:币安:BTCUSDT", R"({"品种":"BTCUSDT","买价":1,"卖价":2})"},
          {"Stravik:行情:MT5:BTCUSDT", "Stravik:a1:行情:MT5:BTCUSDT", R"({"品种":"BTCUSDT","买价":3,"卖价":4})"}};
}

struct 认证例 {
  const char* 名;
  const char* 服务器文;
  状况 期望;
};

TEST(报价写入, 认证错误的说法) {
  const std::vector<认证例> 例表 = {
      {"server without a password (7.x)",
       "ERR AUTH <password> called without any password configured for the default user. Are you sure your "
       "configuration is correct?",
       状况::好},
      {"server without a password (older)", "ERR Client sent AUTH, but no password is set", 状况::好},
      {"wrong password (6.x and later)", "WRONGPASS invalid username-password pair or user is disabled.",
       状况::密码被拒},
      {"wrong password (older)", "ERR invalid password", 状况::密码被拒},
      {"anything else", "ERR unknown command 'AUTH'", 状况::出错},
  };
  for (const auto& 例 : 例表) {
    SCOPED_TRACE(例.名);
    std::string 说明;
    EXPECT_EQ(判认证错误(例.服务器文, 说明), 例.期望);
    if (例.期望 == 状况::出错) {
      EXPECT_NE(说明.find(例.服务器文), std::string::npos) << 说明;
    }
  }
}

TEST(报价写入, 服务器有文档时字符串和文档都写) {
  脚本服务器 服务([](const std::vector<std::string>&) { return 应答::回(简("OK")); });
  报价写入器 写(服务.地址(), "");
  std::string 错;
  ASSERT_EQ(写.写(两条记录(), 错), 状况::好) << 错;
  EXPECT_TRUE(写.写文档());
  const auto 记 = 服务.命令记录();
  ASSERT_EQ(记.size(), 4u);
  EXPECT_EQ(记[0], (std::vector<std::string>{"SET", 两条记录()[0].键, 两条记录()[0].值}));
  EXPECT_EQ(记[1], (std::vector<std::string>{"JSON.SET", 两条记录()[0].文档键, "$", 两条记录()[0].值}));
  EXPECT_EQ(服务.命令数("AUTH"), 0) << "no password, no AUTH";
}

TEST(报价写入, 服务器没有文档时只写字符串且不算错) {
  脚本服务器 服务([](const std::vector<std::string>& c) {
    if (c[0] == "JSON.SET") return 应答::回(错("ERR unknown command 'JSON.SET', with args beginning with: "));
    return 应答::回(简("OK"));
  });
  报价写入器 写(服务.地址(), "");
  std::string 错;
  EXPECT_EQ(写.写(两条记录(), 错), 状况::好) << 错;
  EXPECT_EQ(写.写(两条记录(), 错), 状况::好) << 错;
  EXPECT_FALSE(写.写文档());
  EXPECT_FALSE(写.文档未知());
  EXPECT_EQ(服务.命令数("JSON.SET"), 1) << "asked once, then strings only";
  EXPECT_EQ(服务.命令数("SET"), 4);
}

TEST(报价写入, 连不上时说出地址) {
  // A port that was free a moment ago.
  std::string 地址;
  {
    测试套接字 占 = 测试套接字::监听(0, 1);
    地址 = "127.0.0.1:" + std::to_string(占.本地端口());
  }
  报价写入器 写(地址, "pw");
  std::string 错;
  EXPECT_EQ(写.写(两条记录(), 错), 状况::连不上);
  EXPECT_NE(错.find(地址), std::string::npos) << 错;
}

using 真缓存写入 = 真缓存测试;

TEST_F(真缓存写入, 查看器的读法找到写入的两条腿) {
  取服务器("");
  if (!服务器) return;
  实时会话 会话({});
  会话.推进到(5000);
  报价写入器 写(服务器->地址(), "some-password");  // a server without one tolerates AUTH
  std::string 错;
  ASSERT_EQ(写.写(会话.报价(1718000000000), 错), 状况::好) << 错;
  EXPECT_FALSE(写.写文档()) << "the packaged server has no JSON module";

  极简缓存 读;
  读.地址 = 服务器->地址();
  ASSERT_TRUE(读.确保连接());
  const 扫描结果 扫 = 扫行情键(读);
  ASSERT_FALSE(扫.出错) << 扫.错误;
  for (size_t i = 0; i < 实时会话::任务表().size(); ++i) {
    const std::string& 品种 = 实时会话::任务表()[i].品.品种;
    SCOPED_TRACE(品种);
    const auto 候选 = 选候选键(扫.键, 品种);
    行情快照 s = 查双腿行情(读, 候选, 品种);
    算两向价差(s);
    ASSERT_TRUE(s.有价差) << "both legs must be found";
    const 双腿价 p = 会话.价(i);
    EXPECT_EQ(s.币安.买价, p.币安买);
    EXPECT_EQ(s.币安.卖价, p.币安卖);
    EXPECT_EQ(s.币安.买量, p.币安买量);
    EXPECT_EQ(s.MT5.买价, p.MT5买);
    EXPECT_EQ(s.MT5.卖价, p.MT5卖);
    EXPECT_DOUBLE_EQ(s.A多B空价差, p.A多B空());
  }
}

TEST_F(真缓存写入, 密码错或缺时说清楚且不泄露密码) {
  取服务器("qkzmrtw");
  if (!服务器) return;
  struct 例 {
    const char* 名;
    std::string 密码;
    状况 期望;
    const char* 说法;
  };
  const std::vector<例> 例表 = {
      {"right password", 服务器->密码(), 状况::好, ""},
      {"wrong password", "wrong-secret", 状况::密码被拒, "refused the password"},
      {"no password", "", 状况::密码被拒, "wants a password"},
  };
  for (const auto& e : 例表) {
    SCOPED_TRACE(e.名);
    报价写入器 写(服务器->地址(), e.密码);
    std::string 错;
    EXPECT_EQ(写.写(两条记录(), 错), e.期望) << 错;
    EXPECT_NE(错.find(e.说法), std::string::npos) << 错;
    if (!e.密码.empty()) {
      EXPECT_EQ(错.find(e.密码), std::string::npos) << "the password must never be shown";
    }
  }
}

}  // namespace
}  // namespace judgelog::sim
