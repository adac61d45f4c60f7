// Finding a text in the shown lines: case rules, segments, surrogate pairs,
// stepping forwards and backwards with wrap, and the filter.
#include "log/log_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "log/log_model.h"

namespace judgelog {
namespace {

日志行 造行(const std::vector<std::string>& 段文, int64_t 类型 = 类_开仓) {
  行构建器 构;
  for (const std::string& t : 段文) 构.加片段(t, "#E6E6E6");
  日志行 l = 构.造行();
  l.类型 = 类型;
  return l;
}

struct 搜索夹具 : ::testing::Test {
  日志状态 态;
  void 加(const std::vector<std::string>& 段文, int64_t 类型 = 类_开仓) { 态.压入行(造行(段文, 类型)); }
  查找结果 找(const std::string& 词, 查找起点 从 = {{0, 0, 0}, true}, 查找方向 向 = 查找方向::下一个) {
    return 查找(态, 转宽(词), 从, 向);
  }
};

struct 形状例 {
  const char* 名;
  std::vector<std::string> 段文;
  std::u16string 词;  // UTF-16, so a test can hold a lone surrogate half
  int64_t 总数;
  选点 起, 止;  // of the first match
};

TEST_F(搜索夹具, 匹配的大小写规则段界与代理对) {
  const std::string 笑 = "\xF0\x9F\x98\x80";  // U+1F600: units D83D DE00
  const std::vector<形状例> 例表 = {
      {"ASCII letters regardless of case", {"Alpha ALPHA alpha"}, u"aLpHa", 3, {0, 0, 0}, {0, 0, 5}},
      {"digits and signs exactly", {"价差 +7.60 / +7.6"}, u"+7.6", 2, {0, 0, 3}, {0, 0, 7}},
      {"Chinese exactly", {"[开仓 BTC] 开仓成功"}, u"开仓成功", 1, {0, 0, 9}, {0, 0, 13}},
      {"full-width letters are not folded", {"ＡＢＣ"}, u"ａｂｃ", 0, {}, {}},
      {"accented letters are not folded", {"Énergie"}, u"énergie", 0, {}, {}},
      {"across two segments", {"ab", "cd"}, u"bc", 1, {0, 0, 1}, {0, 1, 1}},
      {"ending at a segment's end stays in that segment", {"ab", "cd"}, u"ab", 1, {0, 0, 0}, {0, 0, 2}},
      {"starting at a segment's start", {"ab", "cd"}, u"cd", 1, {0, 1, 0}, {0, 1, 2}},
      {"empty segments are skipped", {"ab", "", "cd"}, u"bc", 1, {0, 0, 1}, {0, 2, 1}},
      {"matches do not overlap", {"aaaa"}, u"aa", 2, {0, 0, 0}, {0, 0, 2}},
      {"a whole pair matches", {"x" + 笑 + 笑}, u"\U0001F600", 2, {0, 0, 1}, {0, 0, 3}},
      {"a low half then a high half would cut both pairs", {笑 + 笑}, u"\xDE00\xD83D", 0, {}, {}},
      {"a lone high half would end inside a pair", {笑}, u"\xD83D", 0, {}, {}},
      {"a lone low half would begin inside a pair", {笑}, u"\xDE00", 0, {}, {}},
      {"nothing found", {"abc"}, u"xyz", 0, {}, {}},
  };
  for (const 形状例& 例 : 例表) {
    SCOPED_TRACE(例.名);
    态.清空日志();
    加(例.段文);
    const 查找结果 果 = 查找(态, 例.词, {{0, 0, 0}, true}, 查找方向::下一个);
    EXPECT_EQ(果.总数, 例.总数);
    EXPECT_EQ(果.有, 例.总数 > 0);
    if (例.总数 > 0) {
      EXPECT_EQ(果.起, 例.起);
      EXPECT_EQ(果.止, 例.止);
      EXPECT_EQ(果.第, 1);
    }
  }
}

TEST_F(搜索夹具, 下一个与上一个在两端回绕) {
  for (const char* t : {"x one", "-", "x two", "-", "x three"}) 加({t});
  struct 步 {
    const char* 名;
    查找起点 从;
    查找方向 向;
    int64_t 位置, 第;
  };
  const 选点 第二处{2, 0, 0};
  const std::vector<步> 例表 = {
      {"next after a selected match", {第二处, false}, 查找方向::下一个, 4, 3},
      {"next after the last wraps to the first", {{4, 0, 0}, false}, 查找方向::下一个, 0, 1},
      {"previous before a selected match", {第二处, false}, 查找方向::上一个, 0, 1},
      {"previous before the first wraps to the last", {{0, 0, 0}, false}, 查找方向::上一个, 4, 3},
      {"without a selection the top line's own match counts", {第二处, true}, 查找方向::下一个, 2, 2},
      {"a selection inside a line's match moves on", {{2, 0, 1}, false}, 查找方向::下一个, 4, 3},
      {"a selection inside a line's match goes back to it", {{2, 0, 1}, false}, 查找方向::上一个, 2, 2},
  };
  for (const 步& 例 : 例表) {
    SCOPED_TRACE(例.名);
    const 查找结果 果 = 找("X", 例.从, 例.向);
    ASSERT_TRUE(果.有);
    EXPECT_EQ(果.起.位置, 例.位置);
    EXPECT_EQ(果.第, 例.第);
    EXPECT_EQ(果.总数, 3);
  }
}

TEST_F(搜索夹具, 只搜当前筛选显示的行且位置是显示位置) {
  加({"[开仓] 目标"}, 类_开仓);
  加({"[平仓] 目标"}, 类_平仓);
  加({"[开仓] 又一 目标"}, 类_开仓);
  态.类别筛选 = 类_平仓;
  态.重建显示序();
  const 查找结果 果 = 找("目标");
  ASSERT_TRUE(果.有);
  EXPECT_EQ(果.总数, 1);
  EXPECT_EQ(果.起, (选点{0, 0, 5}));

  态.类别筛选 = 类_开仓;
  态.重建显示序();
  const 查找结果 再 = 找("目标", {{0, 0, 5}, false});
  EXPECT_EQ(再.总数, 2);
  EXPECT_EQ(再.起.位置, 1);
}

TEST_F(搜索夹具, 空词与空日志无匹配) {
  EXPECT_FALSE(找("abc").有);
  加({"abc"});
  EXPECT_FALSE(找("").有);
}

TEST(查找计数文, 当前与总数或无匹配) {
  查找结果 果;
  EXPECT_EQ(查找计数文(果), "无匹配");
  果.有 = true;
  果.第 = 3;
  果.总数 = 17;
  EXPECT_EQ(查找计数文(果), "第 3 / 17 处");
}

}  // namespace
}  // namespace judgelog
