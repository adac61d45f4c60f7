#include "quote/leg_quotes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "support/resp_script_server.h"

namespace judgelog {
namespace {

using namespace test;

struct 平台案例 {
  const char* 名称;
  const char* 键;
  const char* 平台;
};

class 平台归类表 : public ::testing::TestWithParam<平台案例> {};
TEST_P(平台归类表, 按键名) { EXPECT_EQ(行情平台归类(GetParam().键), GetParam().平台); }
INSTANTIATE_TEST_SUITE_P(案例, 平台归类表,
                         ::testing::Values(平台案例{"chinese_binance", "Stravik:行情:币安:BTCUSDT", "币安"},
                                           平台案例{"binance_any_case", "Stravik:行情:binance:BTCUSDT", "币安"},
                                           平台案例{"binance_with_spaces", "Stravik:行情:Bin ance:BTC", "币安"},
                                           平台案例{"mt5", "Stravik:acct:行情:mt5:XAUUSD", "MT5"},
                                           平台案例{"mt5_with_space", "Stravik:行情:MT 5:XAUUSD", "MT5"},
                                           平台案例{"both_is_binance", "Stravik:行情:MT5:币安:BTC", "币安"},
                                           平台案例{"neither", "Stravik:行情:OKX:BTCUSDT", ""},
                                           平台案例{"mt4_is_neither", "Stravik:行情:MT4:BTCUSDT", ""}),
                         [](const auto& 例) { return std::string(例.param.名称); });

struct 匹配案例 {
  const char* 名称;
  const char* 目标;
  const char* 记录;
  bool 匹配;
};

class 品种匹配表 : public ::testing::TestWithParam<匹配案例> {};
TEST_P(品种匹配表, 任一方向前缀) { EXPECT_EQ(行情品种匹配(GetParam().目标, GetParam().记录), GetParam().匹配); }
INSTANTIATE_TEST_SUITE_P(案例, 品种匹配表,
                         ::testing::Values(匹配案例{"spaced_lower_target_full_record", "btc usdt", "BTCUSDT", true},
                                           匹配案例{"record_is_prefix", "btc usdt", "BTC", true},
                                           匹配案例{"target_is_prefix", "BTC", "BTCUSDT", true},
                                           匹配案例{"equal", " XAUUSD ", "xauusd", true},
                                           匹配案例{"different", "ETHUSDT", "BTCUSDT", false},
                                           匹配案例{"empty_record", "BTC", "", false},
                                           匹配案例{"spaces_only_record", "BTC", "   ", false},
                                           匹配案例{"empty_target", "", "BTC", false}),
                         [](const auto& 例) { return std::string(例.param.名称); });

struct 值案例 {
  const char* 名称;
  const char* json;  // null: absent
  const char* 文本;
  double 数;
};

class 文本值与取数表 : public ::testing::TestWithParam<值案例> {};
TEST_P(文本值与取数表, 按JSON种类) {
  const auto& 例 = GetParam();
  rapidjson::Document d;
  if (例.json) d.Parse<rapidjson::kParseFullPrecisionFlag>(例.json, std::strlen(例.json));
  ASSERT_FALSE(d.HasParseError());
  const rapidjson::Value* v = 例.json ? &d : nullptr;
  EXPECT_EQ(文本值(v), 例.文本);
  EXPECT_EQ(取数(v), 例.数);
}
INSTANTIATE_TEST_SUITE_P(
    案例, 文本值与取数表,
    ::testing::Values(值案例{"text", "\"BTCUSDT\"", "BTCUSDT", 0},
                      值案例{"numeric_text_trimmed", "\" 65000.5 \"", " 65000.5 ", 65000.5},
                      值案例{"numeric_text_exponent", "\"1e3\"", "1e3", 1000},
                      值案例{"numeric_text_signed", "\"-2.5\"", "-2.5", -2.5},
                      值案例{"numeric_text_plus", "\"+2.5\"", "+2.5", 2.5},
                      值案例{"text_not_a_number", "\"abc\"", "abc", 0},
                      值案例{"text_with_tail", "\"12abc\"", "12abc", 0},
                      值案例{"text_inf_refused", "\"inf\"", "inf", 0}, 值案例{"text_nan_refused", "\"NaN\"", "NaN", 0},
                      值案例{"text_hex_refused", "\"0x10\"", "0x10", 0},
                      值案例{"thirteen_digit_number", "1709618828123", "1709618828123", 1709618828123.0},
                      值案例{"half", "0.5", "0.5", 0.5}, 值案例{"shortest_text", "0.1", "0.1", 0.1},
                      值案例{"tiny_without_exponent", "1e-7", "0.0000001", 1e-7}, 值案例{"negative", "-3", "-3", -3},
                      值案例{"null", "null", "", 0}, 值案例{"boolean", "true", "", 0}, 值案例{"array", "[1]", "", 0},
                      值案例{"object", "{\"a\":1}", "", 0}, 值案例{"absent", nullptr, "", 0}),
    [](const auto& 例) { return std::string(例.param.名称); });

腿行情 腿(double 买, double 卖) {
  腿行情 l;
  l.买价 = 买;
  l.卖价 = 卖;
  l.有价 = true;
  return l;
}

struct 价差案例 {
  const char* 名称;
  腿行情 币安;
  腿行情 MT5;
  bool 有价差;
  double A多B空;
  double B多A空;
};

class 两向价差表 : public ::testing::TestWithParam<价差案例> {};
TEST_P(两向价差表, 缺一边用同腿另一边) {
  const auto& 例 = GetParam();
  行情快照 s;
  s.币安 = 例.币安;
  s.MT5 = 例.MT5;
  算两向价差(s);
  EXPECT_EQ(s.有价差, 例.有价差);
  EXPECT_DOUBLE_EQ(s.A多B空价差, 例.A多B空);
  EXPECT_DOUBLE_EQ(s.B多A空价差, 例.B多A空);
}
INSTANTIATE_TEST_SUITE_P(案例, 两向价差表,
                         ::testing::Values(价差案例{"both_sides", 腿(100, 101), 腿(103, 104), true, 2, -4},
                                           价差案例{"binance_only_ask", 腿(0, 101), 腿(103, 104), true, 2, -3},
                                           价差案例{"mt5_only_bid", 腿(100, 101), 腿(103, 0), true, 2, -3},
                                           价差案例{"one_leg_missing", 腿(100, 101), 腿行情{}, false, 0, 0},
                                           价差案例{"no_legs", 腿行情{}, 腿行情{}, false, 0, 0}),
                         [](const auto& 例) { return std::string(例.param.名称); });

// Both legs read through a scripted cache.
struct 双腿夹具 : ::testing::Test {
  双腿夹具() : 服务器([this](const std::vector<std::string>& c) { return 缓存.答(c); }) {
    客户端.地址 = 服务器.地址();
    EXPECT_TRUE(客户端.确保连接());
  }
  行情快照 查(const std::vector<std::string>& 键, const char* 品种 = "BTCUSDT") { return 查双腿行情(客户端, 键, 品种); }
  static std::string 记录(const char* 品种, double 买, double 卖, const char* 时 = nullptr) {
    std::string s = "{\"品种\":\"" + std::string(品种) + "\",\"买价\":" + std::to_string(买) +
                    ",\"卖价\":" + std::to_string(卖) + ",\"买量\":\"1.5\",\"卖量\":2";
    if (时) s += ",\"更新时间\":\"" + std::string(时) + "\"";
    return s + "}";
  }
  假缓存 缓存;
  脚本服务器 服务器;
  极简缓存 客户端;
};

TEST_F(双腿夹具, 两腿都读到且量按数字或文本) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101, "2024-03-05 06:07:08"));
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", 记录("BTCUSDT", 103, 104, "2024-03-05 06:07:09"));
  const 行情快照 s = 查({"Stravik:行情:币安:BTCUSDT", "Stravik:行情:MT5:BTCUSDT"}, " BTCUSDT ");
  EXPECT_EQ(s.品种, "BTCUSDT");
  EXPECT_TRUE(s.有价);
  EXPECT_FALSE(s.有价差) << "spreads are left to 算两向价差";
  EXPECT_EQ(s.币安.名称, "币安");
  EXPECT_EQ(s.币安.买价, 100);
  EXPECT_EQ(s.币安.卖价, 101);
  EXPECT_EQ(s.币安.买量, 1.5);
  EXPECT_EQ(s.币安.卖量, 2);
  EXPECT_EQ(s.MT5.名称, "MT5");
  EXPECT_EQ(s.MT5.买价, 103);
  EXPECT_EQ(s.说明, "");
}

// The digits a record writes its prices with are kept for the bar, whether
// the price is a text or a number (whose shortest text drops trailing zeros).
TEST_F(双腿夹具, 记下记录价格的小数位数) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", R"({"品种":"BTCUSDT","买价":"1.234560","卖价":1.23457})");
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", R"({"品种":"BTCUSDT","买价":2.50,"卖价":"3"})");
  const 行情快照 s = 查({"Stravik:行情:币安:BTCUSDT", "Stravik:行情:MT5:BTCUSDT"});
  EXPECT_EQ(s.币安.买价位数, 6);
  EXPECT_EQ(s.币安.卖价位数, 5);
  EXPECT_EQ(s.MT5.买价位数, 1);
  EXPECT_EQ(s.MT5.卖价位数, 0);
}

TEST_F(双腿夹具, 类型决定读法) {
  缓存.放("Stravik:行情:币安:A", "ReJSON-RL", 记录("BTCUSDT", 1, 2));
  缓存.放("Stravik:行情:MT5:B", "rejson-rl", 记录("BTCUSDT", 3, 4));
  缓存.放("Stravik:行情:MT5:C", "hash", 记录("BTCUSDT", 5, 6));
  缓存.放("Stravik:行情:MT5:D", "String", 记录("BTCUSDT", 7, 8));
  const 行情快照 s = 查({"Stravik:行情:币安:A", "Stravik:行情:MT5:B", "Stravik:行情:MT5:C", "Stravik:行情:MT5:D",
                         "Stravik:行情:MT5:none"});
  EXPECT_EQ(s.币安.买价, 1);
  EXPECT_EQ(s.MT5.买价, 3);
  EXPECT_EQ(服务器.命令数("JSON.GET"), 2);
  EXPECT_EQ(服务器.命令数("GET"), 0);
  EXPECT_EQ(服务器.命令数("TYPE"), 5);
  for (const auto& c : 服务器.命令记录()) {
    if (c[0] == "JSON.GET") {
      EXPECT_EQ(c.size(), 2u) << "JSON.GET takes no path";
    }
  }
}

TEST_F(双腿夹具, 不属任一平台的键连TYPE都不发) {
  缓存.放("Stravik:行情:OKX:BTCUSDT", "string", 记录("BTCUSDT", 1, 2));
  const 行情快照 s = 查({"Stravik:行情:OKX:BTCUSDT"});
  EXPECT_FALSE(s.有价);
  EXPECT_TRUE(服务器.命令记录().empty());
}

struct 记录案例 {
  const char* 名称;
  std::string 值;
  bool 采用;
};

class 记录取舍表 : public 双腿夹具, public ::testing::WithParamInterface<记录案例> {};
TEST_P(记录取舍表, 跳过读不出的记录) {
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", GetParam().值);
  EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT"}).有价, GetParam().采用);
}
INSTANTIATE_TEST_SUITE_P(
    案例, 记录取舍表,
    ::testing::Values(记录案例{"good", R"({"品种":"BTCUSDT","买价":1,"卖价":2})", true},
                      记录案例{"bid_zero_no_ask", R"({"品种":"BTCUSDT","买价":0})", false},
                      记录案例{"only_ask", R"({"品种":"BTCUSDT","卖价":"2"})", true},
                      记录案例{"negative_prices", R"({"品种":"BTCUSDT","买价":-1,"卖价":-2})", false},
                      记录案例{"symbol_as_number_prefix", R"({"品种":12,"买价":1})", false},
                      记录案例{"other_symbol", R"({"品种":"ETHUSDT","买价":1,"卖价":2})", false},
                      记录案例{"empty_symbol", R"({"品种":"","买价":1,"卖价":2})", false},
                      记录案例{"no_symbol", R"({"买价":1,"卖价":2})", false},
                      记录案例{"not_an_object", R"([1,2])", false}, 记录案例{"not_json", "BTCUSDT 1 2", false},
                      记录案例{"trailing_garbage", R"({"品种":"BTCUSDT","买价":1} x)", false},
                      记录案例{"white_space_only", " \r\n ", false}, 记录案例{"empty", "", false},
                      记录案例{"deeply_nested_member",
                               R"({"品种":"BTCUSDT","买价":1,"x":)" + std::string(100000, '[') +
                                   std::string(100000, ']') + "}",
                               true}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST_F(双腿夹具, 同腿取时刻最新者与键序无关) {
  缓存.放("Stravik:行情:MT5:BTCUSDT:a", "string", 记录("BTCUSDT", 1, 2, "2024-03-05 10:00:00"));
  缓存.放("Stravik:行情:MT5:BTCUSDT:b", "string", 记录("BTCUSDT", 3, 4, "2024-03-05 10:00:01"));
  EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT:a", "Stravik:行情:MT5:BTCUSDT:b"}).MT5.买价, 3);
  EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT:b", "Stravik:行情:MT5:BTCUSDT:a"}).MT5.买价, 3);
}

// Dates the Windows C runtime cannot convert still rank by time: a placeholder
// of year 1 is the oldest, not "now".
TEST_F(双腿夹具, 范围外的年份照样按时刻排) {
  for (const auto& [旧, 新] : {std::pair{"0001-01-01 00:00:00.000", "2024-03-05 10:00:00"},
                               std::pair{"1969-12-31 23:59:59", "1970-01-02 00:00:00"},
                               std::pair{"3001-01-01 00:00:00", "9999-12-31 23:59:59"}}) {
    SCOPED_TRACE(std::string(旧) + " < " + 新);
    缓存.放("Stravik:行情:MT5:BTCUSDT:old", "string", 记录("BTCUSDT", 1, 2, 旧));
    缓存.放("Stravik:行情:MT5:BTCUSDT:new", "string", 记录("BTCUSDT", 3, 4, 新));
    EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT:old", "Stravik:行情:MT5:BTCUSDT:new"}).MT5.买价, 3);
    EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT:new", "Stravik:行情:MT5:BTCUSDT:old"}).MT5.买价, 3);
  }
}

TEST_F(双腿夹具, 同时刻取先读到的) {
  缓存.放("Stravik:行情:MT5:BTCUSDT:a", "string", 记录("BTCUSDT", 1, 2, "2024-03-05 10:00:00"));
  缓存.放("Stravik:行情:MT5:BTCUSDT:b", "string", 记录("BTCUSDT", 3, 4, "2024-03-05 10:00:00"));
  EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT:a", "Stravik:行情:MT5:BTCUSDT:b"}).MT5.买价, 1);
  EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT:b", "Stravik:行情:MT5:BTCUSDT:a"}).MT5.买价, 3);
}

TEST_F(双腿夹具, 无时刻的记录算作读取之时) {
  缓存.放("Stravik:行情:MT5:BTCUSDT:old", "string", 记录("BTCUSDT", 1, 2, "2001-01-01 00:00:00"));
  缓存.放("Stravik:行情:MT5:BTCUSDT:now", "string", 记录("BTCUSDT", 3, 4));
  const auto 前 = std::chrono::system_clock::now();
  const 行情快照 s = 查({"Stravik:行情:MT5:BTCUSDT:old", "Stravik:行情:MT5:BTCUSDT:now"});
  const auto 后 = std::chrono::system_clock::now();
  EXPECT_EQ(s.MT5.买价, 3);
  EXPECT_GE(s.MT5.报价时刻, std::chrono::floor<std::chrono::microseconds>(前));
  EXPECT_LE(s.MT5.报价时刻, std::chrono::ceil<std::chrono::microseconds>(后));
}

TEST_F(双腿夹具, 第三个候选TYPE失败时保留前两个所得) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  缓存.放("Stravik:行情:MT5:BTCUSDT", "string", 记录("BTCUSDT", 103, 104));
  缓存.放("Stravik:行情:MT5:BTCUSDT:later", "string", 记录("BTCUSDT", 200, 201, "2099-01-01 00:00:00"));
  缓存.特例 = [](const std::vector<std::string>& c, 应答& a) {
    if (c[0] == "TYPE" && c[1] == "Stravik:行情:MT5:BTCUSDT:bad") {
      a = 应答::回(错("ERR busy"));
      return true;
    }
    return false;
  };
  const 行情快照 s = 查({"Stravik:行情:币安:BTCUSDT", "Stravik:行情:MT5:BTCUSDT", "Stravik:行情:MT5:BTCUSDT:bad",
                         "Stravik:行情:MT5:BTCUSDT:later"});
  EXPECT_EQ(s.币安.买价, 100);
  EXPECT_EQ(s.MT5.买价, 103) << "keys after the failed TYPE are not read";
  EXPECT_EQ(服务器.命令数("TYPE"), 3);
}

TEST_F(双腿夹具, GET出错不停且下一个键照读) {
  缓存.放("Stravik:行情:MT5:BTCUSDT:a", "string", 记录("BTCUSDT", 1, 2));
  缓存.放("Stravik:行情:MT5:BTCUSDT:b", "string", 记录("BTCUSDT", 3, 4));
  缓存.特例 = [](const std::vector<std::string>& c, 应答& a) {
    if (c[0] == "GET" && c[1] == "Stravik:行情:MT5:BTCUSDT:a") {
      a = 应答::回(错("WRONGTYPE"));
      return true;
    }
    return false;
  };
  EXPECT_EQ(查({"Stravik:行情:MT5:BTCUSDT:a", "Stravik:行情:MT5:BTCUSDT:b"}).MT5.买价, 3);
}

TEST_F(双腿夹具, 断线后余下的键因未连接而停) {
  缓存.放("Stravik:行情:MT5:BTCUSDT:a", "string", 记录("BTCUSDT", 1, 2));
  缓存.放("Stravik:行情:MT5:BTCUSDT:b", "string", 记录("BTCUSDT", 3, 4));
  缓存.特例 = [](const std::vector<std::string>& c, 应答& a) {
    if (c[0] == "GET" && c[1] == "Stravik:行情:MT5:BTCUSDT:a") {
      a = 应答::断();
      return true;
    }
    return false;
  };
  const 行情快照 s = 查({"Stravik:行情:MT5:BTCUSDT:a", "Stravik:行情:MT5:BTCUSDT:b"});
  EXPECT_FALSE(s.有价);
  EXPECT_FALSE(客户端.已连接());
  EXPECT_EQ(服务器.命令数("TYPE"), 1);
}

TEST_F(双腿夹具, 只有一腿时有价而无价差) {
  缓存.放("Stravik:行情:币安:BTCUSDT", "string", 记录("BTCUSDT", 100, 101));
  行情快照 s = 查({"Stravik:行情:币安:BTCUSDT"});
  EXPECT_TRUE(s.有价);
  算两向价差(s);
  EXPECT_FALSE(s.有价差);
  EXPECT_EQ(s.A多B空价差, 0);
}

}  // namespace
}  // namespace judgelog
