// The engine simulator's messages, read back with the viewer's own decoder.
#include "sim/engine_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/inbound_message.h"

namespace judgelog::sim {
namespace {

入站消息 解(std::string_view 行) {
  入站消息 m;
  EXPECT_TRUE(解码消息(行, m)) << 行;
  return m;
}

void 期望相同(const 入站消息& a, const 入站消息& b) {
  EXPECT_EQ(a.LeiXing, b.LeiXing);
  EXPECT_EQ(a.RenWuID, b.RenWuID);
  EXPECT_EQ(a.BiaoTi, b.BiaoTi);
  ASSERT_EQ(a.PianDuan.size(), b.PianDuan.size());
  for (size_t i = 0; i < a.PianDuan.size(); ++i) {
    EXPECT_EQ(a.PianDuan[i].Wen, b.PianDuan[i].Wen) << "segment " << i;
    EXPECT_EQ(a.PianDuan[i].Se, b.PianDuan[i].Se) << "segment " << i;
  }
  EXPECT_EQ(a.YiKai, b.YiKai);
  EXPECT_EQ(a.ShangXian, b.ShangXian);
  EXPECT_EQ(a.PinZhong, b.PinZhong);
  EXPECT_EQ(a.PingTai, b.PingTai);
  EXPECT_EQ(a.ZhangHao, b.ZhangHao);
  EXPECT_EQ(a.HuanCunURL, b.HuanCunURL);
  EXPECT_EQ(a.HuanCunMi, b.HuanCunMi);
  EXPECT_EQ(a.KaiCangJiaCha, b.KaiCangJiaCha);
  EXPECT_EQ(a.FangXiang, b.FangXiang);
  EXPECT_EQ(a.YouKaiCang, b.YouKaiCang);
}

入站消息 行消息(std::vector<入站片段> 片) {
  入站消息 m;
  m.LeiXing = "行";
  m.RenWuID = "t-1";
  m.PianDuan = std::move(片);
  return m;
}

struct 编码例 {
  const char* 名;
  入站消息 消息;
};

std::vector<编码例> 编码例表() {
  入站消息 上下文;
  上下文.LeiXing = "上下文";
  上下文.RenWuID = "btc-1";
  上下文.BiaoTi = "Zelvane BTC 跨所对冲";
  上下文.PinZhong = "BTCUSDT";
  上下文.PingTai = "MT5";
  上下文.ZhangHao = "51203318";
  上下文.HuanCunURL = "10.0.0.5:6390";
  上下文.HuanCunMi = "pw\"\\x";
  上下文.KaiCangJiaCha = 7.35;
  上下文.FangXiang = "A多B空";
  上下文.YouKaiCang = true;
  入站消息 无缓存上下文 = 上下文;
  无缓存上下文.HuanCunURL.clear();
  无缓存上下文.HuanCunMi.clear();
  无缓存上下文.KaiCangJiaCha = 0;
  无缓存上下文.YouKaiCang = false;
  auto 状态 = [](double 已开, const char* 上限) {
    入站消息 m;
    m.LeiXing = "状态";
    m.RenWuID = "btc-1";
    m.YiKai = 已开;
    m.ShangXian = 上限;
    return m;
  };
  入站消息 清空;
  清空.LeiXing = "清空";
  入站消息 关闭;
  关闭.LeiXing = "关闭";
  关闭.RenWuID = "x";
  return {
      {"plain coloured line", 行消息({{"[开仓 BTCUSDT]", "#4ADE80"}, {" 价差 +7.60", "#C8C8C8"}})},
      {"quotes, backslashes and control characters",
       行消息({{"say \"hi\" \\ path C:\\x", "#E6E6E6"}, {"tab\tbell\x07 del\x7f", "#E6E6E6"}})},
      {"line breaks inside a text stay inside the one line", 行消息({{"first\nsecond\r\nthird", "#E6E6E6"}})},
      {"text beyond the basic plane", 行消息({{"火箭 \xF0\x9F\x9A\x80 ok", "#E6E6E6"}})},
      {"a zero byte inside a text", 行消息({{std::string("a\0b", 3), "#E6E6E6"}})},
      {"no segments", 行消息({})},
      {"context with cache and opening spread", 上下文},
      {"context leaving the cache to the viewer's defaults", 无缓存上下文},
      {"status with a count", 状态(3, "10")},
      {"status with a fraction", 状态(2.5, " 10 ")},
      {"status without a count", 状态(-1, "10")},
      {"clear", 清空},
      {"close", 关闭},
  };
}

TEST(引擎消息, 编码后由查看器原样解出且只占一行) {
  for (const auto& 例 : 编码例表()) {
    SCOPED_TRACE(例.名);
    const std::string 行 = 编码消息(例.消息);
    EXPECT_EQ(行.find('\n'), std::string::npos) << "a message must never span two pipe lines";
    期望相同(解(行), 例.消息);
  }
}

TEST(引擎消息, 上下文不设缓存时不带缓存键) {
  入站消息 m;
  m.LeiXing = "上下文";
  m.RenWuID = "a";
  const std::string 行 = 编码消息(m);
  EXPECT_EQ(行.find("缓存地址"), std::string::npos) << 行;
  EXPECT_EQ(行.find("缓存密码"), std::string::npos) << 行;
}

struct 回放例 {
  const char* 名;
  std::string 原行;
  bool 空行;
  bool 原样;  // sent byte for byte
  std::optional<double> 延迟;
};

TEST(回放行, 去掉延迟其余不变) {
  const std::string 行 = R"({"类型":"行","任务id":"a","片段":[{"文":"x","色":"#E6E6E6"}]})";
  const std::vector<回放例> 例表 = {
      {"empty line", "", true, false, {}},
      {"spaces, tabs and a CR", " \t \r", true, false, {}},
      {"no delay", 行, false, true, {}},
      {"no delay, CR LF ending kept", 行 + "\r", false, true, {}},
      {"not JSON at all", "garbage {", false, true, {}},
      {"not JSON, with the delay word", "延迟 garbage", false, true, {}},
      {"delay first", R"({"延迟":250,"类型":"行","任务id":"a","片段":[{"文":"x","色":"#E6E6E6"}]})", false, false,
       250.0},
      {"delay last", R"({"类型":"行","任务id":"a","片段":[{"文":"x","色":"#E6E6E6"}],"延迟":1.5})", false, false, 1.5},
      {"delay between", R"({"类型":"行","任务id":"a","延迟":0,"片段":[{"文":"x","色":"#E6E6E6"}]})", false, false, 0.0},
      {"delay given twice: the later counts", R"({"延迟":5,"类型":"清空","延迟":7})", false, false, 7.0},
      {"negative delay: taken off, no wait", R"({"类型":"清空","延迟":-3})", false, false, {}},
      {"delay as text: taken off, no wait", R"({"类型":"清空","延迟":"300"})", false, false, {}},
      // Written again from parsed values: control bytes deep in a long text stay escaped.
      {"delay, control bytes in a text",
       R"({"延迟":1,"类型":"行","片段":[{"文":"0123456789abcdef colour \u001b[31m \u001f\u001a end 0123456789abcdef0123456789","色":"#E6E6E6"}]})",
       false, false, 1.0},
      {"the word inside a text only", R"({"类型":"行","片段":[{"文":"延迟 12ms","色":"#E6E6E6"}]})", false, true, {}},
      {"the key inside a segment is the segment's",
       R"({"类型":"行","片段":[{"文":"x","色":"#E6E6E6","延迟":9}]})",
       false,
       true,
       {}},
  };
  for (const auto& 例 : 例表) {
    SCOPED_TRACE(例.名);
    const 回放行 r = 整理回放行(例.原行);
    EXPECT_EQ(r.空行, 例.空行);
    if (例.空行) continue;
    EXPECT_EQ(r.延迟毫秒, 例.延迟);
    if (例.原样) {
      EXPECT_EQ(r.字节, 例.原行);
      continue;
    }
    EXPECT_EQ(r.字节.find("延迟"), std::string::npos) << r.字节;
    // What the viewer reads is what the recorded line said, less the delay.
    期望相同(解(r.字节), 解(例.原行));
  }
}

}  // namespace
}  // namespace judgelog::sim
