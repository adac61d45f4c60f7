// A made-up live session, read as the viewer reads it: every message decodes
// and is taken for the current task, every category turns up, and the quote
// records are found, matched and timed by the viewer's own quote reading.
#include "sim/live_session.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "log/inbound_message.h"
#include "log/log_line.h"
#include "quote/leg_quotes.h"
#include "quote/quote_poller.h"

namespace judgelog::sim {
namespace {

constexpr int 条数 = 4000;

struct 读出的会话 {
  std::vector<入站消息> 消息;
  std::set<std::string> 任务;
  std::map<int64_t, int> 类计数;  // category bit -> lines that carry it
  std::vector<std::string> 问题;
};

// Follows the session as the viewer's intake would: the current task from
// context messages, the last base type per task, the category bits per line.
读出的会话 读会话(实时会话& 会话) {
  读出的会话 r;
  std::string 当前任务;
  std::map<std::string, int64_t> 上次类型;
  for (int i = 0; i < 条数; ++i) {
    会话.推进到(i * 200LL);
    const std::string 行 = 会话.下一条();
    入站消息 m;
    if (!解码消息(行, m)) {
      r.问题.push_back("does not decode: " + 行);
      continue;
    }
    r.消息.push_back(m);
    if (m.LeiXing == "上下文") {
      当前任务 = m.RenWuID;
      r.任务.insert(m.RenWuID);
      if (m.BiaoTi.empty() || m.PinZhong.empty()) r.问题.push_back("context without title or instrument: " + 行);
      continue;
    }
    if (m.RenWuID != 当前任务) r.问题.push_back("message for a task that is not current: " + 行);
    if (m.LeiXing == "状态") {
      if (m.YiKai < 0 || m.ShangXian.empty()) r.问题.push_back("status without count or limit: " + 行);
      continue;
    }
    if (m.LeiXing != "行") {
      r.问题.push_back("unexpected type: " + 行);
      continue;
    }
    std::string 文;
    for (const auto& p : m.PianDuan) {
      文 += p.Wen;
      if (解析色(p.Se) == 默认色 && p.Se != "#E6E6E6") r.问题.push_back("colour does not parse: " + 行);
    }
    int64_t 基 = 判类型(文);
    auto& 上 = 上次类型[m.RenWuID];
    if (基 != 0) 上 = 基;
    基 = 上;
    const int64_t 位 = 基 | 判附加类型(文, 基);
    for (int64_t b = 1; b <= 32; b <<= 1)
      if (位 & b) ++r.类计数[b];
  }
  return r;
}

TEST(实时会话, 每条消息都被查看器收下且六类俱全) {
  实时会话 会话({});
  读出的会话 r = 读会话(会话);
  for (const auto& p : r.问题) ADD_FAILURE() << p;
  ASSERT_GE(r.消息.size(), 2u);
  EXPECT_EQ(r.消息[0].LeiXing, "上下文") << "the first message must name the task";
  EXPECT_EQ(r.消息[1].LeiXing, "状态");
  EXPECT_EQ(r.任务.size(), 实时会话::任务表().size()) << "the engine works every task in turn";
  const std::map<int64_t, const char*> 类名 = {{1, "开仓"},     {2, "平仓"},      {4, "ERR"},
                                               {8, "开仓成功"}, {16, "平仓成功"}, {32, "过滤"}};
  for (const auto& [位, 名] : 类名) EXPECT_GE(r.类计数[位], 5) << "too few lines of category " << 名;
}

TEST(实时会话, 重连时的现状是当前任务的上下文和状态) {
  实时会话 会话({.种子 = 3, .缓存地址 = "127.0.0.1:7000", .缓存密码 = "", .每任务条数 = 40});
  std::string 当前任务;
  for (int i = 0; i < 300; ++i) {
    会话.推进到(i * 200LL);
    入站消息 m;
    ASSERT_TRUE(解码消息(会话.下一条(), m));
    if (m.LeiXing == "上下文") 当前任务 = m.RenWuID;
  }
  const auto 现状 = 会话.现状消息();
  ASSERT_EQ(现状.size(), 2u);
  入站消息 上, 状;
  ASSERT_TRUE(解码消息(现状[0], 上));
  ASSERT_TRUE(解码消息(现状[1], 状));
  EXPECT_EQ(上.LeiXing, "上下文");
  EXPECT_EQ(上.RenWuID, 当前任务);
  EXPECT_EQ(上.HuanCunURL, "127.0.0.1:7000");
  EXPECT_EQ(状.LeiXing, "状态");
  EXPECT_EQ(状.RenWuID, 当前任务);
  EXPECT_EQ(状.YiKai, 会话.已开(会话.当前任务下标()));
}

TEST(实时会话, 报价记录按查看器的读法归到两条腿) {
  实时会话 会话({});
  const int64_t 墙钟 = 1718000000123;  // a whole number of milliseconds
  for (int 步 = 0; 步 < 50; ++步) {
    会话.推进到(步 * 1000LL);
    const auto 记录 = 会话.报价(墙钟 + 步);
    ASSERT_EQ(记录.size(), 2 * 实时会话::任务表().size());
    std::vector<std::string> 键;
    for (const auto& r : 记录) 键.push_back(r.键);
    for (size_t i = 0; i < 实时会话::任务表().size(); ++i) {
      const auto& 品 = 实时会话::任务表()[i].品;
      SCOPED_TRACE(品.品种);
      const auto& 币安 = 记录[2 * i];
      const auto& mt5 = 记录[2 * i + 1];
      EXPECT_EQ(行情平台归类(币安.键), 币安名);
      EXPECT_EQ(行情平台归类(币安.文档键), 币安名);
      EXPECT_EQ(行情平台归类(mt5.键), MT5名);
      EXPECT_EQ(行情平台归类(mt5.文档键), MT5名);
      // Only this instrument's two keys are read for it.
      EXPECT_EQ(选候选键(键, 品.品种), (std::vector<std::string>{币安.键, mt5.键}));

      const 双腿价 价 = 会话.价(i);
      for (const auto* r : {&币安, &mt5}) {
        rapidjson::Document d;
        d.Parse(r->值.data(), r->值.size());
        ASSERT_TRUE(d.IsObject()) << r->值;
        auto 成员 = [&](const char* k) { return d.HasMember(k) ? &d[k] : nullptr; };
        EXPECT_TRUE(行情品种匹配(品.品种, 文本值(成员("品种")))) << r->值;
        const double 买 = 取数(成员("买价")), 卖 = 取数(成员("卖价"));
        EXPECT_GT(买, 0) << r->值;
        EXPECT_GT(卖, 买) << r->值;
        const auto 时 = 解析报价时刻(成员("更新时间"));
        ASSERT_TRUE(时.has_value()) << r->值;
        EXPECT_EQ(时->time_since_epoch(), std::chrono::milliseconds(墙钟 + 步)) << r->值;
      }
      // The spreads the engine's lines quote are the ones the viewer shows.
      行情快照 s;
      s.币安 = {币安名, 价.币安买, 价.币安卖, 0, 0, {}, true};
      s.MT5 = {MT5名, 价.MT5买, 价.MT5卖, 0, 0, {}, true};
      算两向价差(s);
      EXPECT_DOUBLE_EQ(s.A多B空价差, 价.A多B空());
      EXPECT_DOUBLE_EQ(s.B多A空价差, 价.B多A空());
    }
  }
}

}  // namespace
}  // namespace judgelog::sim
