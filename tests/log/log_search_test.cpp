// Finding a text in the shown lines: case rules, segments, surrogate pairs,
// stepping forwards and backwards with wrap, the filter, the matcher against
// a plain search on random and quadratic texts, and the cut search text.
#include "log/log_search.h"

#include <gtest/gtest.h>

#include <random>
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

选点 点(int64_t 行, int64_t 段, int64_t 单位) { return {行序{行}, 段, 单位}; }

struct 搜索夹具 : ::testing::Test {
  日志状态 态;
  void 加(const std::vector<std::string>& 段文, int64_t 类型 = 类_开仓) { 态.压入行(造行(段文, 类型)); }
  查找结果 找(std::u16string_view 词, 查找起点 从 = {点(0, 0, 0), true}, 查找方向 向 = 查找方向::下一个) {
    return 查找(态.显示行快照(), 词, 从, 向);
  }
  查找结果 找(const std::string& 词, 查找起点 从 = {点(0, 0, 0), true}, 查找方向 向 = 查找方向::下一个) {
    const std::u16string w = 转宽(词);
    return 找(std::u16string_view(w), 从, 向);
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
      {"ASCII letters regardless of case", {"Alpha ALPHA alpha"}, u"aLpHa", 3, 点(0, 0, 0), 点(0, 0, 5)},
      {"digits and signs exactly", {"价差 +7.60 / +7.6"}, u"+7.6", 2, 点(0, 0, 3), 点(0, 0, 7)},
      {"Chinese exactly", {"[开仓 BTC] 开仓成功"}, u"开仓成功", 1, 点(0, 0, 9), 点(0, 0, 13)},
      {"full-width letters are not folded", {"ＡＢＣ"}, u"ａｂｃ", 0, {}, {}},
      {"accented letters are not folded", {"Énergie"}, u"énergie", 0, {}, {}},
      {"across two segments", {"ab", "cd"}, u"bc", 1, 点(0, 0, 1), 点(0, 1, 1)},
      {"ending at a segment's end stays in that segment", {"ab", "cd"}, u"ab", 1, 点(0, 0, 0), 点(0, 0, 2)},
      {"starting at a segment's start", {"ab", "cd"}, u"cd", 1, 点(0, 1, 0), 点(0, 1, 2)},
      {"empty segments are skipped", {"ab", "", "cd"}, u"bc", 1, 点(0, 0, 1), 点(0, 2, 1)},
      {"matches do not overlap", {"aaaa"}, u"aa", 2, 点(0, 0, 0), 点(0, 0, 2)},
      {"a whole pair matches", {"x" + 笑 + 笑}, u"\U0001F600", 2, 点(0, 0, 1), 点(0, 0, 3)},
      {"a low half then a high half would cut both pairs", {笑 + 笑}, u"\xDE00\xD83D", 0, {}, {}},
      {"a lone high half would end inside a pair", {笑}, u"\xD83D", 0, {}, {}},
      {"a lone low half would begin inside a pair", {笑}, u"\xDE00", 0, {}, {}},
      {"nothing found", {"abc"}, u"xyz", 0, {}, {}},
  };
  for (const 形状例& 例 : 例表) {
    SCOPED_TRACE(例.名);
    态.清空日志();
    加(例.段文);
    const 查找结果 果 = 找(std::u16string_view(例.词));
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
    int64_t 行, 第;
  };
  const 选点 第二处 = 点(2, 0, 0);
  const std::vector<步> 例表 = {
      {"next after a selected match", {第二处, false}, 查找方向::下一个, 4, 3},
      {"next after the last wraps to the first", {点(4, 0, 0), false}, 查找方向::下一个, 0, 1},
      {"previous before a selected match", {第二处, false}, 查找方向::上一个, 0, 1},
      {"previous before the first wraps to the last", {点(0, 0, 0), false}, 查找方向::上一个, 4, 3},
      {"without a selection the top line's own match counts", {第二处, true}, 查找方向::下一个, 2, 2},
      {"a selection inside a line's match moves on", {点(2, 0, 1), false}, 查找方向::下一个, 4, 3},
      {"a selection inside a line's match goes back to it", {点(2, 0, 1), false}, 查找方向::上一个, 2, 2},
  };
  for (const 步& 例 : 例表) {
    SCOPED_TRACE(例.名);
    const 查找结果 果 = 找("X", 例.从, 例.向);
    ASSERT_TRUE(果.有);
    EXPECT_EQ(果.起.行, 行序{例.行});
    EXPECT_EQ(果.第, 例.第);
    EXPECT_EQ(果.总数, 3);
  }
}

TEST_F(搜索夹具, 只搜当前筛选显示的行且结果指名其行) {
  加({"[开仓] 目标"}, 类_开仓);
  加({"[平仓] 目标"}, 类_平仓);
  加({"[开仓] 又一 目标"}, 类_开仓);
  态.类别筛选 = 类_平仓;
  态.重建显示序();
  const 查找结果 果 = 找("目标");
  ASSERT_TRUE(果.有);
  EXPECT_EQ(果.总数, 1);
  EXPECT_EQ(果.起, 点(1, 0, 5)) << "the line's own number, not its display position 0";

  态.类别筛选 = 类_开仓;
  态.重建显示序();
  const 查找结果 再 = 找("目标", {点(0, 0, 5), false});
  EXPECT_EQ(再.总数, 2);
  EXPECT_EQ(再.起.行, 行序{2});
}

TEST_F(搜索夹具, 环转过后从所选匹配继续) {
  // A full ring turns under a match: the next one is still the one after it.
  for (int i = 0; i < 环容量; ++i) 加({i % 100 == 50 ? "N" + std::to_string(i) + " 目标" : "N" + std::to_string(i)});
  const 查找结果 首 = 找("目标");
  ASSERT_EQ(首.起.行, 行序{50});
  for (int i = 0; i < 60; ++i) 加({"新 " + std::to_string(i)});
  const 查找结果 次 = 找("目标", {首.起, false});
  EXPECT_EQ(次.起.行, 行序{150});
  EXPECT_EQ(次.第, 1) << "line 50 has left the ring";
  EXPECT_EQ(次.总数, 9);
}

TEST_F(搜索夹具, 空词与空日志无匹配) {
  EXPECT_FALSE(找("abc").有);
  加({"abc"});
  EXPECT_FALSE(找("").有);
}

TEST(查找计数文, 当前与总数或无匹配及截断说明) {
  查找结果 果;
  EXPECT_EQ(查找计数文(果), "无匹配");
  果.有 = true;
  果.第 = 3;
  果.总数 = 17;
  EXPECT_EQ(查找计数文(果), "第 3 / 17 处");
  果.截断 = true;
  EXPECT_EQ(查找计数文(果), "第 3 / 17 处（只找前 1024 字）");
}

TEST_F(搜索夹具, 过长的查找词截到上限且不切开代理对) {
  加({std::string(3000, 'a')});
  const std::u16string 长(2000, u'a');
  const 查找结果 果 = 找(std::u16string_view(长));
  EXPECT_TRUE(果.截断);
  EXPECT_EQ(果.总数, 2) << "3000 units hold two matches of 1024";
  EXPECT_EQ(果.止, 点(0, 0, 1024));
  EXPECT_FALSE(找("aaa").截断);

  std::u16string 对(查找词上限 - 1, u'a');
  对 += u"\U0001F600";
  EXPECT_EQ(截查找词(对).size(), 查找词上限 - 1) << "a pair across the limit is left out whole";
  EXPECT_EQ(截查找词(u"ab"), u"ab");
}

// --- the matcher against a plain search ---------------------------------

// Every occurrence, overlapping ones included, by trying each start.
std::vector<size_t> 逐位查(std::u16string_view 文, std::u16string_view 词) {
  std::vector<size_t> 出;
  for (size_t i = 0; 词.size() <= 文.size() && i <= 文.size() - 词.size(); ++i)
    if (文.substr(i, 词.size()) == 词) 出.push_back(i);
  return 出;
}

std::vector<size_t> 双向查(std::u16string_view 文, std::u16string_view 词) {
  std::vector<size_t> 出;
  双向匹配器(词).逐个(文, [&](size_t i) { 出.push_back(i); });
  return 出;
}

// The find rules the plain way: fold, look for each match after the end of
// the one before, step over matches that cut a surrogate pair.
int64_t 逐位计数(const std::u16string& 原文, const std::u16string& 原词) {
  std::u16string 文 = 原文, 词 = 原词;
  for (char16_t& c : 文) c = ASCII小写(c);
  for (char16_t& c : 词) c = ASCII小写(c);
  auto 切 = [&](size_t i) {
    return i > 0 && i < 文.size() && 文[i - 1] >= 0xD800 && 文[i - 1] <= 0xDBFF && 文[i] >= 0xDC00 && 文[i] <= 0xDFFF;
  };
  int64_t n = 0;
  size_t i = 0;
  while ((i = 文.find(词, i)) != std::u16string::npos) {
    if (切(i) || 切(i + 词.size())) {
      ++i;
      continue;
    }
    ++n;
    i += 词.size();
  }
  return n;
}

TEST(双向匹配器, 与逐位查找在随机文本上一致) {
  std::mt19937 随机(20261217);
  // Few letters, so that matches and near-misses are frequent; both halves of
  // a surrogate pair and case pairs included.
  const std::u16string 字母 = u"aAbB\xD83D\xDE00中";
  auto 随机串 = [&](size_t n) {
    std::u16string s;
    for (size_t i = 0; i < n; ++i) s += 字母[随机() % 字母.size()];
    return s;
  };
  for (int 轮 = 0; 轮 < 3000; ++轮) {
    const std::u16string 文 = 随机串(随机() % 60);
    std::u16string 词 = 随机串(1 + 随机() % 6);
    if (!文.empty() && 随机() % 2 == 0) {
      const size_t 起 = 随机() % 文.size();
      词 = 文.substr(起, 1 + 随机() % 6);
    }
    SCOPED_TRACE(testing::Message() << "round " << 轮);
    EXPECT_EQ(双向查(文, 词), 逐位查(文, 词));

    日志状态 态;
    行构建器 构;
    // The same text cut into random segments.
    for (size_t i = 0; i < 文.size();) {
      const size_t n = std::min<size_t>(文.size() - i, 随机() % 8);
      构.加片段(std::u16string_view(文).substr(i, n), 0);
      i += n;
    }
    态.压入行(构.造行());
    EXPECT_EQ(查找(态.显示行快照(), 词, {点(0, 0, 0), true}, 查找方向::下一个).总数, 逐位计数(文, 词));
  }
}

TEST(双向匹配器, 二次方的例子) {
  const std::u16string 八千a(8192, u'a');
  struct 例 {
    const char* 名;
    std::u16string 文, 词;
  } 例们[] = {
      {"a run then b", 八千a, std::u16string(4095, u'a') + u"b"},
      {"b then a run", 八千a, u"b" + std::u16string(4095, u'a')},
      {"a run in a run", 八千a, std::u16string(1000, u'a')},
      {"a run with one b in the middle", 八千a, std::u16string(500, u'a') + u"b" + std::u16string(500, u'a')},
      {"periodic ab",
       [] {
         std::u16string s;
         for (int i = 0; i < 4096; ++i) s += u"ab";
         return s;
       }(),
       u"abababababababac"},
  };
  for (const 例& e : 例们) EXPECT_EQ(双向查(e.文, e.词), 逐位查(e.文, e.词)) << e.名;
}

}  // namespace
}  // namespace judgelog
