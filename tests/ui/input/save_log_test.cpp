// Saving the log: the replayable session read back by the viewer's own
// decoder and intake, the text format, the suggested name and the format an
// extension picks.
#include "ui/input/save_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/inbound_message.h"
#include "log/title.h"
#include "support/intake_fixture.h"
#include "ui/input/selection_actions.h"

namespace judgelog {
namespace {

using test::测试应用;

// Each line of the live ring as its pieces' texts and colours.
std::vector<std::vector<色段>> 环内容(测试应用& 甲) {
  std::vector<std::vector<色段>> 出;
  auto 态 = 甲.日志();
  for (int64_t k = 0; k < 态->活.环数; ++k) {
    std::vector<色段> 行;
    for (const 日志片段 段 : 态->取行(k)->片段()) 行.push_back({转窄(段.码()), 段.色()});
    出.push_back(std::move(行));
  }
  return 出;
}

std::vector<std::string> 分行(const std::string& s) {
  std::vector<std::string> 出;
  size_t i = 0;
  while (i < s.size()) {
    const size_t e = s.find('\n', i);
    出.push_back(s.substr(i, e - i));
    i = e + 1;
  }
  return 出;
}

// Plays a saved session into a fresh viewer, as a pipe client would.
void 重放(const std::string& 会话, 测试应用& 乙) {
  for (const std::string& 行 : 分行(会话)) 乙.送(行);
}

std::vector<int64_t> 行时间们(测试应用& 甲) {
  std::vector<int64_t> 出;
  auto 态 = 甲.日志();
  for (int64_t k = 0; k < 态->活.环数; ++k) 出.push_back(态->取行(k)->时间);
  return 出;
}

void 期望同一日志(测试应用& 甲, 测试应用& 乙) {
  EXPECT_EQ(环内容(乙), 环内容(甲));
  EXPECT_EQ(行时间们(乙), 行时间们(甲)) << "a replayed session shows the original times";
  EXPECT_EQ(拼标题(*乙.日志()), 拼标题(*甲.日志()));
  EXPECT_EQ(乙.日志()->当前任务id, 甲.日志()->当前任务id);
  EXPECT_EQ(乙.应用.行情.取行情目标().品种, 甲.应用.行情.取行情目标().品种);
  const 任务开仓 a = 甲.应用.行情.取任务开仓(), b = 乙.应用.行情.取任务开仓();
  EXPECT_EQ(b.方向, a.方向);
  EXPECT_EQ(b.有开仓价差, a.有开仓价差);
  EXPECT_EQ(b.开仓价差, a.开仓价差);
}

TEST(保存会话, 重放进新查看器得到同样的行标题与任务) {
  测试应用 甲;
  甲.送(R"({"类型":"上下文","任务id":"T1","标题":"Zelvane BTC 跨所对冲","品种":" BTCUSDT ","平台":"MT5",)"
        R"("缓存地址":"10.0.0.5:6390","缓存密码":"sekrit-pw","开仓价差":7.35,"方向":"A多B空","有开仓价差":true})");
  甲.送(test::状态消息("3", "10", "T1"));
  甲.送(
      R"({"类型":"行","任务id":"T1","片段":[{"文":"[开仓 BTCUSDT] ","色":"#4ADE80"},{"文":"价差 +7.60","色":"c8c8c8"}]})");
  甲.送(R"({"类型":"行","任务id":"T1","片段":[{"文":"[ERR] say \"hi\" \\ C:\\x 🚀","色":"#F87171"}]})");
  甲.送(R"({"类型":"行","任务id":"T1","片段":[{"文":"no colour","色":"bad"},{"文":"","色":"#000000"}]})");
  甲.送(R"({"类型":"行","任务id":"other","片段":[{"文":"another task's line","色":"#E6E6E6"}]})");
  甲.送(R"({"类型":"行","任务id":"","片段":[{"文":"[平仓 BTCUSDT] 平仓成功","色":"#E6E6E6"}]})");
  {
    auto 态 = 甲.日志();
    态->类别筛选 = 类_ERR;  // the session holds every line whatever the filter
    态->重建显示序();
  }
  const std::string 会话 = 保存内容(甲.应用.日志, 甲.应用.行情, 保存格式::会话);

  EXPECT_EQ(会话.find("sekrit-pw"), std::string::npos) << "a saved file never carries the cache password";
  EXPECT_EQ(会话.find("缓存密码"), std::string::npos);
  const std::vector<std::string> 行们 = 分行(会话);
  ASSERT_EQ(行们.size(), 6u) << "context, status, four lines";
  std::vector<std::string> 类型们;
  for (const std::string& 行 : 行们) {
    入站消息 m;
    ASSERT_TRUE(解码消息(行, m)) << 行;
    类型们.push_back(m.LeiXing);
  }
  EXPECT_EQ(类型们, (std::vector<std::string>{"上下文", "状态", "行", "行", "行", "行"}));
  入站消息 首行;
  ASSERT_TRUE(解码消息(行们[2], 首行));
  ASSERT_EQ(首行.PianDuan.size(), 2u);
  EXPECT_EQ(首行.PianDuan[1].Se, "#C8C8C8");

  测试应用 乙;
  重放(会话, 乙);
  期望同一日志(甲, 乙);
}

TEST(保存会话, 状态文字经会话原样回来) {
  struct 例 {
    const char* 名;
    const char* 已开;
    const char* 上限;
  };
  const std::vector<例> 例表 = {
      {"count and limit", "3", "10"},
      {"a fractional count", "2.5", "10"},
      {"count alone", "4", ""},
      {"limit alone", "-1", "满仓"},
      {"a limit holding the separator", "1", "5 / 6"},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    测试应用 甲;
    甲.送(test::上下文消息("T", "Orvessa ETH"));
    甲.送(test::状态消息(e.已开, e.上限, "T"));
    测试应用 乙;
    重放(保存内容(甲.应用.日志, 甲.应用.行情, 保存格式::会话), 乙);
    EXPECT_EQ(乙.日志()->活.状态尾巴, 甲.日志()->活.状态尾巴);
    EXPECT_EQ(拼标题(*乙.日志()), 拼标题(*甲.日志()));
  }
}

TEST(保存会话, 环满后从最旧的一行起且没有任务也能重放) {
  测试应用 甲;
  for (int i = 0; i < 环容量 + 5; ++i) 甲.送(test::行消息("[开仓] line " + std::to_string(i)));
  const std::string 会话 = 保存内容(甲.应用.日志, 甲.应用.行情, 保存格式::会话);
  EXPECT_NE(会话.find("line 5\""), std::string::npos);
  EXPECT_EQ(会话.find("line 4\""), std::string::npos);
  测试应用 乙;
  重放(会话, 乙);
  期望同一日志(甲, 乙);
}

TEST(保存文本, 与复制全部相同且每行以CRLF结尾) {
  测试应用 甲;
  EXPECT_EQ(保存内容(甲.应用.日志, 甲.应用.行情, 保存格式::文本), "") << "an empty log saves an empty file";
  甲.送(test::行消息(std::vector<std::string>{"[开仓] 甲", " 乙"}));
  甲.送(test::行消息("[平仓] 丙"));
  甲.送(test::行消息("[开仓] 丁"));
  EXPECT_EQ(保存内容(甲.应用.日志, 甲.应用.行情, 保存格式::文本), "[开仓] 甲 乙\r\n[平仓] 丙\r\n[开仓] 丁\r\n");
  {
    auto 态 = 甲.日志();
    态->类别筛选 = 类_开仓;
    态->重建显示序();
  }
  const std::string 文 = 保存内容(甲.应用.日志, 甲.应用.行情, 保存格式::文本);
  EXPECT_EQ(文, 稿文本(取全部稿(甲.应用.日志)) + "\r\n");
  EXPECT_EQ(文, "[开仓] 甲 乙\r\n[开仓] 丁\r\n");
  EXPECT_NE(文.substr(0, 3), "\xEF\xBB\xBF");
}

TEST(保存格式, 按扩展名) {
  struct 例 {
    const char* 名;
    std::u16string 文件;
    保存格式 格式;
  };
  const std::vector<例> 例表 = {
      {"text", u"C:/x/判断日志-T1.txt", 保存格式::文本},
      {"session", u"C:/x/a.jsonl", 保存格式::会话},
      {"session, capitals", u"C:/x/a.JSONL", 保存格式::会话},
      {"json is not a session", u"C:/x/a.json", 保存格式::文本},
      {"no extension", u"C:/x/a", 保存格式::文本},
      {"jsonl only inside the name", u"C:/x/a.jsonl.txt", 保存格式::文本},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    EXPECT_EQ(按扩展名定格式(std::filesystem::path(e.文件)), e.格式);
  }
}

TEST(建议文件名, 任务与本地时刻) {
  const 本地时刻 时{2026, 12, 17, 9, 30, 15};
  struct 例 {
    const char* 名;
    std::string 任务id;
    std::string 名字;
  };
  const std::vector<例> 例表 = {
      {"task id", "T1", "判断日志-T1-20261217-093015.txt"},
      {"no task", "", "判断日志-无任务-20261217-093015.txt"},
      {"blank task", "  ", "判断日志-无任务-20261217-093015.txt"},
      {"Chinese task id", "对冲一号", "判断日志-对冲一号-20261217-093015.txt"},
      {"characters a name cannot hold", "a/b\\c:d*e?f\"g<h>i|j\tk",
       "判断日志-a_b_c_d_e_f_g_h_i_j_k-20261217-093015.txt"},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    EXPECT_EQ(建议文件名(e.任务id, 时), e.名字);
  }
}

}  // namespace
}  // namespace judgelog
